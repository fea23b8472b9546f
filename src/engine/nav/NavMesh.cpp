#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>

#include "engine/nav/NavLog.h"
#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/NavTileBake.h"

namespace engine {
namespace {

constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 2048;

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Recast reads vertices as packed float triples");

// Cells along a tile's side. Tiles much smaller spend more on their borders than they save; much larger and a
// chapter has too few to keep the threads busy.
constexpr int kTileCells = 128;
constexpr unsigned kMaxBakeThreads = 8;

std::string CheckInput(const NavBuildInput& in, const NavSettings& s) {
  if (in.indices.size() % 3 != 0)
    return "index count " + std::to_string(in.indices.size()) + " is not a multiple of 3";
  const size_t triangles = in.indices.size() / 3;
  if (triangles == 0 || in.vertices.empty()) return "no triangles to bake";
  if (in.walkable.size() != triangles)
    return "walkable has " + std::to_string(in.walkable.size()) + " entries for " + std::to_string(triangles) +
           " triangles";
  for (size_t i = 0; i < in.indices.size(); ++i) {
    if (in.indices[i] < 0 || static_cast<size_t>(in.indices[i]) >= in.vertices.size())
      return "triangle " + std::to_string(i / 3) + " uses vertex " + std::to_string(in.indices[i]) + " of " +
             std::to_string(in.vertices.size());
  }
  for (size_t i = 0; i < in.vertices.size(); ++i) {
    const Vec3& v = in.vertices[i];
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
      return "vertex " + std::to_string(i) + " is not a finite number";
  }
  if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || !(s.agentRadius >= 0) ||
      !(s.agentMaxClimb >= 0) || !(s.agentMaxSlope >= 0 && s.agentMaxSlope < 90))
    return "settings out of range (cell sizes and agent height > 0, radius and climb >= 0, slope 0..90)";
  return {};
}

// Walkable triangles steeper than the agent's limit (walls, undersides) carry no floor.
std::vector<unsigned char> TriangleAreas(const NavBuildInput& in, float maxSlopeDegrees, bool& anyFloor) {
  const float minUp = std::cos(glm::radians(maxSlopeDegrees));
  std::vector<unsigned char> areas(in.walkable.size(), RC_NULL_AREA);
  anyFloor = false;
  for (size_t t = 0; t < areas.size(); ++t) {
    if (!in.walkable[t]) {
      areas[t] = kAreaSolid;
      continue;
    }
    const Vec3& a = in.vertices[in.indices[t * 3]];
    const Vec3 n = glm::cross(in.vertices[in.indices[t * 3 + 1]] - a, in.vertices[in.indices[t * 3 + 2]] - a);
    const float len = glm::length(n);
    if (len > 0 && n.y / len > minUp) {
      areas[t] = kAreaFloor;
      anyFloor = true;
    }
  }
  return areas;
}

// The grid covers the floors (and one agent's head room over the highest), not every solid: a tree line or a
// far bank marked as an obstacle outside the walkable ground would only make the grid larger. Solids inside
// these bounds are still voxelised; a margin of a few cells keeps walls at the edge of a floor in.
void WalkableBounds(const NavBuildInput& in, const std::vector<unsigned char>& areas, const NavSettings& s,
                    float* bmin, float* bmax) {
  rcCalcBounds(&in.vertices[0].x, static_cast<int>(in.vertices.size()), bmin, bmax);
  float fmin[3] = {bmax[0], bmax[1], bmax[2]}, fmax[3] = {bmin[0], bmin[1], bmin[2]};
  for (size_t t = 0; t < areas.size(); ++t) {
    if (areas[t] != kAreaFloor) continue;
    for (int k = 0; k < 3; ++k) {
      const float* v = &in.vertices[in.indices[t * 3 + k]].x;
      rcVmin(fmin, v);
      rcVmax(fmax, v);
    }
  }
  const float margin = s.agentRadius + 4.0f * s.cellSize;
  for (int axis : {0, 2}) {
    bmin[axis] = std::max(bmin[axis], fmin[axis] - margin);
    bmax[axis] = std::min(bmax[axis], fmax[axis] + margin);
  }
  bmax[1] += s.agentHeight;  // head room above the highest floor
}

// Each triangle goes to every tile its bounds overlap, borders included, in triangle order.
std::vector<std::vector<int>> TrianglesPerTile(const NavTileInput& in, int tilesX, int tilesZ, int ntris) {
  std::vector<std::vector<int>> buckets(static_cast<size_t>(tilesX) * tilesZ);
  const float tileWorld = static_cast<float>(in.cfg.tileSize) * in.cfg.cs;
  const float pad = static_cast<float>(in.cfg.borderSize) * in.cfg.cs;
  auto tileOf = [&](float at, float origin, int count) {
    return static_cast<int>(std::clamp(std::floor((at - origin) / tileWorld), -1.0f, static_cast<float>(count)));
  };
  for (int t = 0; t < ntris; ++t) {
    float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    for (int k = 0; k < 3; ++k) {
      const float* v = in.verts + in.tris[t * 3 + k] * 3;
      lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
    }
    const int x0 = std::max(0, tileOf(lo[0] - pad, in.cfg.bmin[0], tilesX));
    const int x1 = std::min(tilesX - 1, tileOf(hi[0] + pad, in.cfg.bmin[0], tilesX));
    const int z0 = std::max(0, tileOf(lo[1] - pad, in.cfg.bmin[2], tilesZ));
    const int z1 = std::min(tilesZ - 1, tileOf(hi[1] + pad, in.cfg.bmin[2], tilesZ));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) buckets[static_cast<size_t>(z) * tilesX + x].push_back(t);
  }
  return buckets;
}

