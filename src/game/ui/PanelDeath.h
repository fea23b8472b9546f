#pragma once
// The death panel at the end of a bad ending: after a pause it offers the way back to the menu.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

class PanelDeath : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void MainMenu();

  static void Describe(engine::ClassBuilder<PanelDeath>& c) { c.Method("MainMenu", &PanelDeath::MainMenu); }

 private:
  float countdown_ = 5.0f;  // seconds until the menu button shows
  engine::ObjRef mainMenu_;
};
