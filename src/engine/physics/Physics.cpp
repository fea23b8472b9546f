/*
 * Answers world queries for game code by forwarding them to the PhysicsRuntime of the running
 * engine. Each cast first brings the world up to date through SyncIfStale, then runs with the
 * ignored colliders filtered out, and Fill turns the body id found back into a Collider. Without a
 * runtime the casts miss and gravity falls back to a constant.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRuntime.h"

namespace engine {
namespace {

// Leaves hit untouched on a miss, so callers must test the returned bool before reading it. A body
// id with no registered collider counts as a miss.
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

// A query that ignores a character sees past its riders too (a head collider), as the character's own moves do.
class RidersOff {
 public:
  RidersOff(PhysicsRuntime& physics, const Collider* ignore)
      : physics_(physics), cc_(dynamic_cast<const CharacterController*>(ignore)) {
    // Clearing cc_ when nothing was switched off keeps the destructor from enabling riders left in
    // the runtime's list by an earlier call.
    if (cc_ && cc_->bodyId() != kNoBody) physics_.SetRidersEnabled(*cc_, false);
    else cc_ = nullptr;
  }
  ~RidersOff() {
    if (cc_) physics_.SetRidersEnabled(*cc_, true);
  }
  RidersOff(const RidersOff&) = delete;
  RidersOff& operator=(const RidersOff&) = delete;

 private:
  PhysicsRuntime& physics_;
  const CharacterController* cc_;
};

}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, const Collider* ignore,
                      QueryHits hits) {
  PhysicsRuntime* physics = PhysicsRuntime::Get("Raycast");
  if (!physics) return false;
  physics->SyncIfStale();
  // Built after the sync, which can replace bodies, and destroyed only after Fill has run, so the
  // riders are back on when the caller continues.
  RidersOff off(*physics, ignore);
  return Fill(*physics, physics->world().Raycast(origin, direction, maxDistance, IdOf(ignore), hits), hit);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                      std::span<const Collider* const> ignore, QueryHits hits) {
  PhysicsRuntime* physics = PhysicsRuntime::Get("Raycast");
  if (!physics) return false;
  physics->SyncIfStale();
  constexpr size_t kMaxIgnored = 16;
  BodyId ids[kMaxIgnored];
  size_t n = 0;
  for (const Collider* c : ignore) {
    // Colliders outside the world have no id to filter by, so they take up no slot.
    if (c && c->bodyId() != kNoBody && n < kMaxIgnored) ids[n++] = c->bodyId();
  }
  return Fill(*physics, physics->world().Raycast(origin, direction, maxDistance, std::span<const BodyId>(ids, n), hits),
              hit);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                         const Collider* ignore, QueryHits hits) {
  PhysicsRuntime* physics = PhysicsRuntime::Get("SphereCast");
  if (!physics) return false;
  physics->SyncIfStale();
  RidersOff off(*physics, ignore);
  return Fill(*physics,
              physics->world().SphereCast(origin, radius, direction, maxDistance, IdOf(ignore), hits), hit);
}

Vec3 Physics::gravity() {
  PhysicsRuntime* physics = PhysicsRuntime::Get("gravity");
  return physics ? physics->gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(Vec3 gravity) {
  if (PhysicsRuntime* physics = PhysicsRuntime::Get("SetGravity")) physics->SetGravity(gravity);
}

}  // namespace engine
