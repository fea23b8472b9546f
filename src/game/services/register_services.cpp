/*
 * Ties the ad buttons, the connection check and its retry button to the class names that scene
 * files use for them.
 */
#include "engine/scene_io/Registry.h"
#include "game/register.h"
#include "game/services/CheckNet.h"
#include "game/services/RetryButton.h"
#include "game/services/ads.h"
#include "game/services/ads1.h"

namespace game {

void RegisterServices(engine::Registry& registry) {
  registry.Register<ads>("ads");
  registry.Register<ads1>("ads1");
  registry.Register<CheckNet>("CheckNet");
  registry.Register<RetryButton>("RetryButton");
}

}  // namespace game
