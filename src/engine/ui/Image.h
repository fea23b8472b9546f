#pragma once
// A coloured rectangle (optionally a named sprite look) that takes pointer presses.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Image : public Component {
 public:
  Color color{1.0f};
  std::string sprite;         // a named look; empty draws a plain rectangle
  bool raycastTarget = true;  // false: presses pass through to what lies below

  static void Describe(ClassBuilder<Image>& c) {
    c.Field("color", &Image::color).Field("sprite", &Image::sprite).Field("raycastTarget", &Image::raycastTarget);
  }
};

}  // namespace engine
