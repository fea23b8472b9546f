/*
 * Steers agents over a navmesh by wrapping a Detour crowd behind integer handles. Callers hold a
 * position in `agents`, and each call on an agent first turns that into the current dtCrowd slot
 * through Index, which logs and stops the call when the agent is gone. Destinations and speeds are
 * only recorded when set; Update is what plans paths and moves agents, so positions and velocities
 * are read after it. Points given by the caller are tested against the mesh with Snap before the
 * crowd is changed.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>

#include "engine/nav/NavLog.h"
#include "engine/nav/NavMeshImpl.h"

namespace engine {
namespace {

constexpr int kMaxRemainingCorners = 256;

Vec3 ToVec3(const float* v) { return Vec3(v[0], v[1], v[2]); }

// True between a move request and its finished plan, when the corridor does not yet lead to the
// new target.
bool Pending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

// Members are destroyed in reverse order, so the crowd goes before the mesh it points into; keep
// `mesh` declared first.
struct NavCrowd::Impl {
  struct Agent {
    int index = -1;  // slot in the dtCrowd, -1 once removed
    // Kept here because Detour takes the parameters as a whole block: SetSpeed edits one field and
    // resends it, and Warp adds the agent again from it.
    dtCrowdAgentParams params{};
  };

  std::shared_ptr<dtNavMesh> mesh;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{nullptr, dtFreeCrowd};
  std::vector<Agent> agents;  // by handle

  // Also stands in for a null check on `crowd`: without one AddAgent stores nothing, so every
  // handle fails here before the crowd is touched.
  int Index(int handle, const char* action) const {
    if (handle >= 0 && handle < static_cast<int>(agents.size()) && agents[handle].index >= 0)
      return agents[handle].index;
    NavLog("%s: no agent %d", action, handle);
    return -1;
  }

  // Nearest walkable point within the crowd's placement box.
  dtPolyRef Snap(Vec3 p, Vec3& onMesh) const {
    // Stays 0 when no polygon lies in the box, and `onMesh` must then not be used.
    dtPolyRef ref = 0;
    crowd->getNavMeshQuery()->findNearestPoly(&p.x, crowd->getQueryHalfExtents(), crowd->getFilter(0), &ref,
                                              &onMesh.x);
    return ref;
  }
};

NavCrowd::NavCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius) : impl_(std::make_unique<Impl>()) {
  if (mesh.Empty()) {
    NavLog("crowd: the navmesh is empty, agents cannot be added");
    return;
  }
  impl_->mesh = mesh.impl_->mesh;
  impl_->crowd.reset(dtAllocCrowd());
  // The radius also sizes the box Snap searches: Detour makes its half extents 2, 1.5 and 2 times
  // the radius, so 1.0 reaches 2 m sideways and 1.5 m up or down.
  if (!impl_->crowd || !impl_->crowd->init(std::max(1, maxAgents), std::max(0.01f, maxAgentRadius),
                                           impl_->mesh.get())) {
    NavLog("crowd: initialising for %d agents failed", maxAgents);
    impl_->crowd.reset();
    return;
  }
  // Filter 0 serves both Snap and the agents, whose zeroed parameters select it, so placement and
  // planning agree on what is walkable.
  impl_->crowd->getEditableFilter(0)->setIncludeFlags(kNavPolyWalk);
  impl_->crowd->getEditableFilter(0)->setExcludeFlags(0);
  // Middle of Detour's quality range: smooth enough around furniture without sampling hundreds of velocities.
  dtObstacleAvoidanceParams avoid = *impl_->crowd->getObstacleAvoidanceParams(0);
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 2;
  impl_->crowd->setObstacleAvoidanceParams(0, &avoid);
}

NavCrowd::~NavCrowd() = default;

int NavCrowd::AddAgent(Vec3 position, float radius, float height, float speed, float acceleration) {
  if (!impl_->crowd) {
    NavLog("add agent: the crowd has no navmesh");
    return -1;
  }
  Vec3 onMesh;
  // Detour's addAgent hands out a slot even off the mesh, leaving an agent that cannot walk, so
  // the position is tested first.
  if (!impl_->Snap(position, onMesh)) {
    NavLog("add agent: (%.2f, %.2f, %.2f) is not near the navmesh", position.x, position.y, position.z);
    return -1;
  }
  Impl::Agent agent;
  dtCrowdAgentParams& p = agent.params;
  p.radius = std::max(0.0f, radius);
  p.height = std::max(0.01f, height);
  p.maxSpeed = std::max(0.0f, speed);
  p.maxAcceleration = std::max(0.0f, acceleration);
  // Both ranges scale with the agent: a radius of 0.5 looks 6 m around for neighbours and 15 m
  // ahead for shortcuts.
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  agent.index = impl_->crowd->addAgent(&position.x, &p);
  if (agent.index < 0) {
    NavLog("add agent: the crowd is full");
    return -1;
  }
  impl_->agents.push_back(agent);
  return static_cast<int>(impl_->agents.size()) - 1;
}

void NavCrowd::RemoveAgent(int agent) {
  const int i = impl_->Index(agent, "remove agent");
  if (i < 0) return;
  impl_->crowd->removeAgent(i);
  // The entry stays so later handles do not shift, while Detour may give the freed slot to another
  // agent.
  impl_->agents[agent].index = -1;
}

bool NavCrowd::SetDestination(int agent, Vec3 target) {
  const int i = impl_->Index(agent, "set destination");
  if (i < 0) return false;
  Vec3 onMesh;
  const dtPolyRef ref = impl_->Snap(target, onMesh);
  if (!ref) {
    NavLog("set destination: (%.2f, %.2f, %.2f) is not near the navmesh", target.x, target.y, target.z);
    return false;
  }
  // Only queues the request; planning happens in later updates, though HasPath is true from here
  // on.
  return impl_->crowd->requestMoveTarget(i, ref, &onMesh.x);
}

void NavCrowd::SetSpeed(int agent, float speed) {
  const int i = impl_->Index(agent, "set speed");
  if (i < 0) return;
  dtCrowdAgentParams& p = impl_->agents[agent].params;
  p.maxSpeed = std::max(0.0f, speed);
  impl_->crowd->updateAgentParameters(i, &p);
}

void NavCrowd::ResetPath(int agent) {
  const int i = impl_->Index(agent, "reset path");
  if (i < 0) return;
  impl_->crowd->resetMoveTarget(i);
  // Detour would let the agent coast to a halt at its acceleration; a reset means stand still now.
  dtCrowdAgent* ag = impl_->crowd->getEditableAgent(i);
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
  // Shrinks the corridor to the polygon underfoot, so nothing of the old route is left to steer
  // along.
  ag->corridor.reset(ag->corridor.getFirstPoly(), ag->npos);
  ag->ncorners = 0;
}

bool NavCrowd::Warp(int agent, Vec3 position) {
  const int i = impl_->Index(agent, "warp");
  if (i < 0) return false;
  Vec3 onMesh;
  if (!impl_->Snap(position, onMesh)) {
    NavLog("warp: (%.2f, %.2f, %.2f) is not near the navmesh", position.x, position.y, position.z);
    return false;
  }
  // Detour cannot teleport an agent: take it out and put it back with the same parameters.
  Impl::Agent& slot = impl_->agents[agent];
  // Removing first frees a slot even in a full crowd. The agent may return in a different one, so
  // `i` is stale afterwards while the caller's handle still holds.
  impl_->crowd->removeAgent(i);
  slot.index = impl_->crowd->addAgent(&position.x, &slot.params);
  if (slot.index < 0) {
    NavLog("warp: agent %d could not be put back", agent);
    return false;
  }
  return true;
}

void NavCrowd::Update(float dt) {
  // A zero or negative step, or a NaN one, is skipped.
  if (impl_->crowd && dt > 0) impl_->crowd->update(dt, nullptr);
}

Vec3 NavCrowd::Position(int agent) const {
  const int i = impl_->Index(agent, "position");
  return i < 0 ? Vec3(0.0f) : ToVec3(impl_->crowd->getAgent(i)->npos);
}

Vec3 NavCrowd::Velocity(int agent) const {
  const int i = impl_->Index(agent, "velocity");
  return i < 0 ? Vec3(0.0f) : ToVec3(impl_->crowd->getAgent(i)->vel);
}

bool NavCrowd::HasPath(int agent) const {
  const int i = impl_->Index(agent, "has path");
  if (i < 0) return false;
  const unsigned char state = impl_->crowd->getAgent(i)->targetState;
  // Arriving does not clear the state, so this stays true at the destination.
  return state == DT_CROWDAGENT_TARGET_VALID || Pending(state);
}

float NavCrowd::RemainingDistance(int agent) const {
  const int i = impl_->Index(agent, "remaining distance");
  if (i < 0) return 0.0f;
  const dtCrowdAgent* ag = impl_->crowd->getAgent(i);
  const Vec3 pos = ToVec3(ag->npos);
  // Until the path is planned the straight line is the best guess, and never reads as arrived too early.
  if (Pending(ag->targetState)) return glm::distance(pos, ToVec3(ag->targetPos));
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0.0f;

  // The agent only keeps its next few corners; measure the whole corridor.
  float corners[kMaxRemainingCorners * 3];
  int count = 0;
  const dtStatus st = impl_->crowd->getNavMeshQuery()->findStraightPath(
      ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), ag->corridor.getPathCount(), corners, nullptr,
      nullptr, &count, kMaxRemainingCorners);
  if (dtStatusFailed(st) || count == 0) return glm::distance(pos, ToVec3(ag->corridor.getTarget()));
  float total = 0.0f;
  Vec3 prev = pos;
  for (int k = 0; k < count; ++k) {
    const Vec3 c = ToVec3(&corners[k * 3]);
    // The first corner is the start itself and adds about nothing: from (0,0,0) by (3,0,0) to
    // (3,0,4) gives 0 + 3 + 4 = 7, where the straight line would give 5.
    total += glm::distance(prev, c);
    prev = c;
  }
  return total;
}

}  // namespace engine
