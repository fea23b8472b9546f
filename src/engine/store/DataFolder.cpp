#include "engine/store/DataFolder.h"

#include <cstdlib>

namespace engine {

namespace {
constexpr const char* kAppFolder = "tarnwick-hollow";
}

std::filesystem::path DefaultDataFolder() {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / kAppFolder;
  const char* home = std::getenv("HOME");
  std::filesystem::path base = (home != nullptr && home[0] != '\0') ? std::filesystem::path(home) : ".";
  return base / ".local" / "share" / kAppFolder;
}

}  // namespace engine
