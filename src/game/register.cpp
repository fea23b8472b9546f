#include "game/register.h"

#include "game/persistence/SaveLoadG.h"
#include "game/enemies/DogGrandpa.h"
#include "game/enemies/HumanMa.h"
#include "game/enemies/HumanPa.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/story/chapter1grandpa1grandpa.h"
#include "game/story/chapter1granny1granny.h"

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
  RegisterEndings(registry);
  RegisterBadEnd(registry);
}

void ResetStatics() {
  // Each record adds its reset here as it lands.
  VariblesGlobal::Reset();
  VariblesGlobalText::Reset();
  SaveLoadG::Reset();
  HumanMa::Reset();
  HumanPa::Reset();
  DogGrandpa::Reset();
  chapter1grandpa1grandpa::Reset();
  chapter1granny1granny::Reset();
}

}  // namespace game
