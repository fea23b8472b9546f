#pragma once
// ladderBroken — the broken ladder. A tap with the hammer ("Molotok") in the hand and the nails collected
// (VariblesGlobal::game2_Gvozdi above 0) mends it: the completion chime, the whole ladder "ladderLong811u82"
// shown, the broken one gone. A press without both says so. The hammer stays in the hand and the nails
// are not used up.
//
// Editor keys: none.
// Looks up: "FPSController"; "ladderLong811u82" (active in the scene file), hidden when this starts.
// Without the whole ladder a repair does nothing, so the way up is never lost.
#include "engine/core/GameObject.h"
#include "game/puzzles/ToolTap.h"

class ladderBroken : public ToolTap {
 public:
  static constexpr float kReach = 5.0f;  // metres, press and release

  ladderBroken();

  void Start() override;

 protected:
  bool Equipped() const override;
  void Interact() override;

 private:
  engine::ObjRef repaired_;  // "ladderLong811u82"
};
