#pragma once
// Navigation mesh server: bakes walkable triangles into a Detour mesh and answers path queries.
// It knows nothing about game objects; the scene loader feeds it triangles.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct NavBuildInput {
  std::vector<Vec3> vertices;           // world space, metres
  std::vector<int> indices;             // three per triangle
  std::vector<unsigned char> walkable;  // one per triangle: 1 a surface to walk on, 0 a solid that is never walkable
};

// Appends the 12 triangles of the unit box (-0.5..0.5) placed by `world`, wound so every face points outwards
// (mirroring transforms included), which is what lets the bake tell floors from ceilings.
void AddBox(NavBuildInput& input, const Mat4& world, bool walkable);

struct NavSettings {
  // metres, horizontal voxel size. The walls are grown by the agent's radius rounded up to whole cells, and a
  // wall's edge inside a cell blocks all of it: at 0.1 the radius is three cells and a 1 m doorway keeps a
  // lane of three or four whichever way the cells fall (at 0.15 it closes).
  float cellSize = 0.1f;
  float cellHeight = 0.1f;     // metres, vertical voxel size
  float agentHeight = 1.8f;    // metres of head room an agent needs
  // metres kept clear of walls and solids; a doorway a metre wide must keep a lane after twice this
  float agentRadius = 0.3f;
  float agentMaxClimb = 0.4f;  // metres, highest step an agent walks up
  float agentMaxSlope = 45;    // degrees, 0..90
  // Columns of the voxel grid a bake aims to stay within: a larger level gets coarser cells (up to the agent's
  // radius). The tiles bake on several threads, so a 100 m yard keeps 0.1 m cells and its doors, and still
  // bakes at load in well under a tenth of a second.
  int cellBudget = 1000000;
  double maxCells = 4'000'000;  // grid cells a bake may allocate: about 200 x 200 m at 0.1 m cells
};

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the current mesh. On failure the mesh is left empty and `error` (if given) says why.
  bool Bake(const NavBuildInput& input, const NavSettings& settings, std::string* error);
  bool Empty() const;

  // Points on the mesh sit up to one cellHeight above the surface they were baked from.
  // Corners of the straight path, both ends included (snapped onto the mesh). False when `to` cannot be reached:
  // a path that only gets near it counts as no path.
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
  // Nearest point on the mesh within `searchRadius` metres of `p`.
  bool ClosestPoint(Vec3 p, Vec3& out, float searchRadius) const;

 private:
  struct Impl;
  friend class NavCrowd;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
