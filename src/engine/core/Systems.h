#pragma once
// Interfaces the engine drives each frame; the physics and navigation layers implement them.
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Scene;

class PhysicsSystem {
 public:
  virtual ~PhysicsSystem() = default;
  virtual void Step(float /*fixedDt*/) {}                       // one physics step and its contact callbacks
  virtual GameObject* PickAt(Vec2 /*screen*/) { return nullptr; }  // first collider under a screen point
  virtual void OnSceneLoaded(Scene&) {}
};

class NavSystem {
 public:
  virtual ~NavSystem() = default;
  virtual void OnSceneLoaded(Scene&) {}  // bake from the scene's marked colliders
  virtual void Update(float /*dt*/) {}    // moves the agents
};

}  // namespace engine
