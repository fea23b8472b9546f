#pragma once
// Private to the nav folder: the Detour objects behind NavMesh, shared with NavCrowd.
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"

namespace engine {

inline constexpr unsigned short kNavPolyWalk = 1;  // Detour filters out polygons whose flags are zero

struct NavMesh::Impl {
  std::shared_ptr<dtNavMesh> mesh;  // shared so a crowd outlives a re-bake without dangling
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{nullptr, dtFreeNavMeshQuery};
  dtQueryFilter filter;
  Vec3 snapExtents{2.0f, 2.0f, 2.0f};  // metres, half box searched when snapping path ends onto the mesh
};

}  // namespace engine
