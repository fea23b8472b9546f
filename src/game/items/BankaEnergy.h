#pragma once
// An energy drink: counted, and the first one brings the drink button onto the HUD.
#include "game/items/TapComponent.h"

class BankaEnergy : public TapComponent {
 public:
  BankaEnergy() : TapComponent(3.0f) {}

 protected:
  void Interact() override;
};
