/*
 * Owns an object's components and tells them when its effective activity changes. That activity
 * depends on every ancestor, so a change is passed down the tree, and enableNotified_ keeps each
 * OnEnable matched by one OnDisable.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {
  createdFrame_ = Engine::Exists() ? Engine::Get().frame() : 0;
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().active_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active || dead_) return;
  // Compared before and after, since under an inactive parent the flag changes but the effective
  // state does not, and no hooks are due.
  const bool wasActive = activeInHierarchy();
  active_ = active;
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && !constructing_) NotifyActivation(nowActive);
}

void GameObject::NotifyActivation(bool nowActive) {
  if (dead_) return;
  if (nowActive && !active_) return;  // an inactive child stays asleep under an active parent
  for (const auto& c : components_) {
    if (c->destroyed_ || !c->awake_) continue;
    if (nowActive && c->enabled_ && !c->enableNotified_) {
      c->enableNotified_ = true;
      c->OnEnable();
    } else if (!nowActive && c->enableNotified_) {
      c->enableNotified_ = false;
      c->OnDisable();
    }
  }
  // Copy: a hook may reparent or create children.
  const std::vector<Transform*> kids = transform_.children();
  for (Transform* child : kids) child->gameObject().NotifyActivation(nowActive);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c, std::string_view typeName) {
  c->owner_ = this;
  // Stored as a view, so the text must outlive the component.
  if (!typeName.empty()) c->typeName_ = typeName;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // During construction the hooks are left to FinishCreation.
  if (!constructing_) {
    raw->awake_ = true;
    raw->Awake();
    if (activeInHierarchy() && raw->enabled_ && !raw->destroyed_) {
      raw->enableNotified_ = true;
      raw->OnEnable();
    }
  }
  return raw;
}

void GameObject::RemoveComponent(Component* c) {
  if (!c || c->destroyed_) return;
  if (c->enableNotified_) {
    c->enableNotified_ = false;
    c->OnDisable();
  }
  // The component stays in components_, only flagged, so loops indexing that vector are not
  // shifted.
  c->destroyed_ = true;
  c->OnDestroy();
  if (Engine::Exists()) Engine::Get().StopRoutines(*c);
}

void GameObject::OnParentChanged() {}

}  // namespace engine
