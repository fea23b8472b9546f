#include "game/ui/FPS.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"

void FPS::Start() {
  engine::Application::SetVSync(false);
  engine::Application::SetTargetFrameRate(900);
  rect_ = {10.0f, 10.0f, 400.0f, 100.0f};
  engine::log::Line("#" + engine::ActiveScene().name());
}

void FPS::OnGUI(engine::Gui& gui) {
  // Counted per pass, not per frame: with several passes a frame the window covers less real time.
  window_ -= engine::Time::deltaTime();
  if (window_ < 0.0f) {
    window_ = 2.0f;
    min_ = 9999.0f;
    max_ = 0.0f;
  }
  fontSize_ = 30.0f;
  color_ = engine::Color(1.0f);
  // nearbyint rounds halves to even; kept as a float so a zero frame time cannot overflow an int.
  const float current = std::nearbyint(1.0f / engine::Time::deltaTime());
  if (min_ > current) min_ = current;
  if (current > max_) max_ = current;
  char label[64];
  std::snprintf(label, sizeof label, "FPS Min:%.0f Max:%.0f", min_, max_);
  gui.Label(rect_, label, fontSize_, color_);
}
