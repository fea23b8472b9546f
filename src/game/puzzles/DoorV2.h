#pragma once
// DoorV2 — a door that turns about its x axis (a hatch or a flap). Only hunters move a locked one.
//
// Editor keys:
//   "Lock"   bool   false  taps do nothing while set; nothing clears it
//   "Open"   bool   false  starts open (the placed pose is kept)
//   "Angle"  float  0      degrees turned about x when open
// Looks up: "FPSController". No sound.
// Every press writes "Click" to the log. A collider tagged "Bot" hitting it (a collision, not a trigger)
// toggles it either way, so a hunter bumping into it open shuts it.
#include "engine/scene_io/Registry.h"
#include "game/puzzles/DoorBase.h"

class DoorV2 : public DoorBase {
 public:
  DoorV2() : DoorBase(Axis::X) {}

  void OnPointerDown() override;
  void OnCollisionEnter(engine::Collider& other) override;

  static void Describe(engine::ClassBuilder<DoorV2>& c) {
    c.Field("Lock", &DoorV2::Lock).Field("Open", &DoorV2::Open).Field("Angle", &DoorV2::Angle);
  }

 protected:
  void Interact() override;
  void Toggled(bool) override {}
};
