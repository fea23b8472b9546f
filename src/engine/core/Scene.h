#pragma once
// The objects of one loaded scene, in creation order (a scene file's objects depth first).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  // Finds only objects active in hierarchy that are not destroyed.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  // Any activity; for editor references and tools.
  GameObject* FindAny(std::string_view name) const;

  // Objects in creation order; destroyed slots are null until the end of the frame.
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  void Adopt(std::shared_ptr<GameObject> object);
  std::shared_ptr<GameObject> Release(GameObject* object);  // takes it out, keeping the others' order
  void Compact();

 private:
  std::string name_;
  int buildIndex_;
  std::vector<std::shared_ptr<GameObject>> objects_;
};

}  // namespace engine
