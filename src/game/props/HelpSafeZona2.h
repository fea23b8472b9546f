#pragma once
// Hint volume: on the player's first entry it opens the safe-zone panel "PanelSafeZone" from "UI/PanelSafeZone" under "Canvas", then removes itself.
//
// Editor keys: none. Needs a trigger collider; a mesh renderer, if any, is switched off at start.
// Looks up: "Canvas" (the panel comes even over a message box).
#include "game/props/HintVolume.h"

class HelpSafeZona2 final : public HintVolume {
 public:
  HelpSafeZona2();
};
