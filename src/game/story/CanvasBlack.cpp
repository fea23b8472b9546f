/*
 * Slides one bar towards the screen's middle and shows the chapter title when it arrives or when
 * time runs out. Each frame measures the bar's laid-out position in screen pixels, then moves it
 * in canvas units, so the speed looks the same at any canvas scale.
 */
#include "game/story/CanvasBlack.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

void CanvasBlack::Start() {
  // Whole pixels a second, the remainder dropped: 1080 gives 36, 1000 gives 33.
  slideSpeed_ = static_cast<float>(engine::Application::screenHeight() / 30);
}

bool CanvasBlack::ScreenHeight(float& y) const {
  auto* rt = gameObject().GetComponent<engine::RectTransform>();
  engine::ScreenRect r{};
  if (!rt || !engine::Engine::Get().ui().ScreenRectOf(gameObject(), r)) {
    // Logged once per bar, since this is asked every frame.
    if (!warned_) engine::log::Line(gameObject().name + ": CanvasBlack bar is not laid out on a canvas; it stays put");
    warned_ = true;
    return false;
  }
  const float pivotDown = r.y + r.height * (1.0f - rt->pivot.y);  // pixels from the top
  // Flips the axis: on a 1080-pixel screen a pivot 300 pixels from the top is at 540 - 300 = 240,
  // and one at 800 is at -260.
  y = 0.5f * static_cast<float>(engine::Application::screenHeight()) - pivotDown;
  return true;
}

// Uses the RectTransform unchecked, so call it after ScreenHeight() has succeeded. At a scale of
// 2, 36 screen pixels become 18 canvas units.
void CanvasBlack::Slide(float pixels) {
  auto* rt = gameObject().GetComponent<engine::RectTransform>();
  rt->anchoredPosition.y += pixels / engine::Engine::Get().ui().ScaleOf(gameObject());
}

void CanvasBlack::Update() {
  const float dt = engine::Time::deltaTime();
  remaining_ -= dt;
  // Tested before the layout check, so a bar that is not on a canvas still brings up the title in
  // the end.
  if (remaining_ <= 0.0f && !titleShown_) ShowTitle();
  float y = 0.0f;
  if (!ScreenHeight(y)) return;
  if (std::abs(y) > kBand) {
    if (Parametr == 1) Slide(-slideSpeed_ * dt);
    else if (Parametr == 2) Slide(slideSpeed_ * dt);
  } else if (!titleShown_) {
    ShowTitle();
  }
}

void CanvasBlack::ShowTitle() {
  // Set before the lookups, so a failed attempt is not repeated every frame.
  titleShown_ = true;
  engine::GameObject* parent = engine::Find("CanvasBlack");
  if (!parent) {
    engine::log::Line(gameObject().name + ": no object named \"CanvasBlack\" to put the title under");
    return;
  }
  engine::GameObject* title = engine::Instantiate("UI/Chapter1");
  if (!title) return;
  title->name = "Chapter1";
  title->transform().SetParent(&parent->transform(), false);
}
