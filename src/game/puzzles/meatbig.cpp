#include "game/puzzles/meatbig.h"

#include "engine/core/Engine.h"
#include "game/puzzles/PuzzleSound.h"
#include "game/state/VariblesGlobalText.h"

meatbig::meatbig() : ToolTap(kReach, "Knife", &VariblesGlobalText::Text49) {}

void meatbig::Interact() {
  PlaySound("Sound/SoundPut");
  engine::GameObject* piece = engine::Find("gm_meat");
  if (!piece) return;  // in the hand: hidden, and the hand keeps it
  piece->transform().SetPosition(transform().position() - engine::Vec3(0.0f, kDrop, 0.0f));
}
