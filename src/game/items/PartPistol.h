#pragma once
// A part of the stun gun. The count runs over every chapter of one run; the workbench wants two.
#include "game/items/TapComponent.h"

class PartPistol : public TapComponent {
 public:
  PartPistol() : TapComponent(3.0f) {}

 protected:
  void Interact() override;
};
