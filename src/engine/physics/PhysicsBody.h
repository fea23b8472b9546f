#pragma once
// Internal to src/engine/physics: one body as Bullet sees it. Includes Bullet, so nothing outside includes it.
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct PhysicsBody {
  BodyId id = kNoBody;
  Motion motion = Motion::Static;
  bool trigger = false;
  bool character = false;
  bool walkThrough = false;  // characters pass through it
  bool enabled = true;  // false: removed from the Bullet world, kept here
  float mass = 1.0f;    // kg, kept while not dynamic
  void* user = nullptr;
  std::uintptr_t owner = 0;  // see BodyDesc::owner

  std::unique_ptr<btCollisionShape> childShape;  // the real shape when `shape` is a compound holding it off-centre
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> rigid;

  // Characters only.
  float radius = 0.0f;             // metres
  float height = 0.0f;             // metres, total including caps
  CollisionFlags flags;            // of the last move
  Vec3 moveVelocity{0.0f};         // m/s achieved by the last move
};

// The body behind a Bullet object of our world (every one of them has it as its user pointer).
inline PhysicsBody* BodyOf(const btCollisionObject* object) {
  return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat ToQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace engine
