#include "engine/nav/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/nav/NavLog.h"
#include "engine/nav/NavMeshImpl.h"

namespace engine {
namespace {

// Area ids while voxelising. Where a floor and a solid top out in the same voxel Recast keeps the larger id, so
// solids rank above floors: a rug or a low crate marked solid must never turn walkable.
constexpr unsigned char kAreaFloor = 1;
constexpr unsigned char kAreaSolid = 2;

constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 2048;

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Recast reads vertices as packed float triples");

template <class T>
using RcOwned = std::unique_ptr<T, void (*)(T*)>;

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

void SolidsToBlocked(rcHeightfield& hf) {
  for (int i = 0; i < hf.width * hf.height; ++i)
    for (rcSpan* s = hf.spans[i]; s; s = s->next)
      if (s->area == kAreaSolid) s->area = RC_NULL_AREA;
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

  const float* verts = &in.vertices[0].x;
  const int nverts = static_cast<int>(in.vertices.size());
  const int ntris = static_cast<int>(areas.size());
  float bmin[3], bmax[3];
  WalkableBounds(in, areas, s, bmin, bmax);
  // Past the budget the cells grow until the grid fits.
  float cellSize = s.cellSize;
  const double columns = static_cast<double>(bmax[0] - bmin[0]) * (bmax[2] - bmin[2]) / (cellSize * cellSize);
  const bool large = s.cellBudget > 0 && columns > s.cellBudget;
  if (large) cellSize = std::min(static_cast<float>(std::sqrt(columns / s.cellBudget)) * cellSize,
                                 std::max(s.cellSize, s.agentRadius));

  rcConfig cfg;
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

  rcContext ctx(false);
  RcOwned<rcHeightfield> hf(rcAllocHeightfield(), rcFreeHeightField);
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("out of memory for a " + std::to_string(cfg.width) + "x" + std::to_string(cfg.height) + " grid");
  // The undersides of floors add nothing a floor's top does not (the span ends at the top either way), and on a
  // large level they are half the voxels to write.
  std::vector<int> indices;
  std::vector<unsigned char> kept;
  indices.reserve(in.indices.size());
  kept.reserve(areas.size());
  for (int t = 0; t < ntris; ++t) {
    const int* tri = &in.indices[static_cast<size_t>(t) * 3];
    if (in.walkable[t] && areas[t] == RC_NULL_AREA) {
      const Vec3& a = in.vertices[tri[0]];
      if (glm::cross(in.vertices[tri[1]] - a, in.vertices[tri[2]] - a).y < 0.0f) continue;
    }
    indices.insert(indices.end(), tri, tri + 3);
    kept.push_back(areas[t]);
  }
  if (!rcRasterizeTriangles(&ctx, verts, nverts, indices.data(), kept.data(), static_cast<int>(kept.size()), *hf,
                            cfg.walkableClimb))
    return fail("rasterising the triangles failed");
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
  SolidsToBlocked(*hf);  // only now: the filters above would let a low solid count as a step

  RcOwned<rcCompactHeightfield> chf(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
    return fail("building the compact heightfield failed");
  hf.reset();
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("eroding by the agent radius failed");
  // Watershed regions on every grid, large ones too: monotone regions bake faster but leave long strips
  // along fences and shores whose polygons miss links to their neighbours, so paths across a yard went round
  // the far corner of a fence (a dog sent to the jetty ran some 60 m out of its way).
  const bool regions = rcBuildDistanceField(&ctx, *chf) &&
                       rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
  if (!regions) return fail("building regions failed");

  RcOwned<rcContourSet> cset(rcAllocContourSet(), rcFreeContourSet);
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return fail("building contours failed");
  RcOwned<rcPolyMesh> pmesh(rcAllocPolyMesh(), rcFreePolyMesh);
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("building polygons failed");
  RcOwned<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return fail("building the height detail failed");
  if (pmesh->npolys == 0) return fail("nothing walkable is left once the agent's radius and height are applied");
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == kAreaFloor ? kNavPolyWalk : 0;

  dtNavMeshCreateParams p;
  std::memset(&p, 0, sizeof(p));
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  rcVcopy(p.bmin, pmesh->bmin);
  rcVcopy(p.bmax, pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size))
    return fail("the mesh has " + std::to_string(pmesh->nverts) + " vertices, more than one tile holds");

  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return fail("initialising the Detour mesh failed");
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
