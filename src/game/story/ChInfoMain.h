#pragma once
// The character gallery's buttons: one model shown at a time ("GrandMA" first), "SelectSon" an empty
// stage for a character still to come, "BackMenu" straight back to "main". The three models must be
// active in the scene file when it starts; it hides all but the old woman.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

class ChInfoMain : public engine::Component {
 public:
  void Start() override;

  void SelectMa();
  void SelectPa();
  void SelectDog();
  void SelectSon();
  void BackMenu();

  static void Describe(engine::ClassBuilder<ChInfoMain>& c) {
    c.Method("SelectMa", &ChInfoMain::SelectMa)
        .Method("SelectPa", &ChInfoMain::SelectPa)
        .Method("SelectDog", &ChInfoMain::SelectDog)
        .Method("SelectSon", &ChInfoMain::SelectSon)
        .Method("BackMenu", &ChInfoMain::BackMenu);
  }

 private:
  void HideAllModels();
  static void Show(const engine::ObjRef& model);

  engine::ObjRef grandMa_;
  engine::ObjRef grandPa_;
  engine::ObjRef dog_;
};
