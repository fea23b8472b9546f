#pragma once
// A charge for the stun gun.
#include "game/items/TapComponent.h"

class Battery : public TapComponent {
 public:
  Battery() : TapComponent(3.0f) {}

 protected:
  void Interact() override;
};
