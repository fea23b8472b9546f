#pragma once
// Scene and prefab files under the assets folder, read once and kept parsed.
//   scenes:    <assets>/scenes/<name>.json       {"objects": [ ... ]}
//   resources: <assets>/resources/<path>.json    one object: {"name": ..., "components": [...], "children": [...]}
//   build:     <assets>/scenes/build.json         {"scenes": ["main", "game", ...]} (order = build index)
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Scene;

class Resources {
 public:
  static constexpr std::size_t kMaxFileBytes = 16u << 20;  // bytes; our largest file is a few dozen KiB
  static constexpr int kMaxObjectsPerLoad = 20000;         // objects one scene load or one Instantiate may create

  explicit Resources(std::string assetsDir);

  const std::string& assetsDir() const { return assetsDir_; }
  bool Exists(std::string_view resourcePath) const;

  // Builds every object of the scene file into `scene`; created lists them parents first.
  // On an error nothing usable is left in `created` and `error` names the file and the JSON path.
  bool BuildScene(const std::string& name, Scene& scene, std::vector<GameObject*>& created, std::string* error);
  GameObject* InstantiatePrefab(std::string_view resourcePath, Scene& scene, std::vector<GameObject*>& created,
                                std::string* error);
  // Builds objects from JSON text (tests and tools); `file` names the source in errors.
  bool BuildFromText(const std::string& text, const std::string& file, Scene& scene,
                     std::vector<GameObject*>& created, std::string* error);

  std::vector<std::string> BuildSceneList();
  int BuildIndexOf(const std::string& sceneName);

  // The parsed file, cached; null with `error` set when it is missing or malformed.
  std::shared_ptr<const nlohmann::json> LoadJson(const std::string& relativePath, std::string* error);

 private:
  std::string assetsDir_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> cache_;
  std::vector<std::string> buildScenes_;
  bool buildRead_ = false;
};

// Resource paths are plain relative names: letters, digits, '_', '-', ' ', '.', '/' and no "..".
bool IsSafeResourcePath(std::string_view path);

}  // namespace engine
