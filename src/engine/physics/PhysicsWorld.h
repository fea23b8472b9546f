#pragma once
// The physics server: bodies, triggers, queries and capsule characters on Bullet.
// It knows nothing about game objects; callers keep their own BodyId -> object map (or use `user`).
// Deterministic: the same calls in the same order give bit-identical results.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Bodies. Calls naming an unknown id log one line and do nothing.
  BodyId AddBody(const BodyDesc& desc);
  void RemoveBody(BodyId id);
  // A disabled body is out of the world: no contacts, no queries, no events. Teleport it while off to move it
  // without dragging anything along.
  void SetEnabled(BodyId id, bool enabled);
  // Teleport. A kinematic body that is enabled gets the velocity of this move over the next step, so it pushes what
  // it walks into; call it every step with the owner's placement. Characters stay upright (rotation ignored).
  void SetTransform(BodyId id, Vec3 position, Quat rotation);
  bool GetTransform(BodyId id, Vec3& position, Quat& rotation) const;
  // Keeps the mass; a body switched to dynamic starts at rest.
  void SetMotion(BodyId id, Motion motion);
  // A force held for the next step only: an impulse of force x that step's dt at the centre. Dynamic bodies only.
  void AddForce(BodyId id, Vec3 force);
  void AddImpulse(BodyId id, Vec3 impulse, Vec3 worldPoint);
  // Dynamic: its velocity; kinematic: the velocity of its last step; character: what its last move achieved.
  Vec3 Velocity(BodyId id) const;
  void SetVelocity(BodyId id, Vec3 velocity);  // dynamic bodies only
  void* User(BodyId id) const;                 // nullptr for unknown ids
  std::size_t bodyCount() const;               // bodies and characters in the world, enabled or not
  void SetGravity(Vec3 gravity);               // m/s^2, default (0, -9.81, 0)

  // One fixed step of dt seconds, then Events() holds what began or ended in it.
  void Step(float dt);
  // Sorted by (a, b). An exit for a removed or disabled body comes with the next step and names its old id.
  const std::vector<ContactEvent>& Events() const;

  // Queries skip triggers, disabled bodies and `ignore`, and with QueryHits::Blocking walk-through bodies too.
  // Bullet reports nothing for a ray that starts inside or on the surface of a collider, so such a ray passes out
  // of it and may hit what lies beyond. A sphere that starts touching or overlapping a collider hits it at
  // distance 0 when moving into it, and not at all when moving away.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, BodyId ignore = kNoBody,
                                QueryHits hits = QueryHits::All) const;
  // The same, never hitting any of the listed bodies.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::span<const BodyId> ignore,
                                QueryHits hits = QueryHits::All) const;
  std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                   BodyId ignore = kNoBody, QueryHits hits = QueryHits::All) const;

  // Characters: an upright capsule moved by displacement, its position the capsule's centre. Solid to bodies, rays
  // and sweeps, and it sets off triggers; it passes through walk-through bodies. Remove, enable and teleport it
  // with the body calls above.
  BodyId AddCharacter(float radius, float height, Vec3 position, void* user);
  // Collide-and-slide. Dynamic bodies hit get an impulse of 0.1 x displacement / dt at the hit point, unless the
  // previous move touched only the ground. No gravity is applied here: the caller adds it to the displacement.
  CollisionFlags MoveCharacter(BodyId id, Vec3 displacement, float dt);
  bool IsGrounded(BodyId id) const;  // the last move touched ground
  // Keeps the centre where it is; whoever stands the character up moves it afterwards.
  void SetCharacterSize(BodyId id, float radius, float height);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
