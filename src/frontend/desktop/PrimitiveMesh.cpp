/*
 * Generates vertices and triangle indices for the five unit shapes. Round shapes come from Lathe,
 * which spins a profile around Y, with Disc closing the cylinder; box and plane are built from
 * quads. The helpers append to a shared MeshData and offset their indices by the vertices already
 * there, so they can be combined in one mesh. The sizes must agree with kHalfExtent in
 * LightPicker.cpp, or lights are picked against wrong bounds.
 */
#include "frontend/desktop/PrimitiveMesh.h"

#include <cmath>

namespace desktop {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 32;  // around the axis
constexpr int kRings = 16;     // pole to pole on a sphere

void Add(MeshData& m, engine::Vec3 p, engine::Vec3 n) { m.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}}); }

void Quad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

MeshData Box() {
  MeshData m;
  const engine::Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  // Faces share no vertices, since a corner needs a different normal on each of its three faces:
  // 24 vertices, 36 indices.
  for (const engine::Vec3& n : normals) {
    // Two axes spanning the face, ordered so u x v = n.
    const engine::Vec3 u = std::abs(n.y) > 0.5f ? engine::Vec3(0, 0, n.y) : engine::Vec3(-n.z, 0, n.x);
    const engine::Vec3 v = glm::cross(n, u);
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const engine::Vec3 c = n * 0.5f;
    Add(m, c - u * 0.5f - v * 0.5f, n);
    Add(m, c + u * 0.5f - v * 0.5f, n);
    Add(m, c + u * 0.5f + v * 0.5f, n);
    Add(m, c - u * 0.5f + v * 0.5f, n);
    Quad(m, base, base + 1, base + 2, base + 3);
  }
  return m;
}

// A surface of revolution around +Y from a profile of (radius, y, normal radial part, normal y) rows,
// listed bottom to top.
struct ProfilePoint {
  float radius, y, nr, ny;
};

void Lathe(MeshData& m, const std::vector<ProfilePoint>& profile) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (const ProfilePoint& p : profile) {
    // The first column is repeated at the full turn, giving 33 per row, so a + 1 in the last
    // segment needs no wrap-around.
    for (int s = 0; s <= kSegments; ++s) {
      const float a = 2.0f * kPi * s / kSegments;
      const float cx = std::cos(a), sz = std::sin(a);
      Add(m, {p.radius * cx, p.y, p.radius * sz}, {p.nr * cx, p.ny, p.nr * sz});
    }
  }
  const std::uint32_t row = kSegments + 1;
  // Written as r + 1 < size so an empty profile does not underflow.
  for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
    for (std::uint32_t s = 0; s < kSegments; ++s) {
      const std::uint32_t a = base + r * row + s;
      // Going up the profile and around from +X towards +Z keeps the outward winding.
      Quad(m, a, a + row, a + row + 1, a + 1);
    }
}

// A quarter circle of rows, radius 0.5 about (0, centreY), from `fromAngle` up by 90 degrees.
void QuarterRows(std::vector<ProfilePoint>& rows, float centreY, float fromAngle) {
  for (int r = 0; r <= kRings / 2; ++r) {
    const float a = fromAngle + (kPi * 0.5f) * r / (kRings / 2);
    rows.push_back({0.5f * std::cos(a), centreY + 0.5f * std::sin(a), std::cos(a), std::sin(a)});
  }
}

MeshData Sphere() {
  MeshData m;
  std::vector<ProfilePoint> rows;
  for (int r = 0; r <= kRings; ++r) {
    const float a = -kPi * 0.5f + kPi * r / kRings;
    rows.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), std::cos(a), std::sin(a)});
  }
  Lathe(m, rows);
  return m;
}

MeshData Capsule() {
  MeshData m;
  std::vector<ProfilePoint> rows;
  // The lower quarter ends at y -0.5 and the upper starts at 0.5, both at radius 0.5; Lathe joins
  // those two rows into the straight wall.
  QuarterRows(rows, -0.5f, -kPi * 0.5f);
  QuarterRows(rows, 0.5f, 0.0f);
  Lathe(m, rows);
  return m;
}

void Disc(MeshData& m, float y, float ny) {
  // The rim gets its own vertices because the cap's normal points along Y while the wall's points
  // outward, which keeps the edge sharp.
  const auto centre = static_cast<std::uint32_t>(m.vertices.size());
  Add(m, {0, y, 0}, {0, ny, 0});
  for (int s = 0; s <= kSegments; ++s) {
    const float a = 2.0f * kPi * s / kSegments;
    Add(m, {0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, ny, 0});
  }
  for (std::uint32_t s = 0; s < kSegments; ++s) {
    const std::uint32_t a = centre + 1 + s;
    // Angles run from +X towards +Z, which is clockwise seen from above, so the top cap swaps two
    // corners to face up.
    if (ny > 0) m.indices.insert(m.indices.end(), {centre, a + 1, a});
    else m.indices.insert(m.indices.end(), {centre, a, a + 1});
  }
}

MeshData Cylinder() {
  MeshData m;
  Lathe(m, {{0.5f, -1.0f, 1, 0}, {0.5f, 1.0f, 1, 0}});
  Disc(m, 1.0f, 1.0f);
  Disc(m, -1.0f, -1.0f);
  return m;
}

MeshData Plane() {
  MeshData m;
  const engine::Vec3 up{0, 1, 0};
  Add(m, {-5, 0, -5}, up);
  Add(m, {-5, 0, 5}, up);
  Add(m, {5, 0, 5}, up);
  Add(m, {5, 0, -5}, up);
  Quad(m, 0, 1, 2, 3);
  return m;
}

}  // namespace

MeshData BuildPrimitive(engine::Primitive primitive) {
  switch (primitive) {
    case engine::Primitive::Box: return Box();
    case engine::Primitive::Sphere: return Sphere();
    case engine::Primitive::Capsule: return Capsule();
    case engine::Primitive::Cylinder: return Cylinder();
    case engine::Primitive::Plane: return Plane();
  }
  // A value outside the enum's cases yields an empty mesh.
  return {};
}

}  // namespace desktop
