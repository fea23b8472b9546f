/*
 * Moves the player in two rhythms that share state. Update, once a frame, works out the running
 * speed, turns the view, latches the jump and notices landings and falls. FixedUpdate, once a
 * physics step, builds a velocity in moveDir_, moves the capsule, and feeds the distance really
 * covered to the step cycle, which times the footsteps and the camera bob. Landing detection waits
 * for the first move, because the capsule reports ground contact only after one.
 */
#include "game/player/FirstPersonController.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/state/VariblesGlobal.h"

namespace {

constexpr float kBobHeight = 0.04f;   // metres up and down per step
constexpr float kLandDip = 0.1f;      // metres the camera drops on landing
// A full dip of 0.1 m is gone after 0.1 / 0.4 = 0.25 s.
constexpr float kLandRecover = 0.4f;  // metres per second back up
// Metres per physics step below which the capsule counts as standing: pushing against something it cannot
// pass leaves it bobbing by a few millimetres, which is no walking and makes no footsteps.
constexpr float kJitter = 0.01f;

// Dividing by the squared length lets the normal have any length; a zero normal, meaning no ground
// was found, leaves the vector as it is.
engine::Vec3 ProjectOnPlane(engine::Vec3 v, engine::Vec3 normal) {
  const float len2 = glm::dot(normal, normal);
  if (len2 < 1e-12f) return v;
  return v - normal * (glm::dot(v, normal) / len2);
}

}  // namespace

// A value given for m_RunSpeed lasts only until the first Update, which works it out anew.
void FirstPersonController::Describe(engine::ClassBuilder<FirstPersonController>& c) {
  c.Field("m_IsWalking", &FirstPersonController::m_IsWalking)
      .Field("m_WalkSpeed", &FirstPersonController::m_WalkSpeed)
      .Field("m_RunSpeed", &FirstPersonController::m_RunSpeed)
      .Field("m_RunstepLenghten", &FirstPersonController::m_RunstepLenghten)
      .Field("m_JumpSpeed", &FirstPersonController::m_JumpSpeed)
      .Field("m_StickToGroundForce", &FirstPersonController::m_StickToGroundForce)
      .Field("m_GravityMultiplier", &FirstPersonController::m_GravityMultiplier)
      .Field("m_StepInterval", &FirstPersonController::m_StepInterval)
      .Field("m_FootstepSounds", &FirstPersonController::m_FootstepSounds)
      .Field("m_JumpSound", &FirstPersonController::m_JumpSound)
      .Field("m_LandSound", &FirstPersonController::m_LandSound)
      .Field("RunAxis", &FirstPersonController::RunAxis)
      .Field("JumpAxis", &FirstPersonController::JumpAxis);
}

void FirstPersonController::Start() {
  engine::Transform* cam = transform().FindChild("FirstPersonCharacter");
  if (!cam) {
    engine::log::Line(gameObject().name + ": no child \"FirstPersonCharacter\" to look with");
  } else {
    camera_ = &cam->gameObject();
    // The bob is added to this rest position each step, so it has to be taken before the first one
    // moves the camera.
    cameraRest_ = cam->localPosition();
    m_MouseLook.Init(transform(), *cam);
  }
  if (!gameObject().GetComponent<engine::CharacterController>()) {
    engine::log::Line(gameObject().name + ": no CharacterController to walk with");
  }
}

// Null when Start found no child; the callers then skip looking and bobbing while walking goes on.
engine::Transform* FirstPersonController::Camera() const {
  engine::GameObject* cam = camera_.get();
  return cam ? &cam->transform() : nullptr;
}

void FirstPersonController::Update() {
  const float drink = VariblesGlobal::EnergySpeed;
  // With a drink bonus of 1 the player runs at 5 m/s standing and 2.5 m/s crouched.
  m_RunSpeed = VariblesGlobal::PositionUP ? kStandSpeed + drink : kCrouchSpeed + 0.5f * drink;
  if (engine::Transform* cam = Camera()) m_MouseLook.LookRotation(transform(), *cam);
  // Latched, because a short press may begin and end between two physics steps; the next grounded
  // step uses it up.
  if (!jump_) jump_ = JumpAxis;

  auto* cc = gameObject().GetComponent<engine::CharacterController>();
  // Before its first move the capsule has touched nothing yet; that is no fall, so a scene starts standing.
  if (!cc || !moved_) return;
  const bool grounded = cc->isGrounded();
  if (grounded && !previouslyGrounded_) {
    landDip_ = kLandDip;
    PlaySound(m_LandSound);
    // Half a unit ahead instead of a whole interval, so a footstep soon follows the landing if the
    // player keeps walking.
    nextStep_ = stepCycle_ + 0.5f;
    moveDir_.y = 0.0f;
    jumping_ = false;
  }
  // Walking off an edge would otherwise start the fall at the full stick-to-ground speed. A jump
  // is left out, or it would lose its upward speed here.
  if (!grounded && !jumping_ && previouslyGrounded_) moveDir_.y = 0.0f;
  previouslyGrounded_ = grounded;
}

