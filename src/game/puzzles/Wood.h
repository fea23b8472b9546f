#pragma once
// Wood — the board nailed in place. Sawn off with the saw ("Saw") in the hand, from as far as 8 m: the loose
// board "gm_wood" appears and this board is gone at once, in the same frame. No sound; the saw stays in the
// hand. A press without the saw says so.
//
// Editor keys: none.
// Looks up: "FPSController"; "gm_wood" (active in the scene file), hidden when this starts.
// Without the loose board the saw does nothing, so the board is never lost.
#include "engine/core/GameObject.h"
#include "game/puzzles/ToolTap.h"

class Wood : public ToolTap {
 public:
  static constexpr float kReach = 8.0f;  // metres, press and release

  Wood();

  void Start() override;

 protected:
  void Interact() override;

 private:
  engine::ObjRef looseBoard_;  // "gm_wood"
};
