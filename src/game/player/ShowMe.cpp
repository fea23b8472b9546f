/*
 * Ends hiding once per button: PlayerHide returns to 0, which lets MoveScript walk again, and a
 * missing camera is logged without stopping the rest.
 */
#include "game/player/ShowMe.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/VariblesGlobal.h"

void ShowMe::ShowMePls() {
  if (gameObject().destroyPending()) return;  // a second click in the frame it goes
  VariblesGlobal::PlayerHide = 0;
  if (engine::Camera* cam = Cam.get()) {
    cam->SetEnabled(false);
  } else {
    engine::log::Line(gameObject().name + ": no hiding-place camera to switch off");
  }
  engine::Destroy(&gameObject());
}
