/*
 * Enters the player's component classes in the engine's registry, each under a string equal to its
 * class name. The string is separate from the type, so renaming a class does not change its
 * registered name. MouseLook has no entry because it is not a component but a member of
 * FirstPersonController.
 */
#include "engine/scene_io/Registry.h"
#include "game/player/CameraHide.h"
#include "game/player/FirstPersonController.h"
#include "game/player/FirstPersonInput.h"
#include "game/player/FixedButton.h"
#include "game/player/FixedTouchField.h"
#include "game/player/IcoDown.h"
#include "game/player/MeHuman.h"
#include "game/player/MoveScript.h"
#include "game/player/ShowMe.h"
#include "game/player/Ventilyaciya.h"
#include "game/register.h"

namespace game {

void RegisterPlayer(engine::Registry& registry) {
  registry.Register<MeHuman>("MeHuman");
  registry.Register<FixedButton>("FixedButton");
  registry.Register<FixedTouchField>("FixedTouchField");
  registry.Register<FirstPersonInput>("FirstPersonInput");
  registry.Register<MoveScript>("MoveScript");
  registry.Register<IcoDown>("IcoDown");
  registry.Register<FirstPersonController>("FirstPersonController");
  registry.Register<CameraHide>("CameraHide");
  registry.Register<ShowMe>("ShowMe");
  registry.Register<Ventilyaciya>("Ventilyaciya");
}

}  // namespace game
