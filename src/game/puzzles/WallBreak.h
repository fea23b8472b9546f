#pragma once
// A cracked wall the hammer breaks. Leaves "WallEmu" and the crash "Sound/wallBreak"; a wall coming
// down is always heard, so it always sends the old woman to the player.
//
// Editor keys: none.
// Looks up: "FPSController".
#include "game/puzzles/Breakable.h"

class WallBreak final : public Breakable {
 public:
  WallBreak();
};
