/*
 * Swaps the broken ladder for a whole one, which Start finds and hides and Interact shows again.
 * Equipped adds the nails to the tool check of ToolTap.
 */
#include "game/puzzles/ladderBroken.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/escapes/PlayCompleteSound.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

ladderBroken::ladderBroken() : ToolTap(kReach, "Molotok", &VariblesGlobalText::Text44) {}

void ladderBroken::Start() {
  ToolTap::Start();
  repaired_ = engine::Find("ladderLong811u82");
  if (repaired_) repaired_->SetActive(false);
  else engine::log::Line(gameObject().name + ": no \"ladderLong811u82\" to put up when it is mended");
}

// One nail is enough. Interact does not look at the count again.
bool ladderBroken::Equipped() const { return ToolTap::Equipped() && VariblesGlobal::game2_Gvozdi > 0; }

void ladderBroken::Interact() {
  engine::GameObject* repaired = repaired_.get();
  if (!repaired) return;
  PlayCompleteSound();
  repaired->SetActive(true);
  engine::Destroy(&gameObject());
}
