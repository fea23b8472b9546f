#pragma once
// Makes its object's collider (the first one on the object) a moving body: dynamic, moved by the physics step,
// or kinematic, moved by its transform and pushing what it meets. Added at run time it takes over at once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Collider;

class Rigidbody : public Component {
 public:
  float mass = 1.0f;         // kg
  bool isKinematic = false;  // follows its transform instead of forces
  bool useGravity = true;

  void SetKinematic(bool kinematic);
  // A force for the next physics step only: an impulse of force x the fixed step (0.02 s). Dynamic bodies only.
  void AddForce(Vec3 force);    // N
  void AddImpulse(Vec3 impulse); // N s, at the centre
  Vec3 velocity() const;        // m/s; zero while the object has no collider in the world

  Collider* collider() const;   // the collider it moves, or null

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(ClassBuilder<Rigidbody>& c) {
    c.Field("mass", &Rigidbody::mass).Field("isKinematic", &Rigidbody::isKinematic).Field("useGravity", &Rigidbody::useGravity);
  }
};

}  // namespace engine
