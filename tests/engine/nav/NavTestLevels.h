#pragma once
// Small levels built from boxes, the way the scene loader will hand colliders to the bake.
#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/nav/NavMesh.h"

namespace navtest {

using engine::Mat4;
using engine::NavBuildInput;
using engine::Vec3;

struct Box {
  Vec3 centre;
  Vec3 size;
  bool walkable;
};

inline Mat4 Place(const Box& b) { return glm::scale(glm::translate(Mat4(1.0f), b.centre), b.size); }

inline NavBuildInput Build(const std::vector<Box>& boxes) {
  NavBuildInput in;
  for (const Box& b : boxes) engine::AddBox(in, Place(b), b.walkable);
  return in;
}

// 20 x 20 m, top face at y = 0.
inline Box Floor() { return {{0, -0.1f, 0}, {20, 0.2f, 20}, true}; }

// A wall along x = 0 across the whole floor except a 2 m gap at z = 5..7.
inline std::vector<Box> WallWithGap() {
  return {Floor(), {{0, 1.25f, -2.5f}, {0.4f, 2.5f, 15}, false}, {{0, 1.25f, 8.5f}, {0.4f, 2.5f, 3}, false}};
}
inline constexpr float kGapMinZ = 5, kGapMaxZ = 7;

// A closed 6 x 6 m room in the x, z = 2..8 corner.
inline std::vector<Box> ClosedRoom() {
  return {Floor(),
          {{5, 1.25f, 2}, {6.4f, 2.5f, 0.4f}, false},
          {{5, 1.25f, 8}, {6.4f, 2.5f, 0.4f}, false},
          {{2, 1.25f, 5}, {0.4f, 2.5f, 6.4f}, false},
          {{8, 1.25f, 5}, {0.4f, 2.5f, 6.4f}, false}};
}

// Does the segment a-b pass over the box's footprint (x, z)?
inline bool CrossesFootprint(Vec3 a, Vec3 b, const Box& box) {
  const float lo[2] = {box.centre.x - box.size.x / 2, box.centre.z - box.size.z / 2};
  const float hi[2] = {box.centre.x + box.size.x / 2, box.centre.z + box.size.z / 2};
  const float p[2] = {a.x, a.z}, d[2] = {b.x - a.x, b.z - a.z};
  float t0 = 0, t1 = 1;
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (p[k] < lo[k] || p[k] > hi[k]) return false;
      continue;
    }
    float ta = (lo[k] - p[k]) / d[k], tb = (hi[k] - p[k]) / d[k];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

// Distance across the ground: mesh heights sit up to one cell height above the surface they were baked from.
inline float Across(Vec3 a, Vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

inline float PathLength(const std::vector<Vec3>& corners) {
  float total = 0;
  for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

}  // namespace navtest
