#pragma once
// One black bar of the chapter-one intro canvas. It slides towards the middle of the screen at a
// thirtieth of the screen height a second and, on reaching the middle band or after 10 s, whichever
// comes first, shows the title "UI/Chapter1" under "CanvasBlack" (once per bar). The engine's UI has
// no world placement, so the bar's height is its pivot's, in screen pixels above the screen's middle.
//
// Editor keys:
//   Parametr  int, default 0: 1 the bar slides down, 2 it slides up; anything else holds it still.
// Needs a RectTransform under a canvas. Looks up: "CanvasBlack" to put the title under.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class CanvasBlack : public engine::Component {
 public:
  static constexpr float kBand = 4.0f;        // screen pixels either side of the middle
  static constexpr float kTitleAfter = 10.0f; // seconds at the latest

  int Parametr = 0;

  void Start() override;
  void Update() override;

  float slideSpeed() const { return slideSpeed_; }

  static void Describe(engine::ClassBuilder<CanvasBlack>& c) { c.Field("Parametr", &CanvasBlack::Parametr); }

 private:
  // False (with one log line) when the bar is not laid out on a canvas.
  bool ScreenHeight(float& y) const;
  void Slide(float pixels);
  void ShowTitle();

  float slideSpeed_ = 0.0f;      // screen pixels a second
  bool titleShown_ = false;
  float remaining_ = kTitleAfter; // seconds until the title shows anyway
  mutable bool warned_ = false;
};
