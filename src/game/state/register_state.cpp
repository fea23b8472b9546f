/*
 * Registers the state components under strings equal to their class names; renaming a class does
 * not change its string.
 */
#include "engine/scene_io/Registry.h"
#include "game/register.h"
#include "game/state/GameLoad.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace game {

void RegisterState(engine::Registry& registry) {
  registry.Register<VariblesGlobal>("VariblesGlobal");
  registry.Register<VariblesGlobalText>("VariblesGlobalText");
  registry.Register<GameLoad>("GameLoad");
}

}  // namespace game
