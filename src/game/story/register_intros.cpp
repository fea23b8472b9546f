/*
 * Enters the four intro components in the engine's registry; each string key repeats the class
 * name and has to be kept in step by hand.
 */
#include "engine/scene_io/Registry.h"
#include "game/register.h"
#include "game/story/CameraFilm.h"
#include "game/story/CanvasBlack.h"
#include "game/story/PromoGame2.h"
#include "game/story/PromoStart.h"

namespace game {

void RegisterIntros(engine::Registry& registry) {
  registry.Register<PromoStart>("PromoStart");
  registry.Register<CanvasBlack>("CanvasBlack");
  registry.Register<PromoGame2>("PromoGame2");
  registry.Register<CameraFilm>("CameraFilm");
}

}  // namespace game
