#include "engine/scene_io/Registry.h"
#include "game/enemies/CameraZone.h"
#include "game/enemies/DogGrandpa.h"
#include "game/enemies/DogMost.h"
#include "game/enemies/HumanMa.h"
#include "game/enemies/HumanPa.h"
#include "game/enemies/game2PaTrigger.h"
#include "game/register.h"

namespace game {

void RegisterEnemies(engine::Registry& registry) {
  registry.Register<HumanMa>("HumanMa");
  registry.Register<HumanPa>("HumanPa");
  registry.Register<Zone1>("Zone1");
  registry.Register<Zone2>("Zone2");
  registry.Register<DogGrandpa>("DogGrandpa");
  registry.Register<DogMost>("DogMost");
  registry.Register<game2PaTrigger>("game2PaTrigger");
  registry.Register<game2PaTrigger2>("game2PaTrigger2");
}

}  // namespace game