// Tiles are handed out one at a time to a few threads; each result lands in its tile's slot.
void BakeTiles(const NavTileInput& in, int tilesX, const std::vector<std::vector<int>>& buckets,
               std::vector<NavTileData>& out) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < buckets.size(); i = next++) {
      try {
        out[i] = BakeNavTile(in, static_cast<int>(i % tilesX), static_cast<int>(i / tilesX), buckets[i]);
      } catch (const std::bad_alloc&) {
        out[i].error = "out of memory";
      }
    }
  };
  const size_t busy = std::count_if(buckets.begin(), buckets.end(), [](const auto& b) { return !b.empty(); });
  const unsigned threads = static_cast<unsigned>(
      std::min<size_t>({busy, kMaxBakeThreads, std::max(1u, std::thread::hardware_concurrency())}));
  std::vector<std::thread> pool;
  try {
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: the ones running, this one included, share the rest.
  }
  work();
  for (std::thread& t : pool) t.join();
}

}  // namespace

void AddBox(NavBuildInput& input, const Mat4& world, bool walkable) {
  static const Vec3 kFaces[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  // A mirroring transform flips every triangle's facing; swap two corners to undo it.
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
  for (const Vec3& n : kFaces) {
    // With u x v == n, (-u-v, u-v, u+v, -u+v) runs counter-clockwise seen from outside.
    const Vec3 u(n.z, n.x, n.y), v = glm::cross(n, u);
    const Vec3 local[4] = {n - u - v, n + u - v, n + u + v, n - u + v};
    const int base = static_cast<int>(input.vertices.size());
    for (const Vec3& c : local) input.vertices.push_back(Vec3(world * Vec4(c * 0.5f, 1.0f)));
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 6; k += 3) {
      input.indices.push_back(base + order[k]);
      input.indices.push_back(base + order[mirrored ? k + 2 : k + 1]);
      input.indices.push_back(base + order[mirrored ? k + 1 : k + 2]);
      input.walkable.push_back(walkable ? 1 : 0);
    }
  }
}

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

bool NavMesh::Empty() const { return !impl_->mesh; }

