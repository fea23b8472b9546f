/*
 * Registers the HUD component classes, each under a string equal to its class name, the form in
 * which scene data names a component's type.
 */
#include "game/ui/register_hud.h"

#include "engine/scene_io/Registry.h"
#include "game/ui/IcoBankaEnergy.h"
#include "game/ui/IcoCamera.h"
#include "game/ui/IcoDropDown.h"
#include "game/ui/IcoShoot.h"

namespace game {

void RegisterHud(engine::Registry& registry) {
  registry.Register<IcoDropDown>("IcoDropDown");
  registry.Register<IcoBankaEnergy>("IcoBankaEnergy");
  registry.Register<IcoCamera>("IcoCamera");
  registry.Register<IcoShoot>("IcoShoot");
}

}  // namespace game
