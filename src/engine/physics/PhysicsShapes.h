#pragma once
// Internal to src/engine/physics: shape descriptions to Bullet shapes, with scale baked in.
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

inline constexpr float kMinShapeSize = 0.001f;  // metres; smaller or bad sizes are raised to this, with a log line

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;  // what the body uses
  std::unique_ptr<btCollisionShape> child;  // set when `shape` is a compound holding it at an offset
};

BuiltShape BuildShape(const ShapeDesc& desc, Vec3 scale);
// Bullet capsules take the height between the cap centres; ours is the total height.
std::unique_ptr<btCapsuleShape> BuildCapsule(float radius, float height);

}  // namespace engine
