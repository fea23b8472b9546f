#include "engine/scene_io/Registry.h"
#include "game/register.h"

namespace game {

void RegisterPuzzles(engine::Registry& /*registry*/) {}

}  // namespace game
