/*
 * Loads a scene in the background behind a progress bar. A coroutine shows the loader UI, moves
 * the bar towards the engine's progress once per frame and lets the scene activate when the bar
 * has reached 0.9.
 */
#include "game/ui/SceneLoader.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void SceneLoader::LoadScene(int /*sceneIndex*/) { StartRoutine(LoadAsynchronously()); }

void SceneLoader::ShowProgress(float value) {
  if (engine::Slider* s = progressSlider.get()) s->value = value;
}

engine::Routine SceneLoader::LoadAsynchronously() {
  if (!progressSlider) engine::log::Line("SceneLoader: no progressSlider set");
  ShowProgress(0.0f);
  if (engine::GameObject* ui = LoaderUI.get()) ui->SetActive(true);
  else engine::log::Line("SceneLoader: no LoaderUI set");

  auto load = engine::Engine::Get().LoadSceneAsync(1);
  // Holds the scene back until the bar catches up, which takes about 0.9 s of frame time even when
  // loading is faster.
  load->allowSceneActivation = false;
  float shown = 0.0f;
  while (!load->isDone) {
    // The engine's progress jumps; the bar only follows it at one unit per second of frame time.
    const float step = engine::Time::deltaTime();
    const float target = load->progress;
    // Snapping within one step avoids overshoot: from 0.48 towards 0.5 with a step of 0.03 the bar
    // lands on 0.5, not 0.51.
    if (std::fabs(target - shown) <= step) shown = target;
    else shown += target > shown ? step : -step;
    ShowProgress(shown);
    if (shown >= 0.9f) {
      ShowProgress(1.0f);
      load->allowSceneActivation = true;
    }
    // Gives the frame back to the engine; without it the loop would spin with an unchanged frame
    // time.
    co_await engine::WaitNextFrame{};
  }
}
