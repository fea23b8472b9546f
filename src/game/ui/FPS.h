#pragma once
// Diagnostic readout: lifts the frame-rate cap and shows the lowest and highest rate of a 2-s window.
#include "engine/core/Component.h"
#include "engine/render/RenderList.h"
#include "engine/scene_io/Registry.h"

class FPS : public engine::Component {
 public:
  void Start() override;
  void OnGUI(engine::Gui& gui) override;

 private:
  engine::ScreenRect rect_{};  // pixels, top-left origin
  float min_ = 0.0f;           // frames per second, whole numbers
  float max_ = 0.0f;
  float fontSize_ = 30.0f;     // pixels
  engine::Color color_{1.0f};
  float window_ = 2.0f;        // seconds left of the current window
};
