/*
 * Binds item classes to the names the registry knows them by; the pick-ups go in through a
 * function of their own, the other four here.
 */
#include "engine/scene_io/Registry.h"
#include "game/items/BankaEnergy.h"
#include "game/items/Battery.h"
#include "game/items/Gvozi.h"
#include "game/items/PartPistol.h"
#include "game/items/PickUp.h"
#include "game/register.h"

namespace game {

void RegisterItems(engine::Registry& registry) {
  RegisterPickUps(registry);
  registry.Register<Gvozi>("Gvozi");
  registry.Register<PartPistol>("PartPistol");
  registry.Register<Battery>("Battery");
  registry.Register<BankaEnergy>("BankaEnergy");
}

}  // namespace game
