#pragma once
// Every game component class, registered by name for the scene files.
namespace engine {
class Registry;
}

namespace game {

void RegisterAll(engine::Registry& registry);

// Puts every static record of the game back to its start values, as in a new process (tests).
void ResetStatics();

// One per concern folder, each in that folder's register_*.cpp.
void RegisterState(engine::Registry& registry);
void RegisterUi(engine::Registry& registry);
void RegisterPersistence(engine::Registry& registry);
void RegisterServices(engine::Registry& registry);
void RegisterPlayer(engine::Registry& registry);
void RegisterItems(engine::Registry& registry);
void RegisterPuzzles(engine::Registry& registry);
void RegisterBreakables(engine::Registry& registry);  // puzzles/register_breakables.cpp
void RegisterClimb(engine::Registry& registry);       // puzzles/register_climb.cpp: ladders, board, big meat
void RegisterEnemies(engine::Registry& registry);
void RegisterEscapes(engine::Registry& registry);
void RegisterProps(engine::Registry& registry);
void RegisterIntros(engine::Registry& registry);     // story/register_intros.cpp: the chapter intros

}  // namespace game
