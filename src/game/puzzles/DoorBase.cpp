/*
 * Flips a door between two fixed angles. Interact leads to ToggleDoor, where CanToggle may refuse;
 * otherwise the state changes, SetPose turns the door, and Toggled runs last, with the new pose
 * already set.
 */
#include "game/puzzles/DoorBase.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/puzzles/PuzzleSound.h"

void DoorBase::Start() {
  TapComponent::Start();
  const engine::Vec3 e = transform().localEulerAngles();
  restAngle_ = axis_ == Axis::Y ? e.y : e.x;
}

// Works from the rest angle, not the current one, so repeated toggles add no error: rest 90 with
// Angle -80 gives 10 open and 90 closed.
void DoorBase::SetPose(bool open) {
  engine::Vec3 e = transform().localEulerAngles();
  const float angle = open ? restAngle_ + Angle : restAngle_;
  (axis_ == Axis::Y ? e.y : e.x) = angle;
  transform().SetLocalEulerAngles(e);
}

void DoorBase::ToggleDoor() {
  if (!CanToggle()) return;
  Open = !Open;
  SetPose(Open);
  Toggled(Open);
}

void DoorBase::PlayTypeSound() const {
  if (typeGO == "door") PlaySoundAt("Sound/SoundDoor2", transform().position());
  else PlaySound("Sound/doorOpen");
}

bool DoorBase::IsHunter(const engine::Collider& other) { return other.gameObject().tag == "Bot"; }
