#include "game/ui/ShowMessage.h"

#include "engine/core/Engine.h"
#include "game/state/VariblesGlobal.h"
#include "game/ui/InstantiateOnCanvas.h"

void ShowMessage(const std::string& sentence) {
  // The name test and the creation sit in one call, so two callers in a frame cannot both get a box.
  if (engine::Find("infobox")) return;
  VariblesGlobal::infoboxText = sentence;
  InstantiateOnCanvas("UI/infobox", "infobox");
}
