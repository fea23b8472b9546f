#pragma once
// A vent duct too low to stand in. While the player is inside, the crouch and stand buttons go
// (the hand manager hides them on tCanvasUpDown), so nobody stands up into the duct's ceiling.
// The trigger volume must cover the whole low part of the duct.
//
// Editor keys: none.
//
// Looks up nothing by name; reacts to colliders tagged "Player" entering and leaving its trigger.
#include "engine/core/Component.h"

class Ventilyaciya : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
