#pragma once
// Internal to src/engine/physics: the Bullet world behind PhysicsWorld.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

inline constexpr float kMaxQueryDistance = 10000.0f;  // metres; longer (or infinite) queries are cut to this

struct SweepHit {
  PhysicsBody* body = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
};

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // The group masks, and no pair between two bodies of one owner: an object's solid body and its own trigger
  // would otherwise be tested against each other every step, for nothing.
  struct OwnerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  } ownerFilter;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::map<BodyId, std::unique_ptr<PhysicsBody>> bodies;  // ordered, so walking them is deterministic
  BodyId nextId = 1;
  ContactTracker contacts;
  std::vector<ContactEvent> events;

  Impl();
  ~Impl();

  PhysicsBody* Find(BodyId id, const char* caller) const;
  PhysicsBody& Insert(std::unique_ptr<PhysicsBody> body);
  void AddToWorld(PhysicsBody& body);
  void RemoveFromWorld(PhysicsBody& body);
  // Closest solid hit of `shape` moved from `from` along unit `direction`, skipping triggers and `ignore`.
  std::optional<SweepHit> Sweep(const btConvexShape& shape, Vec3 from, Vec3 direction, float distance,
                                BodyId ignore, QueryHits hits) const;
};

bool Finite(Vec3 v);

}  // namespace engine
