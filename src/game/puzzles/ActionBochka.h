#pragma once
// A barrel the axe breaks. Leaves "BochkaEmu" and the crash "Sound/breakwood".
//
// Editor keys:
//   SoundKick  bool, default true: breaking it sends the old woman to the player.
// Looks up: "FPSController".
#include "game/puzzles/Breakable.h"

class ActionBochka final : public Breakable {
 public:
  ActionBochka();

  static void Describe(engine::ClassBuilder<ActionBochka>& c) { DescribeSoundKick(c); }
};
