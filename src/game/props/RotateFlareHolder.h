#pragma once
// Spins its object steadily about its own three axes, for a lantern's flare that never sits still.
//
// Editor keys: none.
#include "engine/core/Component.h"

class RotateFlareHolder : public engine::Component {
 public:
  static constexpr float kDownSpeed = 60.0f;  // degrees per second about the local down axis
  static constexpr float kLeftSpeed = 30.0f;  // degrees per second about the local left axis
  static constexpr float kBackSpeed = 12.0f;  // degrees per second about the local back axis

  void Update() override;
};
