#include "engine/scene_io/Registry.h"
#include "game/escapes/ActionCar.h"
#include "game/register.h"

namespace game {

void RegisterEscapes(engine::Registry& registry) { registry.Register<ActionCar>("ActionCar"); }

}  // namespace game
