#pragma once
// A dog of the old man's bad ending: it stands in its walking pose until the whistle
// (VariblesGlobal::BadEndDog1 1), then runs once to where "GrandPa1" stood at that moment. The
// attacker of the three goes for the fallen player 5 s later and, 0.7 s after that, ends the run
// with the death panel, whether or not it got there. A class is one row of BadEndDogKind.
// Scene: a NavMeshAgent and an Animator with the dogs' bools on the dog's object.
#include <string_view>

#include "engine/core/Component.h"
#include "game/player/AnimState.h"

namespace engine {
class NavMeshAgent;
}

struct BadEndDogKind {
  float speed;    // m/s of its agent at the start
  bool attacker;  // the one that attacks and shows the death panel
};

class BadEndDog : public engine::Component {
 public:
  enum : int { kWait = 0, kReleased = 1, kRun = 2, kAttack = 3, kDone = 4 };
  static constexpr float kAttackSpeed = 11.0f;  // m/s

  void Start() override;
  void Update() override;

  int state() const { return state_; }
  const std::string& pose() const { return anim_.last(); }

 protected:
  explicit BadEndDog(const BadEndDogKind& kind) : kind_(kind), anim_(kDogPoses) {}

 private:
  void SetAnimState(std::string_view pose);

  const BadEndDogKind& kind_;
  AnimState anim_;
  engine::NavMeshAgent* agent_ = nullptr;
  int state_ = kWait;
  float attackDelay_ = 5.0f;  // s after the release
  float killDelay_ = 0.7f;    // s after the attack
};
