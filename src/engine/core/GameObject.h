#pragma once
// A scene object: name, tag, active flag, transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  std::string resourcePath;  // the prefab it was made from, empty for scene objects

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Destroyed objects read as gone at once; a pending destroy is still found until the frame ends.
  bool destroyed() const { return dead_; }
  bool destroyPending() const { return pendingDestroy_; }

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  Component* AddComponent(std::unique_ptr<Component> c, std::string_view typeName = {});

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const;  // this object first, then children depth first (any activity)
  template <class T>
  T* GetComponentInParent() const;    // this object, then its parents

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void RemoveComponent(Component* c);  // the component stops at once; its memory goes with the object

  Scene* scene() const { return scene_; }
  long long createdFrame() const { return createdFrame_; }

  // Engine side.
  void OnParentChanged();
  void NotifyActivation(bool nowActive);  // OnEnable/OnDisable for this object and its active children

 private:
  friend class Scene;
  friend class Engine;
  friend class SceneReader;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  bool active_ = true;
  bool dead_ = false;
  bool pendingDestroy_ = false;
  bool constructing_ = false;  // inside creation: hooks wait until the whole tree exists
  long long createdFrame_ = 0;
};

template <class T>
T* GameObject::GetComponentInChildren() const {
  if (T* t = GetComponent<T>()) return t;
  for (Transform* c : transform_.children()) {
    if (T* t = c->gameObject().GetComponentInChildren<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  }
  return nullptr;
}

// A handle to an object that reads empty once the object is destroyed. Keep these across frames,
// never raw pointers.
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(GameObject* o) : ref_(o ? o->weak_from_this() : std::weak_ptr<GameObject>{}) {}  // NOLINT
  GameObject* get() const {
    auto p = ref_.lock();
    return p && !p->destroyed() ? p.get() : nullptr;
  }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjRef& o) const { return get() == o.get(); }

 private:
  std::weak_ptr<GameObject> ref_;
};

// A handle to a component, empty once its object is destroyed or the component removed.
template <class T>
class CompRef {
 public:
  CompRef() = default;
  CompRef(T* c) : obj_(c ? &c->gameObject() : nullptr), ptr_(c) {}  // NOLINT
  // Components are freed only with their object, so a live object keeps ptr_ valid.
  T* get() const { return obj_.get() && ptr_ && !ptr_->removed() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  ObjRef obj_;
  T* ptr_ = nullptr;
};

}  // namespace engine
