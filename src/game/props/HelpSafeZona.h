#pragma once
// Hint volume: on the player's first entry it tells that this is a safe zone (Text28), then removes itself.
//
// Editor keys: none. Needs a trigger collider; a mesh renderer, if any, is switched off at start.
// Looks up: "infobox" (a shown message box drops the sentence), "Canvas".
#include "game/props/HintVolume.h"

class HelpSafeZona final : public HintVolume {
 public:
  HelpSafeZona();
};
