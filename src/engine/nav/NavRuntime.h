#pragma once
// The engine's navigation system: bakes a navmesh when a scene loads from the box colliders marked walkable or
// obstacle, and steps the agents' crowd each frame. A scene with nothing marked has no navmesh.
#include <memory>
#include <vector>

#include "engine/core/Systems.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshAgent;

class NavRuntime : public NavSystem {
 public:
  NavRuntime();
  ~NavRuntime() override;

  // The running engine's, or null when another navigation system is installed.
  static NavRuntime* Get();

  void OnSceneLoaded(Scene& scene) override;
  void Update(float dt) override;

  bool hasMesh() const { return crowd_ != nullptr; }
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;

  // Agent side.
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  bool Place(NavMeshAgent& agent);  // puts the agent into the crowd if it is not yet; false when it cannot be
  NavCrowd* crowd() { return crowd_.get(); }
  void Follow(NavMeshAgent& agent);  // moves the object to where its agent is

 private:
  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  std::vector<NavMeshAgent*> agents_;  // enabled agents, in the order they came
};

// Corners of a walkable path over the current scene's navmesh, both ends included; false when there is none.
bool FindNavPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

}  // namespace engine
