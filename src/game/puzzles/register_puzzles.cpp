/*
 * Ties the doors, the code lock, the bolts, the cable and the workbench to their scene-file names.
 */
#include "engine/scene_io/Registry.h"
#include "game/puzzles/CODE.h"
#include "game/puzzles/Door.h"
#include "game/puzzles/DoorCode.h"
#include "game/puzzles/DoorGame2.h"
#include "game/puzzles/DoorReshetka.h"
#include "game/puzzles/DoorSafe.h"
#include "game/puzzles/DoorV2.h"
#include "game/puzzles/RedCabel.h"
#include "game/puzzles/screwObject.h"
#include "game/puzzles/warbench.h"
#include "game/register.h"

namespace game {

void RegisterPuzzles(engine::Registry& registry) {
  registry.Register<Door>("Door");
  registry.Register<DoorGame2>("DoorGame2");
  registry.Register<DoorCode>("DoorCode");
  registry.Register<DoorReshetka>("DoorReshetka");
  registry.Register<DoorSafe>("DoorSafe");
  registry.Register<DoorV2>("DoorV2");
  registry.Register<CODE>("CODE");
  // Adds four names, "screwObject" to "screwObject4", from the group table in screwObject.cpp, so
  // a new bolt group needs no line here.
  RegisterScrewObjects(registry);
  registry.Register<RedCabel>("RedCabel");
  registry.Register<warbench>("warbench");
}

}  // namespace game
