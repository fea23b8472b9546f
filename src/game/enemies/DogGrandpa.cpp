#include "game/enemies/DogGrandpa.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/puzzles/DoorBase.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowLoadingOverlay.h"
#include "game/ui/ShowMessage.h"

engine::Vec3 DogGrandpa::PositionGo{0.0f};
engine::Vec3 DogGrandpa::PositionOld{0.0f};

namespace {

constexpr std::string_view kDogStepPoses[] = {"isWalking", "isWalking2"};
constexpr HunterPoses kDogHunterPoses{"isWalking", "isIdle", "isIdle", "isAttacking", "isIdle"};
constexpr const char* kMarkers[] = {"DogPos0", "DogPos1", "DogPos2", "DogPos3"};

}  // namespace

//                              class         death camera   flag                   target                  last position
const HunterKind DogGrandpa::kKind{"DogGrandpa", "CameraDogPA", &VariblesGlobal::DogSee, &DogGrandpa::PositionGo, &DogGrandpa::PositionOld,
    // view angle by mode: ghost, classic, hard, easy (above 180: every direction); the same speed in every mode
    {210.0f, 210.0f, 240.0f, 140.0f}, {kStartSpeed, kStartSpeed, kStartSpeed, kStartSpeed},
    // all round (m), sight kept (s), stun (s), attack (s), kill (s)
    12.0f, 4.0f, 5.0f, 1.5f, 4.0f,
    // no laugh, no bad ending
    0, {nullptr, nullptr, nullptr, nullptr}, -1, kDogPoses, kDogStepPoses,
    // a fixed push, no kick sound, blood from the first bite, it waits after the catch
    40.0f, nullptr, true, Hunter::kSearch, kDogHunterPoses};

void DogGrandpa::Reset() {
  PositionGo = engine::Vec3{0.0f};
  PositionOld = engine::Vec3{0.0f};
}

void DogGrandpa::StartTarget() {
  eatTimer_ = 0.0f;
  startPosition_ = position();
  std::string missing;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* marker = engine::Find(kMarkers[i]);
    patrol_[i] = marker ? marker->transform().position() : startPosition_;
    if (!marker) missing += std::string(missing.empty() ? "\"" : ", \"") + kMarkers[i] + "\"";
  }
  if (!missing.empty()) engine::log::Line("DogGrandpa on \"" + gameObject().name + "\": no marker " + missing + "; it patrols its start there");
  engine::GameObject* door = engine::Find("doorKeyDark");
  darkDoor_ = door ? door->GetComponent<DoorBase>() : nullptr;
  if (!darkDoor_) engine::log::Line("DogGrandpa on \"" + gameObject().name + "\": no door \"doorKeyDark\"; it counts as unlocked");
  oldMan_ = engine::Find("GrandPA");
  if (!oldMan_) engine::log::Line("DogGrandpa on \"" + gameObject().name + "\": no object \"GrandPA\" to follow");
  PositionGo = oldMan_ ? oldMan_->transform().position() : startPosition_;
}

void DogGrandpa::Started() {
  for (const char* name : kMarkers) {
    if (engine::GameObject* marker = engine::Find(name)) engine::Destroy(marker);
  }
  meat_ = engine::Find("gm_meat");
  if (!meat_) engine::log::Line("DogGrandpa on \"" + gameObject().name + "\": no object \"gm_meat\"; no meat holds it");
}

bool DogGrandpa::DarkDoorLocked() const {
  const DoorBase* door = darkDoor_.get();
  return door && door->Lock;
}

bool DogGrandpa::Following() const { return VariblesGlobal::game2_PosGrandPA == 0; }

void DogGrandpa::PickNextTarget() {
  SetAnimState("isWalking");
  if (Following()) {
    if (engine::GameObject* man = oldMan_.get()) PositionGo = man->transform().position();
    return;
  }
  PositionGo = patrol_[engine::Random::Range(0, DarkDoorLocked() ? 2 : 4)];
  // It guards the way out the player is carrying the means for.
  if (VariblesGlobal::SelectObject == "canoePaddle") PositionGo = patrol_[2];
  if (VariblesGlobal::SelectObject == "Wood") PositionGo = patrol_[3];
}

void DogGrandpa::GoToTarget() {
  if (glm::distance(position(), PositionGo) > kArrive) {
    WalkTo(PositionGo);
  } else if (Following()) {
    StartSearch(0.0f);  // the old man's new position next frame: it keeps at his heels
  } else {
    StartSearch(kPatrolWait);
    SetSpeed(kRunSpeed);
  }
}

void DogGrandpa::Sighting(engine::GameObject& p, float distance) {
  SetSpeed(kRunSpeed);
  const bool biting = state_ == kAttack || state_ == kKill;
  Hunter::Sighting(p, distance);
  if (!biting && state_ == kAttack) engine::Instantiate("sound/soundDogAttack");
}

void DogGrandpa::StateStep() {
  if (state_ != kEat) {
    Hunter::StateStep();
    return;
  }
  eatTimer_ -= engine::Time::deltaTime();
  engine::GameObject* meat = meat_.get();
  if (eatTimer_ <= 0.0f) {
    SetSpeed(kRunSpeed);
    if (meat) meat->transform().SetPosition(VariblesGlobal::game2_meatCoor);  // the piece goes home
    state_ = kWalk;
    return;
  }
  if (!meat) return;
  WalkTo(meat->transform().position());
  if (glm::distance(position(), meat->transform().position()) <= kEatPose) SetAnimState("isEat");
}

void DogGrandpa::EndOfFrame() {
  engine::GameObject* meat = meat_.get();
  if (!meat) return;
  if (glm::distance(position(), meat->transform().position()) > kMeatReach) {
    eatTimer_ = 0.0f;  // the meat taken away ends the meal next frame
    return;
  }
  if (state_ == kAttack || state_ == kKill || state_ == kEat) return;
  SetSpeed(kMeatSpeed);
  eatTimer_ = kEatTime;
  state_ = kEat;
  engine::GameObject* p = player();
  if (p && glm::distance(position(), p->transform().position()) <= kTellPlayer) ShowMessage(VariblesGlobalText::Text51);
}

void DogGrandpa::AfterCatch() {
  if (DarkDoorLocked()) {  // the run of this chapter is lost: it starts again
    ShowLoadingOverlay();
    engine::LoadScene("game2");
    return;
  }
  SendBack();
}
