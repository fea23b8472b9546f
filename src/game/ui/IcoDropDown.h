#pragma once
// The drop button: lets go of the item in the hand. The hand manager puts it down next frame.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class IcoDropDown : public engine::Component {
 public:
  void ClickIco();

  static void Describe(engine::ClassBuilder<IcoDropDown>& c) { c.Method("ClickIco", &IcoDropDown::ClickIco); }
};
