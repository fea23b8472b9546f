#pragma once
// Door — a hinged door turning about its vertical axis, optionally locked by a key item.
//
// Editor keys:
//   "Lock"         bool    false  locked; the first press within reach with LockNameKey in hand unlocks it for good
//   "LockNameKey"  string  ""     selected-object name of the key ("KeyRed", "KeyGreen", "KeyDark")
//   "Open"         bool    false  starts open (the placed pose is kept: place it closed)
//   "Angle"        float   0      degrees turned about y when open
//   "typeGO"       string  ""     "door": "Sound/SoundDoor2" at the door; anything else: "Sound/doorOpen"
// Looks up: "FPSController".
// A locked press without the key plays "Sound/doorClose" at any distance. A collider tagged "Bot" entering
// its trigger volume or hitting it opens a closed door, locked or not.
#include "engine/scene_io/Registry.h"
#include "game/puzzles/DoorBase.h"

class Door : public DoorBase {
 public:
  Door() : DoorBase(Axis::Y) {}

  void OnPointerDown() override;
  void OnTriggerEnter(engine::Collider& other) override { HunterContact(other); }
  void OnCollisionEnter(engine::Collider& other) override { HunterContact(other); }

  static void Describe(engine::ClassBuilder<Door>& c) {
    c.Field("Lock", &Door::Lock)
        .Field("LockNameKey", &Door::LockNameKey)
        .Field("Open", &Door::Open)
        .Field("Angle", &Door::Angle)
        .Field("typeGO", &Door::typeGO);
  }

 protected:
  void Toggled(bool) override { PlayTypeSound(); }
  // A hunter walks through closed doors, the player's lock notwithstanding; an open one it leaves alone.
  void HunterContact(const engine::Collider& other);
};
