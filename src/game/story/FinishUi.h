#pragma once
// The buttons of the car ending's end screen.
//
// Editor keys: none. Buttons: "FinishUi.RateGame", "FinishUi.ButtonMainMenu".
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class FinishUi : public engine::Component {
 public:
  void RateGame();
  void ButtonMainMenu();

  static void Describe(engine::ClassBuilder<FinishUi>& c) {
    c.Method("RateGame", &FinishUi::RateGame).Method("ButtonMainMenu", &FinishUi::ButtonMainMenu);
  }
};
