/*
 * Holds the door shut to taps until RedCabel sets game2_OpenDoor to 1.
 */
#include "game/puzzles/DoorGame2.h"

#include "game/puzzles/PuzzleSound.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowMessage.h"

void DoorGame2::Start() {
  Door::Start();
  // Must follow Door::Start, which records the placed angle as the closed one; SetPose alone turns
  // the door without flipping Open or playing a sound.
  if (Open) SetPose(true);
}

void DoorGame2::OnPointerDown() {
  if (VariblesGlobal::game2_OpenDoor != 1) {
    ShowMessage(VariblesGlobalText::Text50);
    PlaySound("Sound/doorClose");
    return;
  }
  // Goes past Door::OnPointerDown, so Lock and the key are not consulted.
  TapComponent::OnPointerDown();
}
