#pragma once
// Turns the JSON of a scene or prefab file into objects. Object keys:
//   name, tag, active, position [x,y,z], rotation [x,y,z] (Euler degrees), scale [x,y,z],
//   prefab "path" (start from a resource, then override), components [{"type": "Class", "enabled": bool, field: value}],
//   where each entry overrides the prefab's first not yet overridden component of its class, or else adds one,
//   children [ ... ].
// References between objects are names, resolved after the whole file is built.
// Positions are bounded to ±10000 m, scales to ±10000, rotations to ±36000 degrees; one reader
// creates at most Resources::kMaxObjectsPerLoad objects.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene_io/FieldCodec.h"

namespace engine {

class GameObject;
class Component;
class Resources;
class Scene;
class Transform;

class SceneReader {
 public:
  SceneReader(Resources& resources, Scene& scene, std::string file);

  bool ReadScene(const nlohmann::json& doc, std::vector<GameObject*>& created);
  GameObject* ReadRoot(const nlohmann::json& doc, std::vector<GameObject*>& created);
  const std::string& error() const { return ctx_.error; }

 private:
  GameObject* ReadObject(const nlohmann::json& j, const std::string& path, Transform* parent,
                         std::vector<GameObject*>& created, int depth);
  bool ApplyObject(GameObject& o, const nlohmann::json& j, const std::string& path, std::vector<GameObject*>& created,
                   int depth);
  bool ApplyComponent(GameObject& o, const nlohmann::json& j, const std::string& path,
                      std::vector<Component*>& fromPrefab);
  bool ResolveRefs(const std::vector<GameObject*>& created);
  void Abandon(std::vector<GameObject*>& created);

  Resources& resources_;
  Scene& scene_;
  LoadContext ctx_;
  std::string loadFile_;  // the file this load started from; ctx_.file follows the prefabs
  int nesting_ = 0;  // objects being read inside one another right now
  int made_ = 0;     // objects this reader has created, prefabs' included
};

}  // namespace engine
