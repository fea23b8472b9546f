#pragma once
// A box collider. `nav` also marks it for the navmesh bake at scene load: its top as floor, or as a solid.
#include "engine/physics/Collider.h"
#include "engine/scene_io/Registry.h"

namespace engine {

enum class NavMark { None, Walkable, Obstacle };

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};            // metres, full edge lengths before the object's scale
  NavMark nav = NavMark::None;

  ShapeDesc Shape() const override {
    ShapeDesc s;
    s.kind = ShapeKind::Box;
    s.halfExtents = size * 0.5f;
    s.center = center;
    return s;
  }

  static void Describe(ClassBuilder<BoxCollider>& c) {
    c.Field("center", static_cast<Vec3 BoxCollider::*>(&BoxCollider::center))
        .Field("size", &BoxCollider::size)
        .Field("isTrigger", static_cast<bool BoxCollider::*>(&BoxCollider::isTrigger))
        .Field("walkThrough", static_cast<bool BoxCollider::*>(&BoxCollider::walkThrough))
        .Enum("nav", &BoxCollider::nav,
              {{"none", NavMark::None}, {"walkable", NavMark::Walkable}, {"obstacle", NavMark::Obstacle}});
  }
};

}  // namespace engine
