/*
 * Passes the character's moves, queries and size changes to the physics runtime, which owns the
 * capsule's body. Without a body, moves and queries return empty values, and only Move logs it.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsRuntime.h"

namespace engine {

CollisionFlags CharacterController::Move(Vec3 displacement) {
  PhysicsRuntime* physics = bodyId() != kNoBody ? PhysicsRuntime::Get("CharacterController") : nullptr;
  if (!physics) {
    if (!warned_) log::Line("physics: CharacterController on \"" + gameObject().name + "\" moved while switched off");
    warned_ = true;
    // Leaves flags_ alone, so collisionFlags() still tells of the last move that reached physics.
    return {};
  }
  flags_ = physics->MoveCharacter(*this, displacement, Time::deltaTime());
  return flags_;
}

bool CharacterController::isGrounded() const {
  PhysicsRuntime* physics = bodyId() != kNoBody ? PhysicsRuntime::Get("CharacterController") : nullptr;
  return physics && physics->world().IsGrounded(bodyId());
}

Vec3 CharacterController::velocity() const {
  PhysicsRuntime* physics = bodyId() != kNoBody ? PhysicsRuntime::Get("CharacterController") : nullptr;
  return physics ? physics->world().Velocity(bodyId()) : Vec3(0.0f);
}

void CharacterController::SetHeight(float h) {
  // Stored even without a body, so Shape() describes the new size whenever it is next asked.
  height = h;
  if (PhysicsRuntime* physics = bodyId() != kNoBody ? PhysicsRuntime::Get("CharacterController") : nullptr) {
    physics->ResizeCharacter(*this);
  }
}

void CharacterController::SetRadius(float r) {
  // The runtime reads the new radius from this component, so it must be set before
  // ResizeCharacter.
  radius = r;
  if (PhysicsRuntime* physics = bodyId() != kNoBody ? PhysicsRuntime::Get("CharacterController") : nullptr) {
    physics->ResizeCharacter(*this);
  }
}

}  // namespace engine
