#pragma once
// World queries for game code. Triggers are never hit. Results hold raw pointers valid for the current frame.
#include <limits>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0.0f};   // world space
  Vec3 normal{0.0f};  // unit, out of the hit collider
  float distance = 0; // metres from the origin

  GameObject* gameObject() const;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // First solid collider along the ray. `ignore` (e.g. the caster's own collider) is never hit; a character
  // controller given there takes the colliders riding on it (its object's and children's) along. A ray starting
  // inside a collider does not hit that collider. QueryHits::Blocking sees only what stops characters.
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                      const Collider* ignore = nullptr, QueryHits hits = QueryHits::All);
  // The same, never hitting any collider listed. Unlike the form above a listed character leaves its riders
  // hittable: a hunter looks past the player's capsule at the head collider riding on it.
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                      std::span<const Collider* const> ignore, QueryHits hits = QueryHits::All);
  // A sphere of `radius` metres swept along the direction; one that starts overlapping a collider hits it at
  // distance 0 when moving into it.
  static bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                         const Collider* ignore = nullptr, QueryHits hits = QueryHits::All);
  static Vec3 gravity();  // m/s^2
  static void SetGravity(Vec3 gravity);
};

}  // namespace engine
