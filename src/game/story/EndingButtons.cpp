/*
 * Holds the button actions that FinishUi and Game2FinishPromo both forward to, so a change here
 * reaches both.
 */
#include "game/story/EndingButtons.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "game/ui/ShowLoadingOverlay.h"
#include "game/ui/StoreLinks.h"

void OpenStorePage() { engine::Application::OpenURL(kStoreAppPage); }

void LeaveForMainMenu() {
  ShowLoadingOverlay();
  engine::LoadScene("main");
}
