#pragma once
// A scratch assets folder for a test's own scenes beside the game's prefabs (and, when asked, its sound
// recipes). The game's folders are linked, not copied, so removing the scratch folder leaves them alone.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace testing_support {

struct SceneFile {
  std::string name;  // scene name, also the file name under scenes/
  std::string json;  // the scene file's text
};

// Writes `dir`/scenes: build.json listing `scenes` in order and one file each; links the game's resources/
// (and sounds.json with `withSounds`).
inline void WriteSceneAssets(const std::filesystem::path& dir, const std::vector<SceneFile>& scenes,
                             bool withSounds = false) {
  namespace fs = std::filesystem;
  fs::create_directories(dir / "scenes");
  std::string build = R"({"scenes":[)";
  for (size_t i = 0; i < scenes.size(); ++i) {
    build += (i ? ",\"" : "\"") + scenes[i].name + "\"";
    std::ofstream(dir / "scenes" / (scenes[i].name + ".json")) << scenes[i].json;
  }
  std::ofstream(dir / "scenes" / "build.json") << build << "]}";
  const fs::path game = TARNWICK_ASSETS_DIR;
  std::error_code ec;
  fs::create_directory_symlink(game / "resources", dir / "resources", ec);
  if (withSounds) fs::create_symlink(game / "sounds.json", dir / "sounds.json", ec);
}

}  // namespace testing_support
