/*
 * Checks reach before the tool, so a player too far away gets no message about what is missing.
 */
#include "game/puzzles/ToolTap.h"

#include "game/state/VariblesGlobal.h"
#include "game/ui/ShowMessage.h"

bool ToolTap::Equipped() const { return VariblesGlobal::SelectObject == tool_; }

void ToolTap::OnPointerDown() {
  if (!WithinReach()) return;
  if (Equipped()) TapComponent::OnPointerDown();
  else ShowMessage(*sentence_);
}
