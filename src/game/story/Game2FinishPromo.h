#pragma once
// The end screen of the boat and bridge endings: the first panel ("WIN!") at 18 s, the buttons
// panel at 28 s, and between the two the sounds "Finish1" and "Finish2" (either may be missing)
// fade at one unit a second.
//
// Editor keys:
//   Panel1  object: the first panel (holds "FinishText").
//   Panel2  object: the buttons panel ("TextRate", "TextMain" on its buttons).
// Buttons: "Game2FinishPromo.RateGame", "Game2FinishPromo.ButtonMainMenu".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

class Game2FinishPromo : public engine::Component {
 public:
  engine::ObjRef Panel1;
  engine::ObjRef Panel2;

  void Start() override;
  void Update() override;
  void RateGame();
  void ButtonMainMenu();
  int stage() const { return screenStage_; }

  static void Describe(engine::ClassBuilder<Game2FinishPromo>& c) {
    c.Field("Panel1", &Game2FinishPromo::Panel1)
        .Field("Panel2", &Game2FinishPromo::Panel2)
        .Method("RateGame", &Game2FinishPromo::RateGame)
        .Method("ButtonMainMenu", &Game2FinishPromo::ButtonMainMenu);
  }

 private:
  float firstDelay_ = 18.0f;   // seconds to the first panel
  float secondDelay_ = 28.0f;  // seconds to the buttons panel
  int screenStage_ = 0;        // 0 nothing shown, 1 first panel, 2 buttons too
};
