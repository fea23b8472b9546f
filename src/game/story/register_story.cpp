/*
 * Enters the components of the car, boat and bridge endings in the engine's registry, keyed by
 * class name.
 */
#include "engine/scene_io/Registry.h"
#include "game/register.h"
#include "game/story/CameraFinish.h"
#include "game/story/FinishUi.h"
#include "game/story/Game2Canoe.h"
#include "game/story/Game2FinishPromo.h"
#include "game/story/bmwx5.h"
#include "game/story/game2FinishTaxi.h"
#include "game/story/game2WalkFinish.h"
#include "game/story/trigger.h"

namespace game {

// Register takes types with and without a Describe of their own: game2FinishTaxi exposes Speed
// through one, while trigger and game2WalkFinish declare none and so offer no fields.
void RegisterEndings(engine::Registry& registry) {
  registry.Register<bmwx5>("bmwx5");
  registry.Register<trigger>("trigger");
  registry.Register<FinishUi>("FinishUi");
  registry.Register<CameraFinish>("CameraFinish");
  registry.Register<Game2Canoe>("Game2Canoe");
  registry.Register<game2WalkFinish>("game2WalkFinish");
  registry.Register<Game2FinishPromo>("Game2FinishPromo");
  registry.Register<game2FinishTaxi>("game2FinishTaxi");
}

}  // namespace game
