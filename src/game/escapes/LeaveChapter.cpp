#include "game/escapes/LeaveChapter.h"

#include "engine/core/Engine.h"
#include "game/escapes/PlayCompleteSound.h"
#include "game/persistence/SaveLoadG.h"
#include "game/state/VariblesGlobal.h"
#include "game/ui/ShowLoadingOverlay.h"

void LeaveChapter(int level, int& achievement, const std::string& ending) {
  achievement = 1;
  if (VariblesGlobal::Level < level) VariblesGlobal::Level = level;
  // Saved before anything of the ending happens: the escape counts even if the game dies during it.
  SaveLoadG::SaveData();
  ShowLoadingOverlay();
  PlayCompleteSound();
  engine::LoadScene(ending);
}
