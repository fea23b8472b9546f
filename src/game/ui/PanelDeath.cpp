/*
 * Hides the menu button at the start and shows it when the countdown has run out.
 */
#include "game/ui/PanelDeath.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/SetUiText.h"

void PanelDeath::Start() {
  SetUiText("PanelDeath", "TextMainMenu", VariblesGlobalText::Text31);
  // The reference is kept because a hidden object can no longer be found by name.
  mainMenu_ = engine::ObjRef(engine::Find("MainMenu"));
  if (!mainMenu_) {
    engine::log::Line("PanelDeath: no object named \"MainMenu\"");
    return;
  }
  mainMenu_->SetActive(false);
}

void PanelDeath::Update() {
  countdown_ -= engine::Time::deltaTime();
  // This repeats every frame after zero, so hiding the button again would not last.
  if (countdown_ <= 0.0f && mainMenu_) mainMenu_->SetActive(true);
}

void PanelDeath::MainMenu() { engine::LoadScene("main"); }
