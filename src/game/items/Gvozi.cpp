#include "game/items/Gvozi.h"

#include "engine/core/Engine.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowMessage.h"

void Gvozi::Interact() {
  ShowMessage(VariblesGlobalText::Text45);
  VariblesGlobal::game2_Gvozdi = 1;  // one bag is enough; a second leaves it at 1
  engine::Destroy(&gameObject());
}
