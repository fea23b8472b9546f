/*
 * Turns scene and prefab names into files under the assets folder, parses them and hands the JSON
 * to a SceneReader that builds the objects. Names from callers are checked before they become
 * paths, then LoadJson supplies the parsed document from its cache or from disk. Each build uses a
 * new SceneReader, so nesting and object counts start at zero for every load. The build list is
 * read on first use and gives scenes their index.
 */
#include "engine/scene_io/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/scene_io/SceneReader.h"

namespace engine {

using nlohmann::json;

bool IsSafeResourcePath(std::string_view path) {
  // The empty test must come first, since front() on an empty view is undefined. Two dots are
  // refused anywhere, so "a..b" fails as well as "../a".
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return false;
  for (char c : path) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == ' ' || c == '.' || c == '/';
    if (!ok) return false;
  }
  return true;
}

Resources::Resources(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

std::shared_ptr<const json> Resources::LoadJson(const std::string& relativePath, std::string* error) {
  // Only successful parses are cached, by relative path: a file that was missing or malformed is
  // tried again on the next call, while later edits to a loaded one go unseen.
  if (auto it = cache_.find(relativePath); it != cache_.end()) return it->second;
  const std::string file = assetsDir_ + "/" + relativePath;
  std::string text, why;
  if (!ReadRegularFile(file, kMaxFileBytes, text, &why)) {
    if (error) *error = file + ": " + (why == "no such file" ? "file not found" : "cannot be read: " + why);
    return nullptr;
  }
  // Exceptions are off, so bad text gives a discarded value; the last argument lets files carry
  // comments.
  auto parsed = std::make_shared<json>(json::parse(text, nullptr, false, true));
  if (parsed->is_discarded()) {
    // Parse again with exceptions only to get the position of the fault for the message.
    std::string why = "malformed JSON";
    try {
      json ignored = json::parse(text, nullptr, true, true);
      (void)ignored;
    } catch (const json::exception& e) {  // a number too large for a double is out_of_range, not parse_error
      why = e.what();
    }
    if (error) *error = file + ": " + why;
    return nullptr;
  }
  cache_.emplace(relativePath, parsed);
  return parsed;
}

bool Resources::Exists(std::string_view resourcePath) const {
  // True means only that the file is there; its JSON may still fail to load.
  if (!IsSafeResourcePath(resourcePath)) return false;
  return IsRegularFile(assetsDir_ + "/resources/" + std::string(resourcePath) + ".json");
}

bool Resources::BuildScene(const std::string& name, Scene& scene, std::vector<GameObject*>& created,
                           std::string* error) {
  // Prefab paths may have subfolders, scene names may not: "caves/deep" passes the first test and
  // is refused by the second.
  if (!IsSafeResourcePath(name) || name.find('/') != std::string::npos) {
    if (error) *error = "scene \"" + name + "\": not a scene name";
    return false;
  }
  const std::string rel = "scenes/" + name + ".json";
  auto doc = LoadJson(rel, error);
  if (!doc) return false;
  SceneReader reader(*this, scene, assetsDir_ + "/" + rel);
  if (!reader.ReadScene(*doc, created)) {
    if (error) *error = reader.error();
    return false;
  }
  return true;
}

bool Resources::BuildFromText(const std::string& text, const std::string& file, Scene& scene,
                              std::vector<GameObject*>& created, std::string* error) {
  json doc = json::parse(text, nullptr, false, true);
  if (doc.is_discarded()) {
    if (error) *error = file + ": malformed JSON";
    return false;
  }
  SceneReader reader(*this, scene, file);
  // An "objects" key marks a whole scene; anything else is read as one root object, and a
  // non-object such as a list fails there with an error.
  const bool ok = doc.contains("objects") ? reader.ReadScene(doc, created) : reader.ReadRoot(doc, created) != nullptr;
  if (!ok && error) *error = reader.error();
  return ok;
}

GameObject* Resources::InstantiatePrefab(std::string_view resourcePath, Scene& scene,
                                         std::vector<GameObject*>& created, std::string* error) {
  if (!IsSafeResourcePath(resourcePath)) {
    if (error) *error = "Instantiate: not a resource path: \"" + std::string(resourcePath) + "\"";
    return nullptr;
  }
  const std::string rel = "resources/" + std::string(resourcePath) + ".json";
  auto doc = LoadJson(rel, error);
  if (!doc) return nullptr;
  SceneReader reader(*this, scene, assetsDir_ + "/" + rel);
  GameObject* root = reader.ReadRoot(*doc, created);
  if (!root && error) *error = reader.error();
  return root;
}

std::vector<std::string> Resources::BuildSceneList() {
  if (buildRead_) return buildScenes_;
  // Set before loading, so a missing or malformed list stays empty for this object's lifetime and
  // is not read again.
  buildRead_ = true;
  std::string error;
  auto doc = LoadJson("scenes/build.json", &error);
  if (!doc) return buildScenes_;
  const auto it = doc->find("scenes");
  if (it == doc->end() || !it->is_array()) {
    log::Line(assetsDir_ + "/scenes/build.json: /scenes: expected a list of scene names");
    return buildScenes_;
  }
  for (const auto& s : *it) {
    // Entries that are not strings take no index: ["main", 5, "game"] puts "game" at 1.
    if (s.is_string()) buildScenes_.push_back(s.get<std::string>());
  }
  return buildScenes_;
}

// A name listed twice gives its first index; an unlisted one gives -1.
int Resources::BuildIndexOf(const std::string& sceneName) {
  const auto list = BuildSceneList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == sceneName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
