#include "engine/scene_io/Registry.h"
#include "game/register.h"

namespace game {

void RegisterItems(engine::Registry& /*registry*/) {}

}  // namespace game
