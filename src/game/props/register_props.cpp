/*
 * Fills the engine's component registry with the prop classes, pairing each type with a text key.
 */
#include "engine/scene_io/Registry.h"
#include "game/props/HelpCar.h"
#include "game/props/HelpDiraPol.h"
#include "game/props/HelpSafeZona.h"
#include "game/props/HelpSafeZona2.h"
#include "game/props/HelpShkaff.h"
#include "game/props/LightChange.h"
#include "game/props/NoRender.h"
#include "game/props/Pictures.h"
#include "game/props/RadioAchiv.h"
#include "game/props/RotateFlareHolder.h"
#include "game/register.h"

namespace game {

// The type and its key are separate arguments that the compiler never compares, so renaming a
// class leaves the old key in place until the string is changed too.
void RegisterProps(engine::Registry& registry) {
  registry.Register<HelpCar>("HelpCar");
  registry.Register<HelpDiraPol>("HelpDiraPol");
  registry.Register<HelpSafeZona>("HelpSafeZona");
  registry.Register<HelpSafeZona2>("HelpSafeZona2");
  registry.Register<HelpShkaff>("HelpShkaff");
  registry.Register<RadioAchiv>("RadioAchiv");
  registry.Register<LightChange>("LightChange");
  registry.Register<RotateFlareHolder>("RotateFlareHolder");
  registry.Register<Pictures>("Pictures");
  registry.Register<NoRender>("NoRender");
}

}  // namespace game
