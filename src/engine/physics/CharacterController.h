#pragma once
// The player's capsule: an upright capsule moved by displacement with collide-and-slide. It stands on and slides
// along solids, sets off triggers, pushes dynamic bodies it walks into, and is solid to rays and other bodies.
// It passes through the colliders of its own object and children (a head collider), which ride along with it.
// Switch it off to teleport its object; switched on again, the capsule starts from wherever the object is.
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class CharacterController : public Collider {
 public:
  float radius = 0.5f;  // metres, before the object's scale (the larger of x and z)
  float height = 2.0f;  // metres, total including both caps, before the object's y scale

  // Moves by `displacement` metres over this frame's time (the fixed step inside a fixed update). No gravity
  // is added here. Returns what the move touched.
  CollisionFlags Move(Vec3 displacement);
  bool isGrounded() const;                             // the last move touched ground
  Vec3 velocity() const;                               // m/s that the last move achieved
  CollisionFlags collisionFlags() const { return flags_; }  // of the last move
  void SetHeight(float h);  // keeps the capsule's centre where it is
  void SetRadius(float r);

  ShapeDesc Shape() const override {
    ShapeDesc s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.center = center;
    return s;
  }

  static void Describe(ClassBuilder<CharacterController>& c) {
    c.Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("center", static_cast<Vec3 CharacterController::*>(&CharacterController::center));
  }

 private:
  CollisionFlags flags_;
  bool warned_ = false;  // one log line for moves while switched off
};

}  // namespace engine
