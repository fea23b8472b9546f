/*
 * Registers the enemy components under the class names scene files use; a changed string would no
 * longer match those files.
 */
#include "engine/scene_io/Registry.h"
#include "game/enemies/CameraZone.h"
#include "game/enemies/HumanMa.h"
#include "game/enemies/HumanPa.h"
#include "game/register.h"

namespace game {

void RegisterEnemies(engine::Registry& registry) {
  registry.Register<HumanMa>("HumanMa");
  registry.Register<HumanPa>("HumanPa");
  registry.Register<Zone1>("Zone1");
  registry.Register<Zone2>("Zone2");
}

}  // namespace game
