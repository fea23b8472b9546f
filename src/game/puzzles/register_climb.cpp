/*
 * Ties the ladders, the boards, the climb camera's component and the big meat to their scene-file
 * names. Each string is looked up as data, so renaming a class must leave its string alone.
 */
#include "engine/scene_io/Registry.h"
#include "game/puzzles/ActionWood.h"
#include "game/puzzles/CameraLadderDefaultPos.h"
#include "game/puzzles/Wood.h"
#include "game/puzzles/ladder.h"
#include "game/puzzles/ladderBroken.h"
#include "game/puzzles/meatbig.h"
#include "game/register.h"

namespace game {

void RegisterClimb(engine::Registry& registry) {
  registry.Register<ladder>("ladder");
  registry.Register<ladderBroken>("ladderBroken");
  registry.Register<CameraLadderDefaultPos>("CameraLadderDefaultPos");
  registry.Register<Wood>("Wood");
  registry.Register<ActionWood>("ActionWood");
  registry.Register<meatbig>("meatbig");
}

}  // namespace game
