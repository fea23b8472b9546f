/*
 * Makes the save component known to the registry under its class name.
 */
#include "engine/scene_io/Registry.h"
#include "game/persistence/SaveLoadG.h"
#include "game/register.h"

namespace game {

void RegisterPersistence(engine::Registry& registry) { registry.Register<SaveLoadG>("SaveLoadG"); }

}  // namespace game
