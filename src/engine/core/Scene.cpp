/*
 * Keeps a scene's objects in a shared-owning list and looks them up by linear scan, so the
 * earliest match in list order wins. Taking an object out only empties its slot; Compact later
 * closes the gaps, which is why each search tests for null first.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o && !o->destroyed() && o->name == name && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindAny(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o && !o->destroyed() && o->name == name) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o && !o->destroyed() && o->tag == tag && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

// Appends to out without clearing it, so results from several tags can be gathered in one vector.
void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (const auto& o : objects_) {
    if (o && !o->destroyed() && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
  }
}

void Scene::Adopt(std::shared_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

std::shared_ptr<GameObject> Scene::Release(GameObject* object) {
  for (auto& slot : objects_) {
    // Moving from a shared_ptr leaves it null, so the list keeps its size and a loop over it by
    // index stays valid.
    if (slot.get() == object) return std::move(slot);  // the empty slot goes at the next Compact
  }
  return nullptr;
}

void Scene::Compact() {
  // remove_if keeps the survivors in order.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o || o->destroyed(); }),
                 objects_.end());
}

}  // namespace engine
