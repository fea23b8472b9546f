/*
 * Registers the general UI components itself, then passes the same registry to RegisterMenus and
 * RegisterHud, so one call to RegisterUi covers all three groups.
 */
#include "engine/scene_io/Registry.h"
#include "game/register.h"
#include "game/ui/Destroy.h"
#include "game/ui/FPS.h"
#include "game/ui/PanelLoad2.h"
#include "game/ui/SceneLoader.h"
#include "game/ui/infoboxText.h"
#include "game/ui/register_menus.h"
#include "game/ui/register_hud.h"

namespace game {

void RegisterUi(engine::Registry& registry) {
  registry.Register<infoboxText>("infoboxText");
  registry.Register<SceneLoader>("SceneLoader");
  registry.Register<PanelLoad2>("PanelLoad2");
  registry.Register<FPS>("FPS");
  registry.Register<Destroy>("Destroy");
  RegisterMenus(registry);
  RegisterHud(registry);
}

}  // namespace game
