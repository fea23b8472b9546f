/*
 * Opens a grate with the crowbar, which is checked at the press and again in Interact. DoorBase
 * turns the grate first, then Toggled lowers it and switches off its colliders.
 */
#include "game/puzzles/DoorReshetka.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/puzzles/PuzzleSound.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowMessage.h"

namespace {
constexpr const char* kCrowbar = "Crowbar";
}

void DoorReshetka::OnPointerDown() {
  // Reach comes before the tool, so a press from afar shows no message.
  if (!WithinReach()) return;
  if (VariblesGlobal::SelectObject == kCrowbar) TapComponent::OnPointerDown();
  else ShowMessage(VariblesGlobalText::Text20);
}

void DoorReshetka::Interact() {
  // Swapping the crowbar for something else between press and release spoils the tap.
  if (VariblesGlobal::SelectObject == kCrowbar) ToggleDoor();
}

void DoorReshetka::Toggled(bool opened) {
  if (opened) {
    transform().Translate({0.0f, -kDrop, 0.0f});
    // The cast picks out colliders of whatever shape, and the loop goes on after the first, since
    // one left enabled could still be tapped.
    for (const auto& c : gameObject().components()) {
      if (auto* collider = dynamic_cast<engine::Collider*>(c.get())) collider->SetEnabled(false);
    }
  }
  PlaySoundAt("Sound/OpenMetal", transform().position());
}
