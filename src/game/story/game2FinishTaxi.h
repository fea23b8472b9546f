#pragma once
// A car that just drives along world x at a steady speed (the police car of the bridge ending).
//
// Editor keys:
//   Speed  float, m/s, default 0: negative drives towards -x.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class game2FinishTaxi : public engine::Component {
 public:
  float Speed = 0.0f;  // m/s along world x

  void Start() override;
  void Update() override;

  static void Describe(engine::ClassBuilder<game2FinishTaxi>& c) { c.Field("Speed", &game2FinishTaxi::Speed); }

 private:
  float x_ = 0.0f;  // m, world x kept here so y and z stay whatever else sets them
};
