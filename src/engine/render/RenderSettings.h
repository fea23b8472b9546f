#pragma once
// The look of a scene as a whole: ambient sky and ground, the sun (or moon), and distance fog.
// One per scene; the first active one found is used, and a scene without one keeps these defaults.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class RenderSettings : public Component {
 public:
  Color ambientSky{0.35f, 0.38f, 0.45f, 1.0f};
  Color ambientGround{0.18f, 0.16f, 0.14f, 1.0f};
  Vec3 sunDirection{-0.4f, -1.0f, 0.3f};       // the way the light travels; normalised by the renderer
  Color sunColor{0.9f, 0.88f, 0.8f, 1.0f};
  float sunIntensity = 0.8f;
  Color fogColor{0.05f, 0.06f, 0.08f, 1.0f};
  float fogStart = 1000.0f;                    // metres from the eye; fog begins here
  float fogEnd = 2000.0f;                      // metres; fully fogged from here

  static void Describe(ClassBuilder<RenderSettings>& c) {
    c.Field("ambientSky", &RenderSettings::ambientSky)
        .Field("ambientGround", &RenderSettings::ambientGround)
        .Field("sunDirection", &RenderSettings::sunDirection)
        .Field("sunColor", &RenderSettings::sunColor)
        .Field("sunIntensity", &RenderSettings::sunIntensity)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd);
  }
};

}  // namespace engine
