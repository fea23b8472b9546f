#pragma once
// Base of every behaviour. The engine calls the hooks; a component overrides only what it needs.
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct PointerEvent;
class Gui;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  std::string_view typeName() const { return typeName_; }
  bool removed() const { return destroyed_; }

  // Runs the routine now up to its first wait; it then resumes once per frame after the updates,
  // until it ends or this component's object is destroyed.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // Lifecycle, in the order the engine calls them.
  virtual void Awake() {}      // once, right after creation with the fields set
  virtual void OnEnable() {}   // on creation when active, and on every re-activation
  virtual void Start() {}      // once, before the first Update
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnGUI(Gui&) {}  // immediate-mode UI pass
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // A press on this object's collider, and the release that follows it (wherever the pointer is).
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  // Pointer events on this UI element. A press goes to the nearest object, from the element hit
  // upwards, with a component that says it handles them.
  virtual bool HandlesUiPointer() const { return false; }
  virtual void OnUiPointerDown(const PointerEvent&) {}
  virtual void OnUiPointerUp(const PointerEvent&) {}
  virtual void OnUiDrag(const PointerEvent&) {}

  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  GameObject* owner_ = nullptr;
  std::string_view typeName_;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enableNotified_ = false;  // OnEnable delivered and not yet matched by OnDisable
};

}  // namespace engine
