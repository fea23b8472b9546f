/*
 * Times two crash sounds and a three-stage turn of the ending camera. The sounds and the turn have
 * separate countdowns that start together, and each stage sets the heading and rate that the next
 * frame's easing uses.
 */
#include "game/story/CameraFinish.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void CameraFinish::Crash(const char* resource) {
  if (engine::GameObject* sound = engine::Instantiate(resource)) {
    sound->transform().SetPosition(transform().position());
    sound->transform().SetRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
}

void CameraFinish::Update() {
  const float dt = engine::Time::deltaTime();
  turnDelay_ -= dt;
  crashTimer_ -= dt;
  if (crashTimer_ < 0.0f && !crash1Played_) {
    crash1Played_ = 1;
    Crash("Sound/SoundBoxCrash");
  }
  if (crashTimer_ < -0.5f && !crash2Played_) {
    crash2Played_ = 1;
    Crash("Sound/SoundBoxCrash2");
  }
  if (turnDelay_ > 0.0f) return;
  const engine::Quat wanted = engine::EulerDegrees({0.0f, wantedYaw_, 0.0f});
  // Eases by a share of what is left: at rate 0.3 a 0.1 s frame covers 3 percent. The clamp keeps
  // a very long frame from turning past the goal.
  transform().SetRotation(glm::slerp(transform().rotation(), wanted, glm::clamp(dt * turnRate_, 0.0f, 1.0f)));
  // For a turn about the vertical alone, y is the sine of half the heading: 0.5 is 60 degrees, 0.735 about 94.6.
  const float q = transform().rotation().y;
  // From 120 degrees y starts near 0.866 and falls. The stage test stops this from firing again
  // while the turn back is still under 60.
  if (q < 0.5f && turnStage_ == 0) {
    turnStage_ = 1;
    wantedYaw_ = 95.0f;
    turnRate_ = 0.9f;
  }
  // The goal of 95 gives y of about 0.737, just over this limit; aiming straight at 90 would stop
  // at 0.707 and not reach it.
  if (q > 0.735f && turnStage_ == 1) {
    turnStage_ = 2;
    wantedYaw_ = 90.0f;
    turnRate_ = 0.9f;
  }
}
