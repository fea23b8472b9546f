/*
 * Plays one bad ending as a countdown through a table of steps. Start() keeps the timeline alive
 * if its variant matches BadEndNumber, and Update() then drifts the rig point, advances the step,
 * lets the derived class act and places and turns the camera. Derived classes supply Act() and use
 * the helpers here to move the look target, silence the audio or hand the camera to physics.
 */
#include "game/story/BadEndTimeline.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/VariblesGlobal.h"
#include "game/story/Facing.h"

void BadEndTimeline::Start() {
  // Runs before the test, so it also happens on timelines that are about to remove themselves.
  BeforeVariantTest();
  if (VariblesGlobal::BadEndNumber != kind_.variant) {
    engine::Destroy(&gameObject());
    return;
  }
  playing_ = true;
  rig_ = transform().position();
  look_ = engine::ObjRef(engine::Find(kind_.lookTarget));
  if (look_) target_ = look_->transform().position();
  else engine::log::Line(std::string(kind_.className) + ": no object named \"" + kind_.lookTarget + "\"");
  audio_ = gameObject().GetComponent<engine::AudioSource>();
}

void BadEndTimeline::Update() {
  if (!playing_) return;
  const float dt = engine::Time::deltaTime();
  driftTimer_ -= dt;
  // Moves the stored point alone; the camera follows when it is placed below.
  if (driftTimer_ > 0.0f) rig_ += kind_.drift * dt;
  if (kind_.faceFirst) Face();
  if (step_ < kDone) {
    steps_[step_] -= dt;
    if (steps_[step_] < 0.0f) ++step_;
  }
  // Gets the step after any advance, and goes on being called with 13 (kDone) once the table has
  // run out.
  Act(step_, dt);
  // Comes after Act(), so a change Act() makes to rig_ shows in the same frame. Past placedUpTo,
  // writing the position would fight the pushed body.
  if (step_ <= kind_.placedUpTo) transform().SetPosition(rig_);
  if (!kind_.faceFirst) Face();
}

void BadEndTimeline::MoveTarget(engine::Vec3 rate, float dt) {
  // The sum is kept here, not read back from the object, so anything else that moves the object is
  // overwritten.
  target_ += rate * dt;
  if (look_) look_->transform().SetPosition(target_);
}

void BadEndTimeline::Silence() {
  if (audio_) audio_->volume = 0.0f;
}

void BadEndTimeline::Sound(const char* resource) { engine::Instantiate(resource); }

void BadEndTimeline::Push(engine::Vec3 force) {
  auto* body = gameObject().GetComponent<engine::Rigidbody>();
  // An existing body is reused, so repeated pushes do not stack up bodies.
  if (!body) body = gameObject().AddComponent<engine::Rigidbody>();
  body->SetKinematic(false);
  body->AddForce(force);
}

void BadEndTimeline::Unpush() {
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) gameObject().RemoveComponent(body);
}

void BadEndTimeline::Face() {
  if (look_) transform().SetRotation(LookFromTo(transform().position(), look_->transform().position()));
}
