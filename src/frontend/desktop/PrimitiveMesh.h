#pragma once
// Geometry of the unit primitives, sized like a level editor's built-ins: box 1 m, sphere 1 m across,
// capsule and cylinder 2 m tall and 1 m across, plane 10 m square facing +Y. Centred on the origin.
// Triangles wind so that (b - a) x (c - a) points out of the surface.
#include <cstdint>
#include <vector>

#include "engine/render/RenderList.h"

namespace desktop {

struct MeshVertex {
  float position[3];
  float normal[3];
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

MeshData BuildPrimitive(engine::Primitive primitive);

}  // namespace desktop
