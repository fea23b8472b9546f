#pragma once
// The escaping car of the car ending: from a standstill it speeds off along world +x, gaining 3 m/s
// each second up to 60 m/s. Its collider is tagged "Player" so the finish line knows it.
//
// Editor keys: none.
#include "engine/core/Component.h"

class bmwx5 : public engine::Component {
 public:
  static constexpr float kAcceleration = 3.0f;  // m/s per second
  static constexpr float kTopSpeed = 60.0f;     // m/s

  void Update() override;
  float speed() const { return speed_; }

 private:
  float speed_ = 0.0f;  // m/s
};
