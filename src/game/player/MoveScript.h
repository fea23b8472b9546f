#pragma once
// Feeds the first-person controller on the same object: the joystick's direction as the walk, the
// look area's drag as the look. Hiding stops the walk but not the look.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class MoveScript : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::ObjRef joystick_;    // "Fixed Joystick"
  engine::ObjRef joyButton_;   // "JoyButton", found but unused
  engine::ObjRef touchField_;  // "TouchField"
};
