#pragma once
// The in-game settings icon: puts the settings panel on the canvas.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class IcoSetup : public engine::Component {
 public:
  void ShowSetup();

  static void Describe(engine::ClassBuilder<IcoSetup>& c) { c.Method("ShowSetup", &IcoSetup::ShowSetup); }
};
