/*
 * Switches the player between standing and crouching when HumanDown or HumanUp is called. Start
 * looks up the objects by name and logs the missing ones; later steps skip those. The standing_
 * flag lets each change run once, while VariblesGlobal::PositionUP is written on every call.
 */
#include "game/player/IcoDown.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "game/state/VariblesGlobal.h"

namespace {

engine::ObjRef FindLogged(const char* name) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log::Line(std::string("IcoDown: no \"") + name + "\" in the scene");
  return o;
}

void Show(const engine::ObjRef& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

void IcoDown::Start() {
  player_ = FindLogged("FPSController");
  dropPoint_ = FindLogged("FPSimpulse");
  VariblesGlobal::PositionUP = true;
  upButton_ = FindLogged("IcoUp");
  downButton_ = FindLogged("IcoDown");
  Show(upButton_, false);
}

void IcoDown::SetHeight(float height) {
  if (!player_) return;
  if (auto* cc = player_->GetComponent<engine::CharacterController>()) cc->SetHeight(height);
}

void IcoDown::LiftDropPoint(float dy) {
  if (dropPoint_) dropPoint_->transform().Translate({0.0f, dy, 0.0f});
}

void IcoDown::HumanDown() {
  // The lift is relative, so a repeated call must not add it again: one crouch raises the drop
  // point by 0.7, and the next HumanUp takes the same 0.7 off.
  if (standing_) {
    Show(upButton_, true);
    Show(downButton_, false);
    standing_ = false;
    SetHeight(kCrouchHeight);
    LiftDropPoint(kDropLift);
  }
  VariblesGlobal::PositionUP = false;
}

void IcoDown::HumanUp() {
  if (!standing_) {
    Show(upButton_, false);
    Show(downButton_, true);
    standing_ = true;
    LiftDropPoint(-kDropLift);
    SetHeight(kStandHeight);
    if (engine::GameObject* p = player_.get()) {
      // Off while it jumps up, so the taller capsule does not push out of the floor on the way.
      auto* cc = p->GetComponent<engine::CharacterController>();
      if (cc) cc->SetEnabled(false);
      p->transform().Translate({0.0f, kStandLift, 0.0f});
      if (cc) cc->SetEnabled(true);
    }
  }
  // Set outside the check, so the global follows the last call even when the player already stood.
  VariblesGlobal::PositionUP = true;
}
