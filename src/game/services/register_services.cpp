#include "engine/scene_io/Registry.h"
#include "game/register.h"

namespace game {

void RegisterServices(engine::Registry& /*registry*/) {}

}  // namespace game
