#include "game/escapes/Game2FinishMost.h"

#include "engine/core/GameObject.h"
#include "game/escapes/LeaveChapter.h"
#include "game/state/VariblesGlobal.h"

void Game2FinishMost::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag != "Player") return;
  // Not saved: it only tells the ending which way the player left, so it may be set before the save.
  VariblesGlobal::game2_Final = 1;
  LeaveChapter(kLevel, VariblesGlobal::Achievement2, "final2");
}
