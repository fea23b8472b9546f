#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/nav/NavRuntime.h"

namespace engine {
namespace {

// The crowd with this agent in it, or null when it cannot be placed (logged once by Place).
NavCrowd* Placed(NavMeshAgent& agent, NavRuntime*& nav) {
  nav = NavRuntime::Get();
  return nav && nav->Place(agent) ? nav->crowd() : nullptr;
}

}  // namespace

void NavMeshAgent::OnEnable() {
  if (NavRuntime* nav = NavRuntime::Get()) nav->Add(*this);
}

void NavMeshAgent::OnDisable() {
  if (NavRuntime* nav = NavRuntime::Get()) nav->Remove(*this);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  NavRuntime* nav = nullptr;
  NavCrowd* crowd = Placed(*this, nav);
  if (!crowd) return false;
  // Chasers ask every frame. Planning again is worth it only once the target has moved by a fair share of the
  // way still to go (always past kReplanMin), or when the old plan is gone.
  const float away = glm::distance(transform().position(), target);
  if (crowd->HasPath(handle_) && glm::distance(target, destination_) <= std::max(kReplanMin, kReplanShare * away))
    return true;
  if (!crowd->SetDestination(handle_, target)) return false;
  destination_ = target;
  ++pathRequests_;
  return true;
}

void NavMeshAgent::ResetPath() {
  NavRuntime* nav = nullptr;
  if (NavCrowd* crowd = Placed(*this, nav)) crowd->ResetPath(handle_);
}

bool NavMeshAgent::Warp(Vec3 position) {
  NavRuntime* nav = NavRuntime::Get();
  if (!nav) return false;
  if (handle_ < 0) {
    transform().SetPosition(position);  // not in the crowd yet: it enters where it is put
    if (!nav->Place(*this)) return false;
  } else if (!nav->crowd()->Warp(handle_, position)) {
    return false;
  }
  nav->Follow(*this);
  return true;
}

float NavMeshAgent::remainingDistance() const {
  NavRuntime* nav = NavRuntime::Get();
  return nav && nav->crowd() && handle_ >= 0 ? nav->crowd()->RemainingDistance(handle_) : 0.0f;
}

bool NavMeshAgent::hasPath() const {
  NavRuntime* nav = NavRuntime::Get();
  return nav && nav->crowd() && handle_ >= 0 && nav->crowd()->HasPath(handle_);
}

Vec3 NavMeshAgent::velocity() const {
  NavRuntime* nav = NavRuntime::Get();
  return nav && nav->crowd() && handle_ >= 0 ? nav->crowd()->Velocity(handle_) : Vec3(0.0f);
}

}  // namespace engine
