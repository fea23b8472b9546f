#pragma once
// The hand: makes the scene follow VariblesGlobal::SelectObject every frame. It shows the held
// item's model and pose, puts the previous item's world copy back at the drop point when the
// selection changes, clears used-up items, keeps the hand's HUD in step and runs the drink timer.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/player/AnimState.h"

namespace engine {
class Animator;
}

class MeHuman : public engine::Component {
 public:
  static constexpr int kItemCount = 21;
  static constexpr float kDrinkBonus = 2.0f;   // metres per second added while a drink runs
  static constexpr float kDrinkTail = 2.0f;    // seconds at the end of a drink without the bonus

  void Start() override;
  void Update() override;

 private:
  void RunDrink();
  void StepItem();
  void Drop(int row);

  engine::ObjRef player_;      // "FPSController"
  engine::ObjRef hand_;        // "FPSHand2", carries the animator
  engine::ObjRef dropPoint_;   // "FPSimpulse"
  std::array<engine::ObjRef, kItemCount> models_;       // hand model of each row
  std::array<engine::ObjRef, kItemCount> worldCopies_;  // pick-up object of each row
  engine::ObjRef icoShoot_, icoDropDown_, icoBullet_, canvasBlood_, icoDownUp_;
  AnimState pose_{kHandPoses};
  std::string current_;        // the item handled this frame
};
