#pragma once
// Holds the joystick and the on-screen button together in the scene; nothing reads it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/scene_io/Registry.h"
#include "game/player/FixedButton.h"

class FirstPersonInput : public engine::Component {
 public:
  engine::CompRef<engine::Joystick> LeftJoustick;
  engine::CompRef<FixedButton> Button;

  static void Describe(engine::ClassBuilder<FirstPersonInput>& c) {
    c.Field("LeftJoustick", &FirstPersonInput::LeftJoustick).Field("Button", &FirstPersonInput::Button);
  }
};
