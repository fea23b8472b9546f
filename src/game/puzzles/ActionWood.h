#pragma once
// ActionWood — the hole in the floor. Tapped with the board ("Wood") in the hand from within 3 m, it takes
// the board (the hand is emptied) and shows the laid board "set_wood" over it; the hole's own mesh goes,
// its collider stays. Every press writes "CLICK" to the log; the hole never says anything (a hint volume
// near it does).
//
// Editor keys: none.
// Looks up: "FPSController"; "set_wood" (active in the scene file), hidden when this starts.
// Without the laid board the hole keeps the board in the hand.
#include "engine/core/GameObject.h"
#include "game/items/TapComponent.h"

class ActionWood : public TapComponent {
 public:
  static constexpr float kReach = 3.0f;  // metres, press and release

  ActionWood() : TapComponent(kReach) {}

  void Start() override;
  void OnPointerDown() override;

 protected:
  void Interact() override;

 private:
  engine::ObjRef laidBoard_;  // "set_wood"
};
