#pragma once
// Where the game keeps what outlives a run. The command line may point elsewhere.
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/tarnwick-hollow, else ~/.local/share/tarnwick-hollow.
std::filesystem::path DefaultDataFolder();

}  // namespace engine
