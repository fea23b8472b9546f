#pragma once
// A sphere collider; a non-uniform scale takes its largest axis.
#include "engine/physics/Collider.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // metres, before the object's scale

  ShapeDesc Shape() const override {
    ShapeDesc s;
    s.kind = ShapeKind::Sphere;
    s.radius = radius;
    s.center = center;
    return s;
  }

  static void Describe(ClassBuilder<SphereCollider>& c) {
    c.Field("center", static_cast<Vec3 SphereCollider::*>(&SphereCollider::center))
        .Field("radius", &SphereCollider::radius)
        .Field("isTrigger", static_cast<bool SphereCollider::*>(&SphereCollider::isTrigger))
        .Field("walkThrough", static_cast<bool SphereCollider::*>(&SphereCollider::walkThrough));
  }
};

}  // namespace engine
