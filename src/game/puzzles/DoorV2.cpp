/*
 * Tests Lock at both press and release for taps, while a hunter's collision goes straight to
 * ToggleDoor.
 */
#include "game/puzzles/DoorV2.h"

#include "engine/core/Log.h"

void DoorV2::OnPointerDown() {
  engine::log::Line("Click");
  if (!Lock) TapComponent::OnPointerDown();
}

void DoorV2::Interact() {
  if (!Lock) ToggleDoor();
}

void DoorV2::OnCollisionEnter(engine::Collider& other) {
  if (IsHunter(other)) ToggleDoor();
}
