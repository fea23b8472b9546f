/*
 * Turns one pointer's press and drag on a UI element into a stick vector, which Direction adds to
 * the key axis on request. Release and disable both zero the stick.
 */
#include "engine/input/Joystick.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Vec2 Joystick::Direction() const {
  const Vec2 keys = Engine::Exists() ? Engine::Get().input().KeyAxis() : Vec2(0.0f);
  return glm::clamp(stick_ + keys, Vec2(-1.0f), Vec2(1.0f));
}

void Joystick::Track(Vec2 screen) {
  ScreenRect r;
  if (!Engine::Get().ui().ScreenRectOf(gameObject(), r) || r.width <= 0.0f || r.height <= 0.0f) {
    stick_ = Vec2(0.0f);
    return;
  }
  const Vec2 half(r.width * 0.5f, r.height * 0.5f);
  // For a 200 by 200 element at (100, 100), a press at (250, 150) is offset (50, -50) from the
  // centre and gives (0.5, 0.5).
  const Vec2 offset = screen - Vec2(r.x, r.y) - half;
  // Screen y runs down; the stick's y is forward, up on screen.
  Vec2 d = glm::clamp(Vec2(offset.x / half.x, -offset.y / half.y), Vec2(-1.0f), Vec2(1.0f));
  if (glm::length(d) < deadZone) d = Vec2(0.0f);
  stick_ = d;
}

void Joystick::OnUiPointerDown(const PointerEvent& e) {
  pressed_ = true;
  // A later press by another finger takes over the stick; the first finger's drags and release are
  // then ignored.
  pointer_ = e.id;
  Track(e.position);
}

void Joystick::OnUiDrag(const PointerEvent& e) {
  if (pressed_ && e.id == pointer_) Track(e.position);
}

void Joystick::OnUiPointerUp(const PointerEvent& e) {
  if (e.id != pointer_) return;
  pressed_ = false;
  pointer_ = -1;
  stick_ = Vec2(0.0f);
}

void Joystick::OnDisable() {
  pressed_ = false;
  pointer_ = -1;
  stick_ = Vec2(0.0f);
}

}  // namespace engine
