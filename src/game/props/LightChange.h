#pragma once
// A failing lamp: dark most of the time, it glows dim grey for about two seconds around every
// multiple of eight seconds of the game clock. It drives the intensity of the Light on its object;
// the light's own colour stays the tint.
//
// Editor keys: none. Needs an engine Light on the same object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Light.h"

class LightChange : public engine::Component {
 public:
  static constexpr float kCycle = 8.0f;  // seconds
  static constexpr float kGrey = 0.5f;   // grey level at the brightest

  void Start() override;
  void Update() override;

  // The colour for a game-clock reading: grey 0.5 at each multiple of 8 s, black from 1 s to 7 s.
  static engine::Color ColourAt(float clock);
  engine::Color colour() const { return colour_; }

 private:
  engine::Color colour_{1.0f, 1.0f, 1.0f, 1.0f};
  engine::CompRef<engine::Light> light_;
};
