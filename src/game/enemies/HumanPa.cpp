#include "game/enemies/HumanPa.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/VariblesGlobal.h"

engine::Vec3 HumanPa::PositionGo{0.0f};
engine::Vec3 HumanPa::PositionOld{0.0f};
bool HumanPa::CameraPosition = true;
int HumanPa::State2 = 0;

//                           class      death camera     flag                  target               last position
const HunterKind HumanPa::kKind{"HumanPa", "CameraGrandPA", &VariblesGlobal::PaSee, &HumanPa::PositionGo, &HumanPa::PositionOld,
    // view angle by mode: ghost, classic, hard, easy; speed likewise (-1: the scene's)
    {150.0f, 150.0f, 180.0f, 100.0f}, {-1.0f, -1.0f, 3.8f, 2.0f},
    // all round (m), sight kept (s), stun (s), attack (s), kill (s)
    7.0f, 1.0f, 200.0f, 1.0f, 4.0f,
    // draw 0..3: his laugh, hers, or none
    4, {"soundHuman/SoundGrandpaLaught1", "soundHuman/SoundGrannyLaught1", nullptr, nullptr},
    1, kPeoplePoses, kPeopleStepPoses};

void HumanPa::Reset() {
  PositionGo = engine::Vec3{0.0f};
  PositionOld = engine::Vec3{0.0f};
  CameraPosition = true;
  State2 = 0;
}

void HumanPa::StartTarget() {
  post_ = position();
  if (engine::GameObject* marker = engine::Find("PosGrandPA")) {
    post_ = marker->transform().position();
  } else {
    engine::log::Line("HumanPa on \"" + gameObject().name + "\": no object \"PosGrandPA\"; his post is where he stands");
  }
  PositionGo = post_;
  startPosition_ = post_;
}

void HumanPa::Started() {
  if (engine::GameObject* marker = engine::Find("PosGrandPA")) engine::Destroy(marker);
}

void HumanPa::BeforeStateStep() {
  if (State2 != 1) return;
  State2 = 0;
  if (engine::GameObject* p = player()) PositionGo = p->transform().position();
}

void HumanPa::WalkStep() {
  CameraPosition = glm::distance(position(), post_) <= kAtPost;
  if (CameraPosition) SetAnimState("idle");
  GoToTarget();
}

void HumanPa::GoToTarget() {
  if (glm::distance(position(), PositionGo) <= kArrive) {
    if (CameraPosition) {
      PositionGo = post_;  // an alert next to his post: he stays
    } else {
      StartSearch();
    }
  } else {
    SetAnimState("walk");
  }
  WalkTo(PositionGo);
}
