#pragma once
// Text standing in the world (signs, the lock code on the tablet).
#include <string>

#include "engine/core/Component.h"
#include "engine/render/RenderList.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class TextMesh : public Component {
 public:
  std::string text;
  float characterSize = 0.01f;  // metres per font pixel
  int fontSize = 64;
  Color color{1.0f};
  TextAlign anchor = TextAlign::MiddleCenter;

  static void Describe(ClassBuilder<TextMesh>& c);
};

}  // namespace engine
