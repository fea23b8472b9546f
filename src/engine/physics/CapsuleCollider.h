#pragma once
// An upright capsule collider (along the object's Y axis).
#include "engine/physics/Collider.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;  // metres, before the object's scale (the larger of x and z)
  float height = 2.0f;  // metres, total including both caps, before the object's y scale

  ShapeDesc Shape() const override {
    ShapeDesc s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.center = center;
    return s;
  }

  static void Describe(ClassBuilder<CapsuleCollider>& c) {
    c.Field("center", static_cast<Vec3 CapsuleCollider::*>(&CapsuleCollider::center))
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("isTrigger", static_cast<bool CapsuleCollider::*>(&CapsuleCollider::isTrigger))
        .Field("walkThrough", static_cast<bool CapsuleCollider::*>(&CapsuleCollider::walkThrough));
  }
};

}  // namespace engine
