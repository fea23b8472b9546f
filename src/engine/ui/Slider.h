#pragma once
// A horizontal bar showing a value between its bounds (the loading bar); drawn, not dragged.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Slider : public Component {
 public:
  float value = 0.0f;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  Color backgroundColor{0.15f, 0.15f, 0.15f, 1.0f};
  Color fillColor{0.8f, 0.1f, 0.1f, 1.0f};

  float normalized() const;

  static void Describe(ClassBuilder<Slider>& c) {
    c.Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("backgroundColor", &Slider::backgroundColor)
        .Field("fillColor", &Slider::fillColor);
  }
};

}  // namespace engine
