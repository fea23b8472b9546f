#pragma once
// The look area: an invisible image that turns a finger's drag into pixels per frame.
// Positions are screen pixels with y up from the bottom, so dragging up looks up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

class FixedTouchField : public engine::Component {
 public:
  engine::Vec2 TouchDist{0.0f};   // pixels moved since the last frame; zero while not held
  engine::Vec2 PointerOld{0.0f};  // pixels, where the pointer was last frame
  bool Pressed = false;

  void Start() override;
  void Update() override;
  bool HandlesUiPointer() const override { return true; }
  void OnUiPointerDown(const engine::PointerEvent& e) override;
  void OnUiPointerUp(const engine::PointerEvent& e) override;

  static void Describe(engine::ClassBuilder<FixedTouchField>& c) {
    c.Field("TouchDist", &FixedTouchField::TouchDist)
        .Field("PointerOld", &FixedTouchField::PointerOld)
        .Field("Pressed", &FixedTouchField::Pressed);
  }

 private:
  int pointerId_ = 0;  // the pointer that pressed the area; also read as an index into the touches
};
