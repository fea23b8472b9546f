/*
 * Registers the component classes of the menus, screens and panels with the registry it is given.
 * It creates no components itself.
 */
#include "game/ui/register_menus.h"

#include "engine/scene_io/Registry.h"
#include "game/ui/ChangeLanguage.h"
#include "game/ui/IcoSetup.h"
#include "game/ui/PanelAchievements.h"
#include "game/ui/PanelDeath.h"
#include "game/ui/PanelSafeZone.h"
#include "game/ui/PanelSetup.h"
#include "game/ui/StartUiMain.h"
#include "game/ui/UI_policy.h"
#include "game/ui/pregame.h"
#include "game/ui/selectchapter.h"

namespace game {

void RegisterMenus(engine::Registry& registry) {
  // The template argument picks the class and the string is its key in scene data, so renaming the
  // class alone leaves scenes working, while changing the string alone breaks the link to them.
  registry.Register<StartUiMain>("StartUiMain");
  registry.Register<ChangeLanguage>("ChangeLanguage");
  registry.Register<pregame>("pregame");
  registry.Register<selectchapter>("selectchapter");
  registry.Register<PanelSetup>("PanelSetup");
  registry.Register<IcoSetup>("IcoSetup");
  registry.Register<PanelDeath>("PanelDeath");
  registry.Register<PanelSafeZone>("PanelSafeZone");
  registry.Register<PanelAchievements>("PanelAchievements");
  registry.Register<UI_policy>("UI_policy");
}

}  // namespace game
