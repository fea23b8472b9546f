#include "engine/nav/NavTileBake.h"

#include <DetourNavMeshBuilder.h>

#include <cstring>
#include <memory>

#include "engine/nav/NavMeshImpl.h"

namespace engine {
namespace {

template <class T>
using RcOwned = std::unique_ptr<T, void (*)(T*)>;

void SolidsToBlocked(rcHeightfield& hf) {
  for (int i = 0; i < hf.width * hf.height; ++i)
    for (rcSpan* s = hf.spans[i]; s; s = s->next)
      if (s->area == kAreaSolid) s->area = RC_NULL_AREA;
}

NavTileData Failed(std::string why) {
  NavTileData out;
  out.error = std::move(why);
  return out;
}

}  // namespace

NavTileData BakeNavTile(const NavTileInput& in, int tx, int ty, const std::vector<int>& tris) {
  if (tris.empty()) return {};
  rcConfig cfg = in.cfg;
  // The tile's grid reaches borderSize cells past its edges on every side, so erosion and regions see the
  // neighbours' walls; those cells are cut off again when contours are traced.
  const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float pad = static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.bmin[0] = in.cfg.bmin[0] + tx * tileWorld - pad;
  cfg.bmin[2] = in.cfg.bmin[2] + ty * tileWorld - pad;
  cfg.bmax[0] = in.cfg.bmin[0] + (tx + 1) * tileWorld + pad;
  cfg.bmax[2] = in.cfg.bmin[2] + (ty + 1) * tileWorld + pad;

  rcContext ctx(false);
  RcOwned<rcHeightfield> hf(rcAllocHeightfield(), rcFreeHeightField);
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Failed("out of memory for a " + std::to_string(cfg.width) + "x" + std::to_string(cfg.height) + " grid");
  std::vector<int> indices;
  std::vector<unsigned char> areas;
  indices.reserve(tris.size() * 3);
  areas.reserve(tris.size());
  for (int t : tris) {
    indices.insert(indices.end(), in.tris + t * 3, in.tris + t * 3 + 3);
    areas.push_back(in.areas[t]);
  }
  if (!rcRasterizeTriangles(&ctx, in.verts, in.nverts, indices.data(), areas.data(), static_cast<int>(areas.size()),
                            *hf, cfg.walkableClimb))
    return Failed("rasterising the triangles failed");
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
  SolidsToBlocked(*hf);  // only now: the filters above would let a low solid count as a step

  RcOwned<rcCompactHeightfield> chf(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
    return Failed("building the compact heightfield failed");
  hf.reset();
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Failed("eroding by the agent radius failed");
  // Watershed regions on every grid, large ones too: monotone regions bake faster but leave long strips
  // along fences and shores whose polygons miss links to their neighbours, so paths across a yard went round
  // the far corner of a fence (a dog sent to the jetty ran some 60 m out of its way).
  const bool regions = rcBuildDistanceField(&ctx, *chf) &&
                       rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
  if (!regions) return Failed("building regions failed");

  RcOwned<rcContourSet> cset(rcAllocContourSet(), rcFreeContourSet);
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return Failed("building contours failed");
  if (cset->nconts == 0) return {};
  RcOwned<rcPolyMesh> pmesh(rcAllocPolyMesh(), rcFreePolyMesh);
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return Failed("building polygons failed");
  RcOwned<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return Failed("building the height detail failed");
  if (pmesh->npolys == 0) return {};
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
  p.walkableHeight = in.agentHeight;
  p.walkableRadius = in.agentRadius;
  p.walkableClimb = in.agentMaxClimb;
  p.tileX = tx;
  p.tileY = ty;
  p.tileLayer = 0;
  rcVcopy(p.bmin, pmesh->bmin);  // the tile's own bounds: contours already dropped the border
  rcVcopy(p.bmax, pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  NavTileData out;
  if (!dtCreateNavMeshData(&p, &out.data, &out.size))
    return Failed("the mesh has " + std::to_string(pmesh->nverts) + " vertices, more than one tile holds");
  out.polys = pmesh->npolys;
  return out;
}

}  // namespace engine
