#pragma once
// A box the axe breaks. Leaves "BoxEmu" and the crash "Sound/breakwood".
//
// Editor keys:
//   SoundKick  bool, default true: breaking it sends the old woman to the player.
// Looks up: "FPSController".
#include "game/puzzles/Breakable.h"

class ActionBox final : public Breakable {
 public:
  ActionBox();

  static void Describe(engine::ClassBuilder<ActionBox>& c) { DescribeSoundKick(c); }
};
