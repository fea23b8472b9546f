#include "engine/scene_io/Registry.h"
#include "game/register.h"

namespace game {

void RegisterPersistence(engine::Registry& /*registry*/) {}

}  // namespace game
