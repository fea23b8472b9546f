#pragma once
// Agents steered over a baked NavMesh. Handles are stable for the crowd's lifetime and never reused, so a stale
// handle reads as missing instead of aliasing a newer agent.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NavMesh;

class NavCrowd {
 public:
  // The crowd keeps the mesh it was built on alive; after a re-bake, build a new crowd to use the new mesh.
  explicit NavCrowd(const NavMesh& mesh, int maxAgents = 64, float maxAgentRadius = 1.0f);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // -1 when the crowd is full, the mesh is empty or `position` is not near the mesh.
  int AddAgent(Vec3 position, float radius, float height, float speed, float acceleration);
  void RemoveAgent(int agent);

  // False when the target is not near the mesh; the agent then keeps what it was doing.
  bool SetDestination(int agent, Vec3 target);
  void SetSpeed(int agent, float speed);  // metres per second, >= 0
  void ResetPath(int agent);              // stops on the spot and forgets the target
  // Moves the agent at once, keeping its size and speed; its path is dropped. False (agent untouched) when
  // `position` is not near the mesh.
  bool Warp(int agent, Vec3 position);

  void Update(float dt);  // seconds

  Vec3 Position(int agent) const;
  Vec3 Velocity(int agent) const;
  float RemainingDistance(int agent) const;  // metres along the path; 0 without one
  bool HasPath(int agent) const;             // from SetDestination (still planning included) until ResetPath or Warp

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
