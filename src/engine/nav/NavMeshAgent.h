#pragma once
// Walks its object over the scene's navmesh. While enabled it owns the object's position: the crowd moves it
// and the object follows, turning to face where it walks. Moving the object from the game places the agent there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;           // m/s, top speed
  float acceleration = 8.0f;    // m/s^2, read when the agent is placed on the mesh
  float angularSpeed = 120.0f;  // degrees/s, turning towards its velocity
  float radius = 0.5f;          // m, read when placed
  float height = 2.0f;          // m, read when placed
  float stoppingDistance = 0.0f;// m, it stops once this close to the destination along its path
  bool isStopped = false;       // brakes and holds still, keeping its path, until cleared

  // False when there is no navmesh or the target is not near it; the agent then keeps what it was doing.
  // Cheap to call every frame: a target close to the planned one keeps the plan (see kReplanMin).
  bool SetDestination(Vec3 target);
  void ResetPath();             // stops on the spot and forgets the destination
  bool Warp(Vec3 position);     // moves there at once, dropping the path; false when it is not near the mesh
  float remainingDistance() const;  // m along the path; 0 without one
  bool hasPath() const;
  Vec3 velocity() const;            // m/s
  Vec3 destination() const { return destination_; }  // the target last planned for
  int pathRequests() const { return pathRequests_; }  // plans asked of the crowd so far (tests, benchmarks)

  static constexpr float kReplanMin = 0.1f;    // m: a target moved less than this keeps the plan
  static constexpr float kReplanShare = 0.1f;  // nor one moved less than this share of the distance to it

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(ClassBuilder<NavMeshAgent>& c) {
    c.Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("isStopped", &NavMeshAgent::isStopped);
  }

 private:
  friend class NavRuntime;
  int handle_ = -1;               // in the current crowd; -1 until placed
  Vec3 placed_{0.0f};             // where the agent last put its object
  float appliedSpeed_ = -1.0f;    // what the crowd was last told
  Vec3 destination_{0.0f};
  int pathRequests_ = 0;
  bool warned_ = false;           // one log line while it cannot be placed
  Vec3 failedAt_{0.0f};           // where placing failed; tried again once the object moves
};

}  // namespace engine
