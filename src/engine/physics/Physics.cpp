#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRuntime.h"

namespace engine {
namespace {

bool Fill(PhysicsRuntime& physics, const std::optional<RayHit>& found, RaycastHit& hit) {
  if (!found) return false;
  Collider* c = physics.ColliderOf(found->body);
  if (!c) return false;
  hit.collider = c;
  hit.point = found->point;
  hit.normal = found->normal;
  hit.distance = found->distance;
  return true;
}

BodyId IdOf(const Collider* c) { return c ? c->bodyId() : kNoBody; }

}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, const Collider* ignore) {
  PhysicsRuntime* physics = PhysicsRuntime::Get("Raycast");
  if (!physics) return false;
  physics->SyncIfStale();
  return Fill(*physics, physics->world().Raycast(origin, direction, maxDistance, IdOf(ignore)), hit);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                         const Collider* ignore) {
  PhysicsRuntime* physics = PhysicsRuntime::Get("SphereCast");
  if (!physics) return false;
  physics->SyncIfStale();
  return Fill(*physics, physics->world().SphereCast(origin, radius, direction, maxDistance, IdOf(ignore)), hit);
}

Vec3 Physics::gravity() {
  PhysicsRuntime* physics = PhysicsRuntime::Get("gravity");
  return physics ? physics->gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(Vec3 gravity) {
  if (PhysicsRuntime* physics = PhysicsRuntime::Get("SetGravity")) physics->SetGravity(gravity);
}

}  // namespace engine
