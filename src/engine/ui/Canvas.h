#pragma once
// The root of a UI: lays out its RectTransforms against a reference resolution and scales to the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1920.0f, 1080.0f};  // canvas units that fill the screen at scale 1
  float matchWidthOrHeight = 0.5f;             // 0 follows the width, 1 the height
  int sortOrder = 0;                           // higher canvases draw over lower ones

  float ScaleFactor(int screenWidth, int screenHeight) const;  // screen pixels per canvas unit

  static void Describe(ClassBuilder<Canvas>& c) {
    c.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder);
  }
};

}  // namespace engine
