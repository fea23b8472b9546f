/*
 * Puts a collider into the physics world on enable, takes it out on disable, and caches its
 * Rigidbody lookup.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
  const std::size_t count = gameObject().components().size();
  // A null result is cached too, so an object without a Rigidbody is searched again only when its
  // component count changes.
  if (count != rigidbodyLookedUpAt_ || (rigidbody_ && rigidbody_->removed())) {
    rigidbody_ = gameObject().GetComponent<Rigidbody>();
    rigidbodyLookedUpAt_ = count;
  }
  return rigidbody_;
}

void Collider::OnEnable() {
  if (PhysicsRuntime* physics = PhysicsRuntime::Get("collider")) physics->Add(*this);
}

void Collider::OnDisable() {
  if (body_ == kNoBody) return;
  if (PhysicsRuntime* physics = PhysicsRuntime::Get("collider")) physics->Remove(*this);
  body_ = kNoBody;
}

}  // namespace engine
