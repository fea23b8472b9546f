#include "engine/scene_io/Registry.h"
#include "game/register.h"

namespace game {

void RegisterState(engine::Registry& /*registry*/) {}

}  // namespace game
