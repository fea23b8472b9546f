#pragma once
// A point light. The renderer lights each surface with the nearest few lights that reach it;
// intensity is what flickering and pulsing lamps drive.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Light : public Component {
 public:
  Color color{1.0f, 0.85f, 0.6f, 1.0f};  // warm bulb by default
  float intensity = 1.0f;                // multiplier on colour; 0 is dark
  float range = 8.0f;                    // metres; no light past it

  static void Describe(ClassBuilder<Light>& c) {
    c.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("range", &Light::range);
  }
};

}  // namespace engine
