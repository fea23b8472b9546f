#include "game/escapes/canoe.h"

#include "game/escapes/LeaveChapter.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowMessage.h"

void canoe::OnPointerDown() {
  if (!WithinReach()) return;
  if (VariblesGlobal::SelectObject == kPaddle) {
    TapComponent::OnPointerDown();
    return;
  }
  // Said on the press, so the player learns it even without lifting the finger.
  ShowMessage(VariblesGlobalText::Text46);
}

void canoe::Interact() {
  // Not saved: it only tells the ending which way the player left, so it may be set before the save.
  VariblesGlobal::game2_Final = 0;
  LeaveChapter(kLevel, VariblesGlobal::Achievement3, "final2");
}
