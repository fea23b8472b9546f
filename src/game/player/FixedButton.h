#pragma once
// An on-screen button that only reports whether it is held.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class FixedButton : public engine::Component {
 public:
  bool Pressed = false;

  bool HandlesUiPointer() const override { return true; }
  void OnUiPointerDown(const engine::PointerEvent&) override { Pressed = true; }
  void OnUiPointerUp(const engine::PointerEvent&) override { Pressed = false; }

  static void Describe(engine::ClassBuilder<FixedButton>& c) { c.Field("Pressed", &FixedButton::Pressed); }
};
