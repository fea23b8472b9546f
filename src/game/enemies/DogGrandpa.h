#pragma once
// The dog of chapter two: it follows the old man ("GrandPA") until a hunter sets off game2PaTrigger, then
// patrols "DogPos0".."DogPos3" (only the first two while "doorKeyDark" is locked), and guards "DogPos2" while
// the paddle is held, "DogPos3" while the board is. It sees all round within 12 m, runs at 9 m/s from its
// first sighting, bites with a catch of its own that never ends the run (a locked dark door restarts
// "game2", else the player goes back to "SpawnPoint"), eats meat ("gm_meat") lying within 7 m for 60 s and
// is stunned 5 s. The rest is the hunter's (Hunter.h).
// Editor fields: none; it sets its agent's speed (3.6 m/s at start). Looked up: "CameraDogPA", "GrandPA",
// "gm_meat", "doorKeyDark" (a door), the markers "DogPos0".."DogPos3" (destroyed when it starts).
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/enemies/Hunter.h"

class DoorBase;

class DogGrandpa : public Hunter {
 public:
  enum : int { kEat = 5 };  // kSearch is its wait

  static engine::Vec3 PositionGo;   // its target, world metres
  static engine::Vec3 PositionOld;  // its position at the end of the last frame

  static constexpr float kStartSpeed = 3.6f;  // m/s until it first sees the player or reaches a patrol point
  static constexpr float kRunSpeed = 9.0f;    // m/s
  static constexpr float kMeatSpeed = 3.0f;   // m/s going to the meat
  static constexpr float kArrive = 2.5f;      // m from its target that counts as there
  static constexpr float kPatrolWait = 5.0f;  // s at a patrol point
  static constexpr float kMeatReach = 7.0f;   // m: meat this near holds it
  static constexpr float kEatTime = 60.0f;    // s
  static constexpr float kEatPose = 2.0f;     // m from the meat where it eats
  static constexpr float kTellPlayer = 10.0f; // m: a player this near is told it eats

  static const HunterKind kKind;

  DogGrandpa() : Hunter(kKind) {}

  static void Reset();  // back to the fresh-process values (tests)

  void PickNextTarget();
  float eatTimer() const { return eatTimer_; }
  engine::Vec3 patrolPoint(int i) const { return patrol_[i]; }

 protected:
  void StartTarget() override;
  void Started() override;
  void GoToTarget() override;
  void StateStep() override;
  void EndOfFrame() override;
  void SearchDone() override { PickNextTarget(); }
  void StoodTooLong() override { PickNextTarget(); }
  bool CanSee() const override { return state_ != kStunned && state_ != kEat; }
  void Sighting(engine::GameObject& player, float distance) override;
  void AfterCatch() override;

 private:
  bool DarkDoorLocked() const;
  bool Following() const;

  std::array<engine::Vec3, 4> patrol_{};
  engine::ObjRef oldMan_;
  engine::ObjRef meat_;
  engine::CompRef<DoorBase> darkDoor_;
  float eatTimer_ = 0.0f;  // s
};
