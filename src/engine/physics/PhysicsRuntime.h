#pragma once
// The engine's physics system: colliders as bodies of one PhysicsWorld, kept in step with their objects, and
// the world's contact events handed to the components of both objects.
#include <map>
#include <vector>

#include "engine/core/Systems.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class CharacterController;
class Rigidbody;

class PhysicsRuntime : public PhysicsSystem {
 public:
  PhysicsRuntime();
  ~PhysicsRuntime() override;

  // The running engine's, or null (with a log line naming `caller`) when another physics system is installed.
  static PhysicsRuntime* Get(const char* caller);

  void Step(float fixedDt) override;
  GameObject* PickAt(Vec2 screen) override;

  PhysicsWorld& world() { return world_; }
  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 g);

  // Collider side.
  void Add(Collider& c);
  void Remove(Collider& c);
  // After a Rigidbody came, went or changed: gives the collider's body the motion and mass it now has.
  // `leaving` is a Rigidbody on its way out that no longer counts.
  void Refresh(Collider& c, const Rigidbody* leaving = nullptr);
  CollisionFlags MoveCharacter(CharacterController& cc, Vec3 displacement, float dt);
  // Takes the solids riding on the character (its own object's and its children's) out of the world and puts
  // them back, around anything that must see the character alone; calls come in off/on pairs.
  void SetRidersEnabled(const CharacterController& cc, bool enabled);
  void ResizeCharacter(CharacterController& cc);
  Collider* ColliderOf(BodyId id) const;

  // Pushes placements changed since the last step into the world, once a frame, so queries see this frame.
  void SyncIfStale();

 private:
  void Sync(bool forStep);
  void WriteBack();
  void Deliver();

  PhysicsWorld world_;
  std::map<BodyId, Collider*> colliders_;  // ordered by id: syncing and delivery run in creation order
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  long long syncedFrame_ = -1;
  std::vector<BodyId> ownSolids_;  // scratch for character moves
};

}  // namespace engine
