#pragma once
// DoorSafe — a safe door broken open with the screwdriver: it turns about y and slides 1.34 m along world x
// together, and back again on closing, as often as the player likes.
//
// Editor keys:
//   "Lock"   bool   false  not read
//   "Open"   bool   false  starts open (the placed pose is kept: place it closed)
//   "Angle"  float  0      degrees turned about y when open
// Looks up: "FPSController".
// A press within reach without "Screwdriver" in hand shows Text12. Plays "Sound/safeclick" at the door.
// Hunters do not open it.
#include "engine/scene_io/Registry.h"
#include "game/puzzles/DoorBase.h"

class DoorSafe : public DoorBase {
 public:
  static constexpr float kSlide = 1.34f;  // metres along world +x when opened, -x when closed

  DoorSafe() : DoorBase(Axis::Y) {}

  void OnPointerDown() override;

  static void Describe(engine::ClassBuilder<DoorSafe>& c) {
    c.Field("Lock", &DoorSafe::Lock).Field("Open", &DoorSafe::Open).Field("Angle", &DoorSafe::Angle);
  }

 protected:
  void Toggled(bool opened) override;
};
