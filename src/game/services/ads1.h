#pragma once
// An ad button that leaves the ads layer alone until it is pressed.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class ads1 : public engine::Component {
 public:
  void click();
  void click5();

  static void Describe(engine::ClassBuilder<ads1>& c) { c.Method("click", &ads1::click).Method("click5", &ads1::click5); }
};
