#include "game/props/LightChange.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

engine::Color LightChange::ColourAt(float clock) {
  const float c = std::fmod(clock, kCycle);
  // Ping-pong of the clock over 4 s, clamped to 0..1: up in the first second, down in the last.
  const float t = std::clamp(std::min(c, kCycle - c), 0.0f, 1.0f);
  const float grey = kGrey * (1.0f - t);
  return {grey, grey, grey, 1.0f};
}

void LightChange::Start() {
  light_ = gameObject().GetComponent<engine::Light>();
  if (!light_) engine::log::Line(gameObject().name + ": LightChange has no Light to drive");
}

void LightChange::Update() {
  colour_ = ColourAt(engine::Time::time());
  if (engine::Light* light = light_.get()) light->intensity = colour_.r;
}
