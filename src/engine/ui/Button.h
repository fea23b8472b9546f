#pragma once
// A clickable UI element. Its click calls a registered method, written "Class.Method" in the scene;
// the method runs on that class's component on `target`, or else on this object, its parents,
// or the first such component in the scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Button : public Component {
 public:
  std::string onClick;  // "Class.Method"
  ObjRef target;        // optional object carrying the class
  bool interactable = true;

  void Click();  // what a press and release on the button do
  bool HandlesUiPointer() const override { return true; }

  static void Describe(ClassBuilder<Button>& c) {
    c.Field("onClick", &Button::onClick).Field("target", &Button::target).Field("interactable", &Button::interactable);
  }
};

}  // namespace engine
