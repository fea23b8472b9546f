/*
 * Turns a shape description and a scale into a Bullet shape with the scale already in its
 * dimensions. BuildShape makes the shape centred on the origin and, when the scaled centre is not
 * zero, wraps it in a compound that carries the offset. Zero or non-finite sizes are replaced on
 * the way, so they still give a shape.
 */
#include "engine/physics/PhysicsShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLog.h"

namespace engine {
namespace {

float Size(float value, const char* what) {
  // The sign is dropped: -0.5 gives 0.5, while 0, 0.0004 and NaN give 0.001.
  if (std::isfinite(value) && std::fabs(value) >= kMinShapeSize) return std::fabs(value);
  PhysicsLog("shape %s %g is not a usable size; using %g m", what, static_cast<double>(value),
             static_cast<double>(kMinShapeSize));
  return kMinShapeSize;
}

std::unique_ptr<btCollisionShape> BuildCentred(const ShapeDesc& desc, Vec3 scale) {
  const Vec3 s = glm::abs(scale);
  switch (desc.kind) {
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(Size(desc.radius * std::max({s.x, s.y, s.z}), "radius"));
    case ShapeKind::Capsule:
      return BuildCapsule(desc.radius * std::max(s.x, s.z), desc.height * s.y);
    case ShapeKind::Box:
      break;
  }
  const btVector3 half(Size(desc.halfExtents.x * s.x, "half extent x"), Size(desc.halfExtents.y * s.y, "half extent y"),
                       Size(desc.halfExtents.z * s.z, "half extent z"));
  auto box = std::make_unique<btBoxShape>(half);
  // Bullet keeps the outer size and rounds the corners by the margin; thin boards need a thinner one.
  box->setMargin(std::min(box->getMargin(), 0.2f * half[half.minAxis()]));
  return box;
}

}  // namespace

std::unique_ptr<btCapsuleShape> BuildCapsule(float radius, float height) {
  const float r = Size(radius, "radius");
  const float h = std::isfinite(height) ? std::fabs(height) : 0.0f;
  // Radius 0.5 and height 2 leave 1 m between the cap centres; height 0.8 would leave -0.2, so 0
  // is used.
  return std::make_unique<btCapsuleShape>(r, std::max(h - 2.0f * r, 0.0f));
}

BuiltShape BuildShape(const ShapeDesc& desc, Vec3 scale) {
  BuiltShape built;
  std::unique_ptr<btCollisionShape> shape = BuildCentred(desc, scale);
  const Vec3 offset = desc.center * scale;
  if (offset == Vec3(0.0f) || !std::isfinite(offset.x + offset.y + offset.z)) {
    built.shape = std::move(shape);
    return built;
  }
  auto compound = std::make_unique<btCompoundShape>(false, 1);
  btTransform local;
  local.setIdentity();
  local.setOrigin(ToBt(offset));
  // The compound keeps only a raw pointer to its child, so the caller must hold both parts of
  // BuiltShape while the shape is in use.
  compound->addChildShape(local, shape.get());
  built.child = std::move(shape);
  built.shape = std::move(compound);
  return built;
}

}  // namespace engine
