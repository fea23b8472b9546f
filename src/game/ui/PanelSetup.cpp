#include "game/ui/PanelSetup.h"

#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveLoadG.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/SetUiText.h"
#include "game/ui/ShowLoadingOverlay.h"

namespace {

constexpr float kStep = 0.05f;     // one press of plus or minus
constexpr float kTopStep = 2.0f;   // past this the next step up lands on the maximum
constexpr float kMaximum = 3.0f;
constexpr float kMinimum = 0.05f;  // where steps down stop instead of reaching 0

// Two decimals in double precision; nearbyint under the default rounding mode sends halves to even.
float RoundToHundredths(float value) {
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

}  // namespace

float PanelSetup::StepUp(float sensitivity) {
  float s = sensitivity + kStep;
  if (s > kTopStep) s = kMaximum;
  return RoundToHundredths(s);
}

float PanelSetup::StepDown(float sensitivity) {
  float s = sensitivity - kStep;
  if (s <= 0.0f) s = kMinimum;
  return RoundToHundredths(s);
}

std::string PanelSetup::Format(float sensitivity) {
  char buf[32];
  auto [end, err] = std::to_chars(buf, buf + sizeof buf, sensitivity, std::chars_format::fixed);
  return err == std::errc() ? std::string(buf, end) : std::string();
}

void PanelSetup::Start() {
  sceneName = engine::ActiveScene().name();
  SensText = engine::ObjRef(engine::Find("TextSensitivity"));
  SensTitle = engine::ObjRef(engine::Find("TextTitleSens"));
  ShowValue();
  SetUiText("PanelSetup", "TextTitleSens", VariblesGlobalText::Text24);
  SetUiText("PanelSetup", "MainMenuText", VariblesGlobalText::Text31);
}

void PanelSetup::ShowValue() {
  engine::GameObject* o = SensText.get();
  engine::Text* label = o ? o->GetComponent<engine::Text>() : nullptr;
  if (!label) {
    engine::log::Line("PanelSetup: no object named \"TextSensitivity\" with a Text");
    return;
  }
  label->text = Format(VariblesGlobal::Sensitivity);
}

// Every press saves, also one that leaves the value where it was.
void PanelSetup::SensPlus() {
  VariblesGlobal::Sensitivity = StepUp(VariblesGlobal::Sensitivity);
  ShowValue();
  SaveLoadG::SaveData();
}

void PanelSetup::SensMinus() {
  VariblesGlobal::Sensitivity = StepDown(VariblesGlobal::Sensitivity);
  ShowValue();
  SaveLoadG::SaveData();
}

void PanelSetup::ButtonMainMenu() {
  // Over the menu itself the panel just closes; anywhere else the menu is loaded behind the panel.
  if (sceneName == "main") {
    CloseSetup();
    return;
  }
  ShowLoadingOverlay();
  engine::LoadScene("main");
}

void PanelSetup::CloseSetup() {
  engine::GameObject* panel = engine::Find("PanelSetup");
  if (!panel) {
    engine::log::Line("PanelSetup: no object named \"PanelSetup\" to close");
    return;
  }
  engine::Destroy(panel);
}
