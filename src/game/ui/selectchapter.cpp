/*
 * A press stores a scene name, which Update polls. Pressing another chapter during the wait
 * replaces the target and adds a panel, but the time already counted stays.
 */
#include "game/ui/selectchapter.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/ui/ShowLoadingOverlay.h"

// The leading :: reaches the free function; without it the method would call itself without end.
void selectchapter::ShowLoadingOverlay() { ::ShowLoadingOverlay(); }

void selectchapter::Choose(const char* scene) {
  ShowLoadingOverlay();
  target_ = scene;
}

void selectchapter::Chapter1() { Choose("game"); }
void selectchapter::Chapter2() { Choose("game2"); }
void selectchapter::Chapter3() { Choose("game3"); }

void selectchapter::Update() {
  if (!target_.empty()) {
    stage_ = 1;
    timer_ += engine::Time::deltaTime();
  }
  if (timer_ > 1.0f && stage_ == 1) {
    stage_ = 2;
    engine::LoadScene(target_);
  }
}
