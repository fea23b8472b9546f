#pragma once
// The crouch and stand buttons. Crouching shrinks the capsule and lifts the drop point so items are
// not put under the floor; standing grows it again and lifts the player clear of the ground.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

class IcoDown : public engine::Component {
 public:
  static constexpr float kStandHeight = 1.8f;   // capsule metres
  static constexpr float kCrouchHeight = 0.2f;  // capsule metres
  static constexpr float kDropLift = 0.7f;      // metres the drop point rises while crouched
  static constexpr float kStandLift = 1.0f;     // metres the player is raised on standing up

  void Start() override;
  void HumanDown();
  void HumanUp();

  static void Describe(engine::ClassBuilder<IcoDown>& c) {
    c.Method("HumanDown", &IcoDown::HumanDown).Method("HumanUp", &IcoDown::HumanUp);
  }

 private:
  void SetHeight(float height);
  void LiftDropPoint(float dy);

  engine::ObjRef player_;     // "FPSController"
  engine::ObjRef dropPoint_;  // "FPSimpulse"
  engine::ObjRef upButton_;   // "IcoUp"
  engine::ObjRef downButton_; // "IcoDown"
  bool standing_ = true;
};
