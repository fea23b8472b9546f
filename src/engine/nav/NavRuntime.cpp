/*
 * Ties the baked navmesh and its crowd to the scene's objects. A scene load gathers the marked
 * boxes of the active and persistent scenes, bakes them into mesh_ and, if that works, builds
 * crowd_ on it; without a crowd, Update does nothing. Agents are held as plain pointers, so one
 * must leave through Remove before it is destroyed. A handle_ of -1 means outside the crowd, and
 * Update tries to place such agents again. Each frame sends moves and speeds into the crowd, steps
 * it, then copies positions and facing back.
 */
#include "engine/nav/NavRuntime.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

std::string Where(Vec3 p) {
  char text[96];
  std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  return text;
}

// Turns towards the horizontal velocity by at most angularSpeed x dt.
void Face(Transform& t, Vec3 velocity, float angularSpeed, float dt) {
  velocity.y = 0.0f;
  // Below 5 cm/s the direction is mostly noise, and at zero there is none, so the object keeps its
  // heading.
  if (glm::length(velocity) < 0.05f) return;
  const Vec3 f = t.forward();
  const float current = glm::degrees(std::atan2(f.x, f.z));
  float turn = glm::degrees(std::atan2(velocity.x, velocity.z)) - current;
  // Takes the short way round: from 170 to -170 degrees the difference is -340, which becomes a
  // turn of 20.
  turn = std::remainder(turn, 360.0f);
  const float limit = std::max(0.0f, angularSpeed) * dt;
  turn = std::clamp(turn, -limit, limit);
  t.SetRotation(glm::angleAxis(glm::radians(current + turn), kUp));
}

}  // namespace

NavRuntime::NavRuntime() = default;
NavRuntime::~NavRuntime() {
  for (NavMeshAgent* a : agents_) a->handle_ = -1;
}

NavRuntime* NavRuntime::Get() {
  return Engine::Exists() ? dynamic_cast<NavRuntime*>(Engine::Get().nav()) : nullptr;
}

void NavRuntime::OnSceneLoaded(Scene& scene) {
  // The old crowd goes before the mesh it was built on, and its handles go with it. Agents stay
  // registered, so Update places them in the new crowd.
  crowd_.reset();
  for (NavMeshAgent* a : agents_) {
    a->handle_ = -1;
    a->appliedSpeed_ = -1.0f;
    a->warned_ = false;
  }
  NavBuildInput input;
  Engine& engine = Engine::Get();
  for (Scene* s : {&engine.activeScene(), &engine.persistentScene()}) {
    for (const auto& o : s->objects()) {
      if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
      for (const auto& c : o->components()) {
        auto* box = dynamic_cast<BoxCollider*>(c.get());
        if (!box || box->removed() || !box->enabled() || box->nav == NavMark::None) continue;
        // Maps a unit cube centred on the origin onto the collider, with center and size taken in
        // the object's own space.
        const Mat4 world = glm::scale(glm::translate(o->transform().localToWorld(), box->center), box->size);
        AddBox(input, world, box->nav == NavMark::Walkable);
      }
    }
  }
  mesh_ = std::make_unique<NavMesh>();
  // Obstacles alone give nothing to stand on: no bake, no log line, and crowd_ stays null.
  if (std::find(input.walkable.begin(), input.walkable.end(), 1) == input.walkable.end()) return;
  std::string error;
  if (!mesh_->Bake(input, NavSettings{}, &error)) {
    log::Line("nav: scene \"" + scene.name() + "\": baking the navmesh failed: " + error);
    return;
  }
  crowd_ = std::make_unique<NavCrowd>(*mesh_);
}

bool NavRuntime::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
  corners.clear();
  return mesh_ && mesh_->FindPath(from, to, corners);
}

bool FindNavPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
  corners.clear();
  const NavRuntime* nav = NavRuntime::Get();
  return nav && nav->FindPath(from, to, corners);
}

// --- agents -------------------------------------------------------------------------------------

void NavRuntime::Add(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavRuntime::Remove(NavMeshAgent& agent) {
  if (crowd_ && agent.handle_ >= 0) crowd_->RemoveAgent(agent.handle_);
  agent.handle_ = -1;
  agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

bool NavRuntime::Place(NavMeshAgent& agent) {
  if (agent.handle_ >= 0) return true;
  const Vec3 at = agent.transform().position();
  // An agent that failed here is not tried again until it moves or a scene load clears warned_,
  // which spares a search every frame.
  if (agent.warned_ && at == agent.failedAt_) return false;
  if (crowd_) {
    agent.handle_ = crowd_->AddAgent(at, agent.radius, agent.height, std::max(0.0f, agent.speed),
                                     std::max(0.0f, agent.acceleration));
  }
  if (agent.handle_ >= 0) {
    agent.appliedSpeed_ = agent.speed;
    agent.placed_ = at;
    agent.warned_ = false;
    return true;
  }
  if (!agent.warned_) {
    log::Line("nav: agent \"" + agent.gameObject().name + "\" at " + Where(at) +
              (crowd_ ? " is not on the navmesh" : ": the scene has no navmesh") + "; it stands");
  }
  agent.warned_ = true;
  agent.failedAt_ = at;
  return false;
}

void NavRuntime::Follow(NavMeshAgent& agent) {
  Transform& t = agent.transform();
  t.SetPosition(crowd_->Position(agent.handle_));
  // Reads the position back instead of keeping the crowd's value: Update compares exactly, so a
  // rounding difference in the transform would pass for a move by the game.
  agent.placed_ = t.position();
}

void NavRuntime::Update(float dt) {
  if (!crowd_) return;
  for (NavMeshAgent* a : agents_) {
    if (!Place(*a)) continue;
    const Vec3 at = a->transform().position();
    if (at != a->placed_) {
      // Moved by the game: carry on from there, still heading where it was going.
      const bool had = crowd_->HasPath(a->handle_);
      // Whether it had a path is read before the warp. If the warp fails, Follow puts the object
      // back where the crowd has its agent.
      if (crowd_->Warp(a->handle_, at) && had) crowd_->SetDestination(a->handle_, a->destination_);
      a->placed_ = at;
    }
    // Arriving only sets the speed to zero and keeps the path, so the agent walks on if the
    // remaining distance grows past stoppingDistance again. A stoppingDistance of 0 turns this
    // check off.
    const bool arrived = a->stoppingDistance > 0.0f && crowd_->HasPath(a->handle_) &&
                         crowd_->RemainingDistance(a->handle_) <= a->stoppingDistance;
    const float speed = a->isStopped || arrived ? 0.0f : std::max(0.0f, a->speed);
    if (speed != a->appliedSpeed_) {
      crowd_->SetSpeed(a->handle_, speed);
      a->appliedSpeed_ = speed;
    }
  }
  crowd_->Update(dt);
  for (NavMeshAgent* a : agents_) {
    if (a->handle_ < 0) continue;
    Follow(*a);
    Face(a->transform(), crowd_->Velocity(a->handle_), a->angularSpeed, dt);
  }
}

}  // namespace engine
