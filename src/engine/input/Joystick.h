#pragma once
// The on-screen joystick: a UI element (with an Image to take presses) whose press and drag give a direction,
// plus the keyboard's axis so the arrows and WASD walk too.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Joystick : public Component {
 public:
  float deadZone = 0.1f;  // fraction of the half size; a smaller push reads as (0, 0)

  // Each component -1..1 (+x right, +y up): the finger's offset from the element's centre over half its size,
  // (0, 0) while released, plus the key axis, clamped.
  Vec2 Direction() const;

  bool HandlesUiPointer() const override { return true; }
  void OnUiPointerDown(const PointerEvent& e) override;
  void OnUiPointerUp(const PointerEvent& e) override;
  void OnUiDrag(const PointerEvent& e) override;
  void OnDisable() override;

  static void Describe(ClassBuilder<Joystick>& c) { c.Field("deadZone", &Joystick::deadZone); }

 private:
  void Track(Vec2 screen);

  bool pressed_ = false;
  int pointer_ = -1;     // the id that pressed it
  Vec2 stick_{0.0f};     // the finger's direction, before the key axis
};

}  // namespace engine
