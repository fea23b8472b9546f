#pragma once
// Base of the collider components. While enabled on an active object a collider is one body in the physics
// world that follows its object: static without a Rigidbody, else the Rigidbody's motion.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  Vec3 center{0.0f};      // metres, the shape's offset from the object's origin (scaled with it)
  bool isTrigger = false; // reports overlaps, blocks nothing, invisible to queries and presses
  bool walkThrough = false; // character capsules pass through it (things on the floor); rays and presses still hit it

  Rigidbody* attachedRigidbody() const;  // the Rigidbody on this object, if any
  BodyId bodyId() const { return body_; } // kNoBody while not in the world

  void OnEnable() override;
  void OnDisable() override;

  // The shape before the object's scale.
  virtual ShapeDesc Shape() const = 0;

 private:
  friend class PhysicsRuntime;
  BodyId body_ = kNoBody;
  bool character_ = false;
  // What the body was built from and where it was last put, to spot changes made by the game.
  ShapeDesc builtShape_;
  bool builtTrigger_ = false;
  bool builtWalkThrough_ = false;
  Vec3 builtScale_{1.0f};
  Motion builtMotion_ = Motion::Static;
  float builtMass_ = 1.0f;
  Vec3 syncedPosition_{0.0f};
  Quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  // The physics sync asks for the Rigidbody every step. Components keep their memory as long as their object,
  // so the answer holds until a component is added or the one found is removed.
  mutable Rigidbody* rigidbody_ = nullptr;
  mutable std::size_t rigidbodyLookedUpAt_ = 0;  // component count at the last lookup; 0: never
};

}  // namespace engine
