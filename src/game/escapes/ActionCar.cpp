#include "game/escapes/ActionCar.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/escapes/LeaveChapter.h"
#include "game/escapes/PlayCompleteSound.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowMessage.h"

namespace {

engine::ObjRef FindWheel(const char* name) {
  engine::GameObject* wheel = engine::Find(name);
  if (!wheel) engine::log::Line(std::string("ActionCar: no active object named \"") + name + "\" to mount");
  return wheel;
}

}  // namespace

void ActionCar::Start() {
  TapComponent::Start();
  leftWheel_ = FindWheel("NormalCar1_FrontLeftWheel");
  rightWheel_ = FindWheel("NormalCar1_FrontRightWheel");
  if (leftWheel_) leftWheel_->SetActive(false);
  if (rightWheel_) rightWheel_->SetActive(false);
  VariblesGlobal::carKoleso = 0;
  VariblesGlobal::carBenzin = 0;
}

void ActionCar::Mount(const char* part, int& counter, engine::GameObject* wheel) {
  if (VariblesGlobal::SelectObject != part) return;
  // A missing wheel model only costs the look: the count is what the repair goes by.
  if (wheel) wheel->SetActive(true);
  ++counter;
  VariblesGlobal::SelectObject = "";  // used up; the hand manager puts nothing back
  PlayCompleteSound();
}

void ActionCar::Interact() {
  Mount("wheel1", VariblesGlobal::carKoleso, leftWheel_.get());
  Mount("wheel2", VariblesGlobal::carKoleso, rightWheel_.get());
  Mount("jerrycan", VariblesGlobal::carBenzin, nullptr);

  const bool repaired = VariblesGlobal::carKoleso >= 2 && VariblesGlobal::carBenzin != 0;
  if (repaired && VariblesGlobal::SelectObject == "keycar") {
    // The key stays in the hand: the menu and the next chapter's start empty it.
    LeaveChapter(kLevel, VariblesGlobal::Achievement1, "final");
    return;
  }
  if (VariblesGlobal::carKoleso < 2) {
    ShowMessage(VariblesGlobalText::Text5);
  } else if (VariblesGlobal::carBenzin == 0) {
    ShowMessage(VariblesGlobalText::Text6);
  } else {
    ShowMessage(VariblesGlobalText::Text7);
  }
}
