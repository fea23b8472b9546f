/*
 * Registers the escape components, each under a string equal to its class name; if a class is
 * renamed, scene files still need the old string.
 */
#include "engine/scene_io/Registry.h"
#include "game/escapes/ActionCar.h"
#include "game/escapes/Game2FinishMost.h"
#include "game/escapes/canoe.h"
#include "game/escapes/game2MostDeathTtrigger.h"
#include "game/register.h"

namespace game {

void RegisterEscapes(engine::Registry& registry) {
  registry.Register<ActionCar>("ActionCar");
  registry.Register<canoe>("canoe");
  registry.Register<Game2FinishMost>("Game2FinishMost");
  registry.Register<game2MostDeathTtrigger>("game2MostDeathTtrigger");
}

}  // namespace game
