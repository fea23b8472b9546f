#pragma once
// A UI text label in any of the game's languages (UTF-8).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderList.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Text : public Component {
 public:
  std::string text;
  float fontSize = 40.0f;  // canvas units
  Color color{1.0f};
  TextAlign alignment = TextAlign::MiddleCenter;
  bool raycastTarget = false;

  static void Describe(ClassBuilder<Text>& c);
};

std::vector<std::pair<std::string, TextAlign>> TextAlignWords();

}  // namespace engine
