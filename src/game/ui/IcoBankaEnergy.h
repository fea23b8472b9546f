#pragma once
// The energy-drink button with its can counter. One can runs 60 s; the button leaves with the last can.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

class IcoBankaEnergy : public engine::Component {
 public:
  static constexpr float kDrinkSeconds = 60.0f;

  void Start() override;
  void StartEnergy();

  static void Describe(engine::ClassBuilder<IcoBankaEnergy>& c) {
    c.Method("StartEnergy", &IcoBankaEnergy::StartEnergy);
  }

 private:
  void ShowCans();

  engine::ObjRef counter_;  // "TextBankaEnergy"
};
