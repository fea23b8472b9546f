/*
 * Runs the end screen on two countdowns that both start with the scene object, while screenStage_
 * only climbs from 0 to 2. Start fills the labels and hides the panels; Update brings them back in
 * order. The buttons go to the actions shared with the other end screen.
 */
#include "game/story/Game2FinishPromo.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/state/VariblesGlobalText.h"
#include "game/story/EndingButtons.h"
#include "game/ui/SetUiText.h"

namespace {

// Used at the start, so an unset panel is logged once there; Update later skips it silently.
void SetPanel(engine::GameObject* panel, const char* key, bool on) {
  if (panel) {
    panel->SetActive(on);
  } else {
    engine::log::Line(std::string("Game2FinishPromo: ") + key + " is not set");
  }
}

// Takes dt off the volume and stops at zero: a sound at 1.0 is silent after a second.
void Fade(const char* name, float dt) {
  engine::GameObject* o = engine::Find(name);
  if (!o) return;  // the set may leave either sound out
  if (auto* source = o->GetComponent<engine::AudioSource>()) source->volume = std::max(0.0f, source->volume - dt);
}

}  // namespace

void Game2FinishPromo::Start() {
  // The labels first: once their panels are hidden they can no longer be found.
  SetUiText("Game2FinishPromo", "TextRate", VariblesGlobalText::Text30);
  SetUiText("Game2FinishPromo", "TextMain", VariblesGlobalText::Text31);
  SetUiText("Game2FinishPromo", "FinishText", VariblesGlobalText::Text29);
  screenStage_ = 0;
  SetPanel(Panel1.get(), "Panel1", false);
  SetPanel(Panel2.get(), "Panel2", false);
}

void Game2FinishPromo::Update() {
  const float dt = engine::Time::deltaTime();
  firstDelay_ -= dt;
  // The stage test makes this happen once, though the countdown stays below zero afterwards.
  if (firstDelay_ < 0.0f && screenStage_ == 0) {
    screenStage_ = 1;
    if (Panel1) Panel1->SetActive(true);
  }
  if (screenStage_ == 1) {
    Fade("Finish1", dt);
    Fade("Finish2", dt);
  }
  // Counts from the start, not from the first panel, so the gap between the panels is 28 - 18 = 10
  // s.
  secondDelay_ -= dt;
  if (secondDelay_ < 0.0f && screenStage_ == 1) {
    screenStage_ = 2;
    if (Panel2) Panel2->SetActive(true);
  }
}

void Game2FinishPromo::RateGame() { OpenStorePage(); }

void Game2FinishPromo::ButtonMainMenu() { LeaveForMainMenu(); }
