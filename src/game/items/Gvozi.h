#pragma once
// Nails: collected, not held. The broken ladder asks for them.
#include "game/items/TapComponent.h"

class Gvozi : public TapComponent {
 public:
  Gvozi() : TapComponent(3.0f) {}

 protected:
  void Interact() override;
};
