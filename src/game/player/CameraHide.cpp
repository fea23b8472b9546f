#include "game/player/CameraHide.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/enemies/HumanMa.h"
#include "game/player/ShowMe.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/InstantiateOnCanvas.h"
#include "game/ui/ShowMessage.h"

void CameraHide::Start() {
  TapComponent::Start();
  camera_ = gameObject().GetComponentInChildren<engine::Camera>();
  if (engine::Camera* cam = camera_.get()) {
    cam->SetEnabled(false);
  } else {
    engine::log::Line(gameObject().name + ": no Camera on the hiding place to look out through");
  }
}

void CameraHide::OnPointerDown() {
  if (!WithinReach()) return;
  // Already hidden (here or in another cabinet) or being caught: a second hiding would leave a
  // cabinet view on after the player has stepped out.
  if (VariblesGlobal::PlayerHide != 0) return;
  if (VariblesGlobal::MaSee == 0 && VariblesGlobal::PaSee == 0) {
    TapComponent::OnPointerDown();
  } else {
    ShowMessage(VariblesGlobalText::Text4);
  }
}

void CameraHide::HideInCabinet() {
  engine::Camera* cam = camera_.get();
  if (!cam) return;  // named once at start
  // The button first: without a way out, the player is better left outside.
  engine::GameObject* button = InstantiateOnCanvas("UI/icoShowMe", "icoShowMe");
  if (!button) return;  // the engine has named the missing resource
  if (ShowMe* leave = button->GetComponent<ShowMe>()) {
    leave->Cam = cam;
  } else {
    engine::log::Line("UI/icoShowMe: no ShowMe on the leave button");
    engine::Destroy(button);
    return;
  }

  // The cabinet door is not quiet: now and then she hears it and comes to where the player went in.
  if (CallGrandMA && engine::Random::Range(0, kCallChance) == 0) {
    if (const engine::GameObject* p = player()) HumanMa::PositionGo = p->transform().position();
  }
  engine::Instantiate("Sound/SoundCabinet");
  VariblesGlobal::PlayerHide = 1;
  cam->SetEnabled(true);
}
