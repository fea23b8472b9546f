#pragma once
// DoorGame2 — a door of the second chapter kept shut by power until the red cable there is cut.
//
// Editor keys:
//   "Lock"         bool    false  not read (the power is its only lock)
//   "LockNameKey"  string  ""     not read
//   "Open"         bool    false  starts open: turned to the open pose when it starts
//   "Angle"        float   0      degrees turned about y when open
//   "typeGO"       string  ""     "door": "Sound/SoundDoor2" at the door; anything else: "Sound/doorOpen"
// Looks up: "FPSController". Reads VariblesGlobal::game2_OpenDoor.
// While the power is on every press shows Text50 and plays "Sound/doorClose", at any distance.
// Hunters ("Bot") open it as they open a Door, power or not.
#include "game/puzzles/Door.h"

class DoorGame2 : public Door {
 public:
  void Start() override;
  void OnPointerDown() override;

  static void Describe(engine::ClassBuilder<DoorGame2>& c) {
    c.Field("Lock", &DoorGame2::Lock)
        .Field("LockNameKey", &DoorGame2::LockNameKey)
        .Field("Open", &DoorGame2::Open)
        .Field("Angle", &DoorGame2::Angle)
        .Field("typeGO", &DoorGame2::typeGO);
  }
};
