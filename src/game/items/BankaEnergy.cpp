/*
 * Counts the drink, updates the HUD and removes the can from the scene.
 */
#include "game/items/BankaEnergy.h"

#include "engine/core/Engine.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/InstantiateOnCanvas.h"
#include "game/ui/ShowCount.h"
#include "game/ui/ShowMessage.h"

void BankaEnergy::Interact() {
  // Raised before anything else, because both the text below and a newly created button show this
  // value.
  ++VariblesGlobal::BankaEnergy;
  ShowCount("TextBankaEnergy", VariblesGlobal::BankaEnergy);
  ShowMessage(VariblesGlobalText::Text57);
  // A new button writes the count itself when it starts.
  if (!engine::Find("IcoBankaEnergy")) InstantiateOnCanvas("UI/IcoBankaEnergy", "IcoBankaEnergy");
  engine::Destroy(&gameObject());
}