bool NavMesh::Bake(const NavBuildInput& in, const NavSettings& s, std::string* error) {
  impl_->query.reset();
  impl_->mesh.reset();
  auto fail = [error](const std::string& why) {
    if (error)
      *error = "navmesh bake: " + why;
    else
      NavLog("navmesh bake: %s", why.c_str());
    return false;
  };
  if (std::string why = CheckInput(in, s); !why.empty()) return fail(why);
  bool anyFloor = false;
  const std::vector<unsigned char> areas = TriangleAreas(in, s.agentMaxSlope, anyFloor);
  if (!anyFloor) return fail("no walkable triangle faces up within the slope limit");

  float bmin[3], bmax[3];
  WalkableBounds(in, areas, s, bmin, bmax);
  // Past the budget the cells grow until the grid fits.
  float cellSize = s.cellSize;
  const double columns = static_cast<double>(bmax[0] - bmin[0]) * (bmax[2] - bmin[2]) / (cellSize * cellSize);
  const bool large = s.cellBudget > 0 && columns > s.cellBudget;
  if (large) cellSize = std::min(static_cast<float>(std::sqrt(columns / s.cellBudget)) * cellSize,
                                 std::max(s.cellSize, s.agentRadius));

  NavTileInput tiles;
  rcConfig& cfg = tiles.cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cellSize));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cellSize);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.detailSampleDist = cellSize * 6.0f;
  cfg.detailSampleMaxError = s.cellHeight;
  cfg.tileSize = kTileCells;
  cfg.borderSize = cfg.walkableRadius + 3;  // erosion and the distance field must see past the tile's edge
  tiles.agentHeight = s.agentHeight;
  tiles.agentRadius = s.agentRadius;
  tiles.agentMaxClimb = s.agentMaxClimb;

  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  // Counted in doubles: a huge level overflows Recast's int grid size, and a merely big one allocates gigabytes.
  const double across = (static_cast<double>(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs + 1.0;
  const double deep = (static_cast<double>(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs + 1.0;
  if (!(across * deep <= s.maxCells)) {
    char why[200];
    std::snprintf(why, sizeof why, "the level spans %.0f x %.0f m, a grid of %.3g cells, more than the %.0f a bake may use",
                  static_cast<double>(cfg.bmax[0] - cfg.bmin[0]), static_cast<double>(cfg.bmax[2] - cfg.bmin[2]),
                  across * deep, s.maxCells);
    return fail(why);
  }
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  const int tilesX = (cfg.width + kTileCells - 1) / kTileCells, tilesZ = (cfg.height + kTileCells - 1) / kTileCells;
  // Detour's 32-bit polygon refs leave 22 bits for tile and polygon together.
  int tileBits = 0;
  while ((1 << tileBits) < tilesX * tilesZ && tileBits < 15) ++tileBits;
  if (tileBits > 14)
    return fail("the level needs " + std::to_string(tilesX * tilesZ) + " tiles, more than a mesh holds");
  const int maxTilePolys = 1 << (22 - tileBits);

  // The undersides of floors add nothing a floor's top does not (the span ends at the top either way), and on a
  // large level they are half the voxels to write.
  std::vector<int> indices;
  std::vector<unsigned char> kept;
  indices.reserve(in.indices.size());
  kept.reserve(areas.size());
  for (size_t t = 0; t < areas.size(); ++t) {
    const int* tri = &in.indices[t * 3];
    if (in.walkable[t] && areas[t] == RC_NULL_AREA) {
      const Vec3& a = in.vertices[tri[0]];
      if (glm::cross(in.vertices[tri[1]] - a, in.vertices[tri[2]] - a).y < 0.0f) continue;
    }
    indices.insert(indices.end(), tri, tri + 3);
    kept.push_back(areas[t]);
  }
  tiles.verts = &in.vertices[0].x;
  tiles.nverts = static_cast<int>(in.vertices.size());
  tiles.tris = indices.data();
  tiles.areas = kept.data();
  const std::vector<std::vector<int>> buckets = TrianglesPerTile(tiles, tilesX, tilesZ, static_cast<int>(kept.size()));

  std::vector<NavTileData> baked(buckets.size());
  BakeTiles(tiles, tilesX, buckets, baked);
  auto freeAll = [&baked] {
    for (NavTileData& t : baked) dtFree(t.data);
  };
  // The first failure in tile order, so the message is the same whatever the threads did.
  int polys = 0;
  for (const NavTileData& t : baked) {
    if (!t.error.empty()) {
      freeAll();
      return fail(t.error);
    }
    if (t.polys > maxTilePolys) {
      freeAll();
      return fail("a tile has " + std::to_string(t.polys) + " polygons, more than the " +
                  std::to_string(maxTilePolys) + " one holds");
    }
    polys += t.polys;
  }
  if (polys == 0) {
    freeAll();
    return fail("nothing walkable is left once the agent's radius and height are applied");
  }

  dtNavMeshParams params;
  std::memset(&params, 0, sizeof(params));
  rcVcopy(params.orig, cfg.bmin);
  params.tileWidth = params.tileHeight = static_cast<float>(kTileCells) * cfg.cs;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = maxTilePolys;
  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    freeAll();
    return fail("initialising the Detour mesh failed");
  }
  // Added in tile order whatever order they finished in, so two bakes of one level hand out the same refs.
  for (NavTileData& t : baked) {
    if (!t.data) continue;
    if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      freeAll();
      return fail("initialising the Detour mesh failed");
    }
    t.data = nullptr;  // the mesh owns it now
  }
  decltype(impl_->query) query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return fail("initialising queries failed");
  impl_->filter.setIncludeFlags(kNavPolyWalk);
  impl_->filter.setExcludeFlags(0);
  impl_->snapExtents = Vec3(2.0f, s.agentHeight, 2.0f);
  impl_->mesh = std::move(mesh);
  impl_->query = std::move(query);
  return true;
}

bool NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
  corners.clear();
  if (Empty()) return false;
  const dtNavMeshQuery& q = *impl_->query;
  dtPolyRef startRef = 0, endRef = 0;
  Vec3 start, end;
  q.findNearestPoly(&from.x, &impl_->snapExtents.x, &impl_->filter, &startRef, &start.x);
  q.findNearestPoly(&to.x, &impl_->snapExtents.x, &impl_->filter, &endRef, &end.x);
  if (!startRef || !endRef) return false;

  dtPolyRef path[kMaxPathPolys];
  int npath = 0;
  const dtStatus st = q.findPath(startRef, endRef, &start.x, &end.x, &impl_->filter, path, &npath, kMaxPathPolys);
  // Detour answers an unreachable target with the path to the closest polygon it can reach; that is no path.
  if (dtStatusFailed(st) || npath == 0 || path[npath - 1] != endRef) return false;

  float straight[kMaxCorners * 3];
  int count = 0;
  const dtStatus sst = q.findStraightPath(&start.x, &end.x, path, npath, straight, nullptr, nullptr, &count,
                                          kMaxCorners);
  if (dtStatusFailed(sst) || count == 0) return false;
  if (dtStatusDetail(sst, DT_BUFFER_TOO_SMALL)) {
    NavLog("path needs more than %d corners", kMaxCorners);
    return false;
  }
  corners.reserve(count);
  for (int i = 0; i < count; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  return true;
}

bool NavMesh::ClosestPoint(Vec3 p, Vec3& out, float searchRadius) const {
  if (Empty() || !(searchRadius >= 0)) return false;
  const Vec3 extents(searchRadius);
  dtPolyRef ref = 0;
  Vec3 nearest;
  impl_->query->findNearestPoly(&p.x, &extents.x, &impl_->filter, &ref, &nearest.x);
  if (!ref || glm::distance(p, nearest) > searchRadius) return false;
  out = nearest;
  return true;
}

}  // namespace engine
