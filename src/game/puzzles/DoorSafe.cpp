/*
 * Asks for the screwdriver at the press only, then adds a sideways slide to the turn DoorBase
 * makes.
 */
#include "game/puzzles/DoorSafe.h"

#include "game/puzzles/PuzzleSound.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowMessage.h"

void DoorSafe::OnPointerDown() {
  if (!WithinReach()) return;
  if (VariblesGlobal::SelectObject == "Screwdriver") TapComponent::OnPointerDown();
  else ShowMessage(VariblesGlobalText::Text12);
}

void DoorSafe::Toggled(bool opened) {
  // The move is relative, and ToggleDoor alternates the flag, so a slide from x = 2 to 3.34 is
  // undone by the next toggle.
  transform().Translate({opened ? kSlide : -kSlide, 0.0f, 0.0f});
  PlaySoundAt("Sound/safeclick", transform().position());
}
