/*
 * A press passes the hiding and ammo checks, spends a charge, then creates the bullet at the
 * muzzle and pushes it along the view. Start looks up both reference objects once; if one is
 * missing, only the step that needs it is skipped.
 */
#include "game/ui/IcoShoot.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowCount.h"
#include "game/ui/ShowMessage.h"

void IcoShoot::Start() {
  look_ = engine::Find("FirstPersonCharacter");
  muzzle_ = engine::Find("BulletPos");
  if (!look_) engine::log::Line("IcoShoot: no \"FirstPersonCharacter\" to aim with");
  if (!muzzle_) engine::log::Line("IcoShoot: no \"BulletPos\" to fire from");
}

void IcoShoot::Shoot() {
  if (VariblesGlobal::PlayerHide == 1) return;
  if (VariblesGlobal::Ammo < 1) {
    // An infobox already on screen keeps repeated presses from stacking messages.
    if (!engine::Find("infobox")) ShowMessage(VariblesGlobalText::Text1);
    return;
  }
  --VariblesGlobal::Ammo;
  // Refreshed after the decrement, so the last charge leaves the display at 0.
  ShowCount("IcoBulletText", VariblesGlobal::Ammo);
  if (engine::GameObject* shot = engine::Instantiate("bullet")) {
    if (muzzle_) shot->transform().SetPosition(muzzle_->transform().position());
    auto* body = shot->GetComponent<engine::Rigidbody>();
    if (body && look_) body->AddForce(kShotForce * look_->transform().forward());
  }
  if (engine::GameObject* sound = engine::Instantiate("Sound/electricsound")) {
    sound->transform().SetPosition(transform().position());
  }
}
