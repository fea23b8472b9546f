/*
 * Gathers the per-folder registrations into one call, and the resets of the static records into
 * another. Registration must come before a scene file that names these classes is read.
 */
#include "game/register.h"

#include "game/persistence/SaveLoadG.h"
#include "game/enemies/HumanMa.h"
#include "game/enemies/HumanPa.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace game {

void RegisterAll(engine::Registry& registry) {
  RegisterState(registry);
  RegisterUi(registry);
  RegisterPersistence(registry);
  RegisterServices(registry);
  RegisterPlayer(registry);
  RegisterItems(registry);
  RegisterPuzzles(registry);
  RegisterBreakables(registry);
  RegisterClimb(registry);
  RegisterEnemies(registry);
  RegisterEscapes(registry);
  RegisterProps(registry);
  RegisterIntros(registry);
}

void ResetStatics() {
  // Each record adds its reset here as it lands.
  VariblesGlobal::Reset();
  // VariblesGlobal::Reset leaves the texts alone, so they need a reset of their own.
  VariblesGlobalText::Reset();
  SaveLoadG::Reset();
  HumanMa::Reset();
  HumanPa::Reset();
}

}  // namespace game
