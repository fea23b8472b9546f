/*
 * Swaps the nailed board for a loose one: Start hides the loose board and Interact shows it, both
 * through one stored reference.
 */
#include "game/puzzles/Wood.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/VariblesGlobalText.h"

Wood::Wood() : ToolTap(kReach, "Saw", &VariblesGlobalText::Text8) {}

void Wood::Start() {
  ToolTap::Start();
  // Taken while the board is still active, because Find passes over hidden objects.
  looseBoard_ = engine::Find("gm_wood");
  if (looseBoard_) looseBoard_->SetActive(false);
  else engine::log::Line(gameObject().name + ": no \"gm_wood\" to free with the saw");
}

void Wood::Interact() {
  engine::GameObject* board = looseBoard_.get();
  if (!board) return;
  board->SetActive(true);
  // Gone before anything else this frame can find or tap it.
  engine::Engine::Get().DestroyImmediate(&gameObject());
}
