#pragma once
// The settings panel, both as the "PanelSetup" scene and as the in-game element: steps the look
// sensitivity by 0.05 (saving each step) and leads back to the main menu.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

class PanelSetup : public engine::Component {
 public:
  engine::ObjRef SensText;   // "TextSensitivity", found when the panel starts
  engine::ObjRef SensTitle;  // "TextTitleSens", found when the panel starts
  std::string sceneName;     // the scene that was active when the panel started

  void Start() override;

  void SensPlus();
  void SensMinus();
  void ButtonMainMenu();
  void CloseSetup();

  // The stepping rules on their own: up past 2.0 jumps to 3.0, down to 0 or less stops at 0.05,
  // and the result is rounded to two decimals, halves to even.
  static float StepUp(float sensitivity);
  static float StepDown(float sensitivity);
  // Shortest decimal text without trailing zeros: 0.45, 1.5, 3.
  static std::string Format(float sensitivity);

  static void Describe(engine::ClassBuilder<PanelSetup>& c) {
    c.Method("SensPlus", &PanelSetup::SensPlus)
        .Method("SensMinus", &PanelSetup::SensMinus)
        .Method("ButtonMainMenu", &PanelSetup::ButtonMainMenu)
        .Method("CloseSetup", &PanelSetup::CloseSetup);
  }

 private:
  void ShowValue();
};
