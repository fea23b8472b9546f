#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Half the unit primitive's size along its own axes, as the frontends build them.
Vec3 HalfExtent(Primitive p) {
  switch (p) {
    case Primitive::Capsule:
    case Primitive::Cylinder: return {0.5f, 1.0f, 0.5f};
    case Primitive::Plane: return {5.0f, 0.0f, 5.0f};
    case Primitive::Box:
    case Primitive::Sphere: break;
  }
  return Vec3(0.5f);
}

void Gather(const GameObject& o, bool& any, Vec3& min, Vec3& max) {
  for (const auto& c : o.components()) {
    const auto* mr = dynamic_cast<const MeshRenderer*>(c.get());
    if (!mr || c->removed()) continue;
    const Mat4 world = o.transform().localToWorld();
    const Vec3 centre(world[3]);
    const Vec3 half = HalfExtent(mr->primitive);
    // The box of a turned box: each world axis takes the absolute projections of the three local half axes.
    Vec3 reach(0.0f);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(world[axis])) * half[axis];
    if (!any) {
      min = centre - reach;
      max = centre + reach;
      any = true;
    } else {
      min = glm::min(min, centre - reach);
      max = glm::max(max, centre + reach);
    }
  }
  for (const Transform* child : o.transform().children()) Gather(child->gameObject(), any, min, max);
}

}  // namespace

bool MeshBounds(const GameObject& object, Vec3& min, Vec3& max) {
  bool any = false;
  Gather(object, any, min, max);
  return any;
}

}  // namespace engine