// The controller must exist: FixedUpdate checks for it before calling.
engine::Vec3 FirstPersonController::GroundNormal() const {
  auto* cc = gameObject().GetComponent<engine::CharacterController>();
  engine::RaycastHit hit;
  const float scaleY = transform().lossyScale().y;
  // What the capsule walks through (things on the floor) is no ground to follow.
  if (engine::Physics::SphereCast(transform().position(), cc->radius, -engine::kUp, cc->height * scaleY * 0.5f,
                                  hit, cc, engine::QueryHits::Blocking)) {
    return hit.normal;
  }
  return engine::Vec3(0.0f);
}

void FirstPersonController::FixedUpdate() {
  auto* cc = gameObject().GetComponent<engine::CharacterController>();
  if (!cc || !cc->isActiveAndEnabled()) return;
  const float dt = engine::Time::fixedDeltaTime();
  const float speed = m_IsWalking ? m_WalkSpeed : m_RunSpeed;
  input_ = RunAxis;
  if (glm::dot(input_, input_) > 1.0f) input_ = glm::normalize(input_);

  // Any push of the stick walks at full speed: the direction is all that is kept.
  engine::Vec3 desired = transform().forward() * input_.y + transform().right() * input_.x;
  desired = ProjectOnPlane(desired, GroundNormal());
  const float len = glm::length(desired);
  desired = len > 1e-5f ? desired / len : engine::Vec3(0.0f);
  // The vertical part is dropped, so slopes slow the player: straight up a 45 degree slope at
  // speed 4, each second covers about 2.8 m horizontally.
  moveDir_.x = desired.x * speed;
  moveDir_.z = desired.z * speed;

  if (cc->isGrounded()) {
    // Set afresh on each grounded step, so the downward speed does not build up while standing,
    // yet the capsule stays pressed to the ground.
    moveDir_.y = -m_StickToGroundForce;
    if (jump_) {
      moveDir_.y = m_JumpSpeed;
      PlaySound(m_JumpSound);
      jump_ = false;
      jumping_ = true;
    }
  } else {
    // Gravity changes the velocity here and Move scales that by dt again, so the fall speeds up
    // from step to step.
    moveDir_ += engine::Physics::gravity() * m_GravityMultiplier * dt;
  }
  const engine::Vec3 before = transform().position();
  collisionFlags_ = cc->Move(moveDir_ * dt);
  moved_ = true;
  const engine::Vec3 travelled = transform().position() - before;
  // Judged by the distance covered, not the one asked for, so running into a wall makes neither
  // footsteps nor bob.
  moving_ = glm::length(travelled) >= kJitter && (input_.x != 0.0f || input_.y != 0.0f);
  ProgressStepCycle(speed, moving_ ? travelled / dt : engine::Vec3(0.0f));
  UpdateCameraBob();
}

void FirstPersonController::ProgressStepCycle(float speed, engine::Vec3 velocity) {
  if (moving_) {
    // Moving at 4 m/s with a run speed of 4 and a factor of 0.7 adds 4 + 2.8 = 6.8 units a second,
    // a footstep about every 0.74 s at an interval of 5.
    stepCycle_ += (glm::length(velocity) + speed * (m_IsWalking ? 1.0f : m_RunstepLenghten)) *
                  engine::Time::fixedDeltaTime();
  }
  // Both counters start at zero, so the very first step walked is heard at once.
  if (!(stepCycle_ > nextStep_)) return;
  nextStep_ = stepCycle_ + m_StepInterval;
  PlayFootStep();
}

void FirstPersonController::PlayFootStep() {
  auto* cc = gameObject().GetComponent<engine::CharacterController>();
  if (!cc->isGrounded() || m_FootstepSounds.empty()) return;
  if (m_FootstepSounds.size() < 2) {
    PlaySound(m_FootstepSounds[0]);
    return;
  }
  // Entry 0 holds the one just played, so it is never drawn next time.
  const int n = engine::Random::Range(1, static_cast<int>(m_FootstepSounds.size()));
  PlaySound(m_FootstepSounds[n]);
  // With sounds A, B, C and a draw of 2, C plays and the list becomes C, B, A; the next draw is
  // between B and A.
  std::swap(m_FootstepSounds[n], m_FootstepSounds[0]);
}

void FirstPersonController::UpdateCameraBob() {
  engine::Transform* cam = Camera();
  if (!cam) return;
  const float dt = engine::Time::fixedDeltaTime();
  landDip_ = std::max(0.0f, landDip_ - kLandRecover * dt);
  auto* cc = gameObject().GetComponent<engine::CharacterController>();
  // The interval test also keeps the division below from dividing by zero.
  const bool walking = cc->isGrounded() && moving_ && m_StepInterval > 0.0f;
  // One interval is half a sine wave: at an interval of 5 the camera is 4 cm up at 2.5 units and 4
  // cm down at 7.5.
  const float bob = walking ? kBobHeight * std::sin(3.14159265f * stepCycle_ / m_StepInterval) : 0.0f;
  cam->SetLocalPosition(cameraRest_ + engine::Vec3(0.0f, bob - landDip_, 0.0f));
}

void FirstPersonController::PlaySound(const std::string& resource) {
  if (resource.empty()) return;
  if (engine::GameObject* sound = engine::Instantiate(resource)) sound->transform().SetPosition(transform().position());
}
