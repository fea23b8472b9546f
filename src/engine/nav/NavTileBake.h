#pragma once
// Private to the nav folder: one square tile of a bake, from the triangles that touch it to Detour tile data.
// Tiles share nothing but read-only input, so any number of them bake at once on separate threads.
#include <Recast.h>

#include <string>
#include <vector>

namespace engine {

// Area ids while voxelising. Where a floor and a solid top out in the same voxel Recast keeps the larger id, so
// solids rank above floors: a rug or a low crate marked solid must never turn walkable.
inline constexpr unsigned char kAreaFloor = 1;
inline constexpr unsigned char kAreaSolid = 2;

// What every tile of one bake reads.
struct NavTileInput {
  const float* verts = nullptr;     // packed x, y, z
  int nverts = 0;
  const int* tris = nullptr;        // three vertex indices per triangle
  const unsigned char* areas = nullptr;  // one per triangle: kAreaFloor, kAreaSolid or RC_NULL_AREA
  rcConfig cfg{};                   // cell sizes, agent limits, tileSize and borderSize; bmin/bmax of the whole grid
  float agentHeight = 0, agentRadius = 0, agentMaxClimb = 0;  // metres, stored in the Detour tile
};

struct NavTileData {
  unsigned char* data = nullptr;  // dtAlloc'd tile for dtNavMesh::addTile; null when nothing walkable is in it
  int size = 0;
  int polys = 0;
  std::string error;  // set when the tile failed; names why
};

// Bakes tile (tx, ty) from `tris`, the triangles whose bounds overlap it (border included).
NavTileData BakeNavTile(const NavTileInput& in, int tx, int ty, const std::vector<int>& tris);

}  // namespace engine
