#pragma once
// A clickable UI element. Its click calls a registered method, written "Class.Method" in the scene,
// or "Class.Method(ARG)" for a method taking one int, float or string (MethodBinding.h); a binding
// that names no such method or whose argument does not fit is an error when the file loads.
// The method runs on that class's component on `target`, or else on this object, its parents,
// or the first such component in the scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Button : public Component {
 public:
  std::string onClick;  // "Class.Method" or "Class.Method(ARG)"; empty does nothing
  ObjRef target;        // optional object carrying the class
  bool interactable = true;

  void Click();  // what a press and release on the button do
  bool HandlesUiPointer() const override { return true; }

  static void Describe(ClassBuilder<Button>& c) {
    c.Field("onClick", &Button::onClick, &Button::BindingError)
        .Field("target", &Button::target)
        .Field("interactable", &Button::interactable);
  }

 private:
  static std::string BindingError(const std::string& binding);  // "" when it resolves
};

}  // namespace engine
