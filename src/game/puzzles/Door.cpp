#include "game/puzzles/Door.h"

#include "game/puzzles/PuzzleSound.h"
#include "game/state/VariblesGlobal.h"

void Door::OnPointerDown() {
  if (Lock) {
    if (VariblesGlobal::SelectObject != LockNameKey) {
      PlaySound("Sound/doorClose");  // the rattle is heard from anywhere
      return;
    }
    // The key turns on the press: a late release leaves the door shut, but unlocked.
    if (WithinReach()) Lock = false;
  }
  TapComponent::OnPointerDown();
}

void Door::HunterContact(const engine::Collider& other) {
  if (IsHunter(other) && !Open) ToggleDoor();
}
