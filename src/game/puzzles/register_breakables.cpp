/*
 * Ties the breakable components to the class names used in scene files. The strings must match
 * those files exactly.
 */
#include "engine/scene_io/Registry.h"
#include "game/puzzles/ActionBochka.h"
#include "game/puzzles/ActionBox.h"
#include "game/puzzles/WallBreak.h"
#include "game/register.h"

namespace game {

void RegisterBreakables(engine::Registry& registry) {
  registry.Register<ActionBochka>("ActionBochka");
  registry.Register<ActionBox>("ActionBox");
  registry.Register<WallBreak>("WallBreak");
}

}  // namespace game
