/*
 * Counts the part, shows a message at certain counts and removes the object.
 */
#include "game/items/PartPistol.h"

#include "engine/core/Engine.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowMessage.h"

void PartPistol::Interact() {
  const int before = VariblesGlobal::PartPistol;
  VariblesGlobal::PartPistol = before + 1;
  // Going from 0 to 1 shows Text9, from 1 to 2 Text10; later parts say nothing.
  if (before == 0) ShowMessage(VariblesGlobalText::Text9);
  if (VariblesGlobal::PartPistol == 2) ShowMessage(VariblesGlobalText::Text10);
  engine::Destroy(&gameObject());
}
