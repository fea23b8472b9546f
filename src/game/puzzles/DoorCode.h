#pragma once
// DoorCode — the door behind the keypad. Until the code is typed taps do nothing at all: no sound, no word.
//
// Editor keys:
//   "Lock"         bool    false  not read (the keypad is its lock)
//   "LockNameKey"  string  ""     not read
//   "Open"         bool    false  starts open (the placed pose is kept: place it closed)
//   "Angle"        float   0      degrees turned about y when open
// Looks up: "FPSController". Reads VariblesGlobal::CODEnumberGenerateOpen ("OPEN" once the code is typed).
// Plays "Sound/SoundDoor2" at the door on every toggle. Hunters do not open it.
#include "engine/scene_io/Registry.h"
#include "game/puzzles/DoorBase.h"

class DoorCode : public DoorBase {
 public:
  DoorCode() : DoorBase(Axis::Y) {}

  static void Describe(engine::ClassBuilder<DoorCode>& c) {
    c.Field("Lock", &DoorCode::Lock)
        .Field("LockNameKey", &DoorCode::LockNameKey)
        .Field("Open", &DoorCode::Open)
        .Field("Angle", &DoorCode::Angle);
  }

 protected:
  bool CanToggle() const override;
  void Toggled(bool opened) override;
};
