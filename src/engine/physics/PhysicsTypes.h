#pragma once
// Plain data the physics server takes and gives back. Units: metres, seconds, kilograms; +Y up.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

using BodyId = std::uint32_t;  // 0 = none; ids are never reused within one world
inline constexpr BodyId kNoBody = 0;

enum class ShapeKind { Box, Sphere, Capsule };

struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vec3 halfExtents{0.5f};  // box, metres
  float radius = 0.5f;     // sphere and capsule, metres
  float height = 2.0f;     // capsule, total along Y including both caps; below 2 x radius it is a sphere
  Vec3 center{0.0f};       // local offset of the shape from the body's origin
};

enum class Motion { Static, Kinematic, Dynamic };

// What a query can hit (triggers never): every solid, or only the solids that stop characters.
enum class QueryHits { All, Blocking };

struct BodyDesc {
  ShapeDesc shape;
  Motion motion = Motion::Static;
  bool trigger = false;    // overlaps are reported, nothing collides with it, queries skip it
  bool walkThrough = false;  // characters pass through it; bodies, rays and sweeps still hit it
  float mass = 1.0f;       // kg, used while dynamic and kept across motion switches
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};        // baked into the shape; spheres take the largest axis, capsules the largest of x and z
  void* user = nullptr;    // handed back by User(); the server never reads it
  std::uintptr_t owner = 0;  // bodies with the same non-zero owner never meet (the colliders of one object)
};

struct RayHit {
  BodyId body = kNoBody;
  Vec3 point{0.0f};   // world space
  Vec3 normal{0.0f};  // unit, pointing out of the hit body
  float distance = 0; // metres along the direction from the origin
};

struct ContactEvent {
  enum Kind { TriggerEnter, TriggerExit, CollisionEnter };
  Kind kind = TriggerEnter;
  BodyId a = kNoBody;  // the trigger for trigger events, else the lower id
  BodyId b = kNoBody;
};

// What one character move touched, by where the contact faced: ground, walls, ceiling.
struct CollisionFlags {
  bool below = false;
  bool sides = false;
  bool above = false;

  bool Any() const { return below || sides || above; }
  bool OnlyBelow() const { return below && !sides && !above; }
};

}  // namespace engine
