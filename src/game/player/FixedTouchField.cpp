#include "game/player/FixedTouchField.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace {

engine::Vec2 YUp(engine::Vec2 screen) {
  return {screen.x, static_cast<float>(engine::Application::screenHeight()) - screen.y};
}

}  // namespace

void FixedTouchField::Start() {
  // Invisible, yet still hit by presses.
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->color.a = 0.0f;
}

void FixedTouchField::OnUiPointerDown(const engine::PointerEvent& e) {
  Pressed = true;
  pointerId_ = e.id;
  PointerOld = YUp(e.position);
}

void FixedTouchField::OnUiPointerUp(const engine::PointerEvent&) { Pressed = false; }

void FixedTouchField::Update() {
  if (!Pressed) {
    TouchDist = {0.0f, 0.0f};
    return;
  }
  // The id doubles as an index into the current touches; when that fails the mouse stands in.
  const engine::Input& input = engine::Engine::Get().input();
  const auto& touches = input.Touches();
  const bool indexed = pointerId_ >= 0 && pointerId_ < static_cast<int>(touches.size());
  const engine::Vec2 position = YUp(indexed ? touches[pointerId_].position : input.MousePosition());
  TouchDist = position - PointerOld;
  PointerOld = position;
}
