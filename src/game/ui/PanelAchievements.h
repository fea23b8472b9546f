#pragma once
// The menu's achievements panel: four labels, and a tick left standing for each one earned.
// It reads the achievements once, when it first starts.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class PanelAchievements : public engine::Component {
 public:
  void Start() override;
};
