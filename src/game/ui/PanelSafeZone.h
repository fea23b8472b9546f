#pragma once
// The safe-zone panel: asks whether the player likes the game and offers the store page.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class PanelSafeZone : public engine::Component {
 public:
  void Start() override;
  void RateIt();     // the panel stays open
  void CloseRate();

  static void Describe(engine::ClassBuilder<PanelSafeZone>& c) {
    c.Method("RateIt", &PanelSafeZone::RateIt).Method("CloseRate", &PanelSafeZone::CloseRate);
  }
};
