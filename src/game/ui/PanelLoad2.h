#pragma once
// The continue button of the loading screen: straight into the first chapter.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class PanelLoad2 : public engine::Component {
 public:
  void btnContinue();

  static void Describe(engine::ClassBuilder<PanelLoad2>& c) { c.Method("btnContinue", &PanelLoad2::btnContinue); }
};
