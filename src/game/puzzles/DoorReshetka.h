#pragma once
// DoorReshetka — the grate over a duct, opened once with the crowbar: it swings about its x axis, drops
// 0.62 m and loses its collider, so it cannot be tapped again and stays open and lowered.
//
// Editor keys:
//   "Open"   bool   false  starts open (the placed pose is kept: place it closed)
//   "Angle"  float  0      degrees turned about x when open
// Looks up: "FPSController".
// "Crowbar" must be in hand at the press and still at the release; a press within reach without it shows
// Text20. Plays "Sound/OpenMetal" at the grate. Hunters do not open it.
#include "engine/scene_io/Registry.h"
#include "game/puzzles/DoorBase.h"

class DoorReshetka : public DoorBase {
 public:
  static constexpr float kDrop = 0.62f;  // metres down (world height) when opened

  DoorReshetka() : DoorBase(Axis::X) {}

  void OnPointerDown() override;

  static void Describe(engine::ClassBuilder<DoorReshetka>& c) {
    c.Field("Open", &DoorReshetka::Open).Field("Angle", &DoorReshetka::Angle);
  }

 protected:
  void Interact() override;
  void Toggled(bool opened) override;
};
