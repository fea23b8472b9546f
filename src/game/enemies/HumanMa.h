#pragma once
// The old woman. For now only her class-wide target: anything that makes noise in the house
// (a hiding place, a broken box or wall) writes where she should go, and she reads it when she hunts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class HumanMa : public engine::Component {
 public:
  // World position, metres, that the old woman heads for next; (0, 0, 0) in a fresh process.
  // Shared by every old woman and kept across scene loads, like the rest of the game's statics.
  static engine::Vec3 PositionGo;

  // Back to the fresh-process value (tests).
  static void Reset();
};
