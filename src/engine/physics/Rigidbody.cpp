/*
 * Passes a Rigidbody's fields and calls on to the body of its object's collider. Forces, impulses
 * and velocity reads go through Driven, which refreshes the body from the fields and returns its
 * id for use with PhysicsWorld. With no such body, forces do nothing and the velocity is zero.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsRuntime.h"

namespace engine {
namespace {

// The body this Rigidbody drives, brought up to date with its fields first; kNoBody when there is none.
BodyId Driven(const Rigidbody& rb, PhysicsRuntime*& physics) {
  Collider* c = rb.collider();
  if (!c || c->bodyId() == kNoBody) return kNoBody;
  physics = PhysicsRuntime::Get("Rigidbody");
  if (!physics) return kNoBody;
  physics->Refresh(*c);
  return c->bodyId();
}

}  // namespace

Collider* Rigidbody::collider() const {
  for (const auto& c : gameObject().components()) {
    if (c->removed()) continue;
    auto* collider = dynamic_cast<Collider*>(c.get());
    // A CharacterController is skipped, so another collider on the same object can still be found.
    if (collider && !dynamic_cast<CharacterController*>(collider)) return collider;
  }
  return nullptr;
}

void Rigidbody::OnEnable() {
  Collider* c = collider();
  if (!c || c->bodyId() == kNoBody) return;
  if (PhysicsRuntime* physics = PhysicsRuntime::Get("Rigidbody")) physics->Refresh(*c);
}

void Rigidbody::OnDisable() {
  Collider* c = collider();
  if (!c || c->bodyId() == kNoBody) return;
  // Passing `this` keeps the departing Rigidbody from counting when the motion is worked out.
  if (PhysicsRuntime* physics = PhysicsRuntime::Get("Rigidbody")) physics->Refresh(*c, this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  isKinematic = kinematic;
  PhysicsRuntime* physics = nullptr;
  // Called only for its Refresh, which brings the new flag to the body.
  Driven(*this, physics);
}

void Rigidbody::AddForce(Vec3 force) {
  PhysicsRuntime* physics = nullptr;
  if (BodyId id = Driven(*this, physics)) physics->world().AddForce(id, force);
}

void Rigidbody::AddImpulse(Vec3 impulse) {
  PhysicsRuntime* physics = nullptr;
  const BodyId id = Driven(*this, physics);
  if (!id) return;
  Vec3 centre(0.0f);
  Quat rotation;
  physics->world().GetTransform(id, centre, rotation);
  // Applied at the body's own position, the impulse adds no spin: 2 N s on 4 kg adds 0.5 m/s.
  physics->world().AddImpulse(id, impulse, centre);
}

Vec3 Rigidbody::velocity() const {
  PhysicsRuntime* physics = nullptr;
  const BodyId id = Driven(*this, physics);
  return id ? physics->world().Velocity(id) : Vec3(0.0f);
}

}  // namespace engine
