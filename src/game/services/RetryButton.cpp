/*
 * Passes a click on to CheckNet's probe, leaving its timed loop running as before.
 */
#include "game/services/RetryButton.h"

#include "engine/core/Log.h"

void RetryButton::OnClick() {
  CheckNet* check = checkNetScript.get();
  if (!check) {
    engine::log::Line("RetryButton \"" + gameObject().name + "\": no checkNetScript");
    return;
  }
  check->CheckConnection();
}
