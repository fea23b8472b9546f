/*
 * Hides the gun by moving it far below the bench rather than switching it off, then puts it back
 * once enough parts are found. Start must run first, since it records the place Interact restores.
 */
#include "game/puzzles/warbench.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/puzzles/PuzzleSound.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowMessage.h"

void warbench::Start() {
  TapComponent::Start();
  gun_ = engine::Find("gm_Pistol");
  if (!gun_) {
    engine::log::Line(gameObject().name + ": no \"gm_Pistol\" to assemble on the bench");
    return;
  }
  // Read before the move: a gun at height 1 waits at -99 and returns to 1.
  home_ = gun_->transform().position();
  gun_->transform().SetPosition(home_ - engine::Vec3(0.0f, kStowed, 0.0f));
}

void warbench::Interact() {
  if (assembled_) return;
  if (VariblesGlobal::PartPistol < kParts) {
    ShowMessage(VariblesGlobalText::Text11);
    return;
  }
  if (!gun_) return;  // told once at start; nothing to bring up
  PlaySoundAt("Sound/metalhit", transform().position());
  gun_->transform().SetPosition(home_);
  assembled_ = 1;
}
