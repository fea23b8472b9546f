// Ray casts and sweeps. Bullet's callbacks filter by broadphase groups only, so ours look at the body itself.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsShapes.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// `ignore` holds a handful of ids at most: a linear scan beats anything cleverer.
bool Queryable(const btBroadphaseProxy* proxy, std::span<const BodyId> ignore, QueryHits hits) {
  // The proxy's m_clientObject is the collision object it stands for, and that object's user
  // pointer leads to our body.
  const PhysicsBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  // Triggers fail whatever hits says, while walk-through bodies fail only for Blocking. With
  // ignore {4}, body 4 is rejected and a solid body 5 passes.
  return body && !body->trigger && std::find(ignore.begin(), ignore.end(), body->id) == ignore.end() &&
         !(hits == QueryHits::Blocking && body->walkThrough);
}
bool Queryable(const btBroadphaseProxy* proxy, BodyId ignore, QueryHits hits) {
  // The span covers the by-value parameter, so it must not outlive this call.
  return Queryable(proxy, std::span<const BodyId>(&ignore, 1), hits);
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, std::span<const BodyId> ignore, QueryHits hits)
      : ClosestRayResultCallback(from, to), ignore(ignore), hits(hits) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Queryable(proxy, ignore, hits); }
  // Only a view: the caller's id list must stay alive until rayTest returns.
  std::span<const BodyId> ignore;
  QueryHits hits;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(BodyId ignore, QueryHits hits) : ignore(ignore), hits(hits) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Queryable(proxy, ignore, hits); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    // Narrowing the fraction makes Bullet drop farther candidates, so the hit stored last is the
    // nearest. Without it a later, more distant object could overwrite a nearer one.
    m_closestHitFraction = result.m_hitFraction;
    object = result.m_hitCollisionObject;
    point = result.m_hitPointLocal;  // Bullet fills this in world space despite the name
    // Sweep hands the normal on as world space, so one given in the object's own frame is turned
    // by the object's rotation first.
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }
  BodyId ignore;
  QueryHits hits;
  const btCollisionObject* object = nullptr;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};
};

// Unit direction and a usable length, or false (with a log line) when the query cannot mean anything.
bool QueryLine(const char* caller, Vec3 origin, Vec3& direction, float& maxDistance) {
  const float length = glm::length(direction);
  // NaN distances are refused here because fmin below would ignore the NaN and return the cap. A
  // length near zero leaves no direction to normalise.
  if (!Finite(origin) || !(std::isfinite(length) && length > 1e-6f) || std::isnan(maxDistance)) {
    PhysicsLog("%s: bad origin, direction or distance; no hit", caller);
    return false;
  }
  direction /= length;
  // An infinite distance is cut to kMaxQueryDistance. Zero or negative distances then return false
  // without a log line.
  maxDistance = std::fmin(maxDistance, kMaxQueryDistance);
  return maxDistance > 0.0f;
}

}  // namespace

// Expects a unit direction, as QueryLine leaves it, or the reported distance would not be in
// metres. The shape keeps an identity rotation along the whole sweep.
std::optional<SweepHit> PhysicsWorld::Impl::Sweep(const btConvexShape& shape, Vec3 from, Vec3 direction,
                                                  float distance, BodyId ignore, QueryHits hits) const {
  btTransform start, end;
  start.setIdentity();
  end.setIdentity();
  start.setOrigin(ToBt(from));
  end.setOrigin(ToBt(from + direction * distance));
  SweepCallback callback(ignore, hits);
  world.convexSweepTest(&shape, start, end, callback);
  if (!callback.object) return std::nullopt;
  SweepHit hit;
  hit.body = BodyOf(callback.object);
  hit.point = ToVec3(callback.point);
  hit.normal = glm::normalize(ToVec3(callback.normal));
  // The fraction runs from 0 to 1 along the sweep: 0.25 of a 10 m sweep gives 2.5 m.
  hit.distance = callback.m_closestHitFraction * distance;
  return hit;
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, BodyId ignore,
                                            QueryHits hits) const {
  return Raycast(origin, direction, maxDistance, std::span<const BodyId>(&ignore, 1), hits);
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            std::span<const BodyId> ignore, QueryHits hits) const {
  // Changes direction and maxDistance in place, so the lines below work with the unit vector and
  // the capped length: (0, 0, 2) becomes (0, 0, 1).
  if (!QueryLine("Raycast", origin, direction, maxDistance)) return std::nullopt;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction * maxDistance);
  RayCallback callback(from, to, ignore, hits);
  impl_->world.rayTest(from, to, callback);
  if (!callback.hasHit()) return std::nullopt;
  RayHit hit;
  // BodyOf cannot give null here, as Queryable has already turned away objects without a body.
  hit.body = BodyOf(callback.m_collisionObject)->id;
  hit.point = ToVec3(callback.m_hitPointWorld);
  hit.normal = glm::normalize(ToVec3(callback.m_hitNormalWorld));
  hit.distance = callback.m_closestHitFraction * maxDistance;
  return hit;
}

std::optional<RayHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               BodyId ignore, QueryHits hits) const {
  if (!QueryLine("SphereCast", origin, direction, maxDistance)) return std::nullopt;
  // A negative radius counts by its size, so -0.5 is treated as 0.5 before the lower limit
  // applies. NaN or infinity falls back to kMinShapeSize.
  const btSphereShape sphere(std::isfinite(radius) ? std::fmax(std::fabs(radius), kMinShapeSize) : kMinShapeSize);
  std::optional<SweepHit> sweep = impl_->Sweep(sphere, origin, direction, maxDistance, ignore, hits);
  if (!sweep) return std::nullopt;
  return RayHit{sweep->body->id, sweep->point, sweep->normal, sweep->distance};
}

}  // namespace engine
