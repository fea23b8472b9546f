#include "game/enemies/HumanMa.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/state/VariblesGlobal.h"

engine::Vec3 HumanMa::PositionGo{0.0f};
engine::Vec3 HumanMa::PositionOld{0.0f};

//                           class      death camera     flag                  target               last position
const HunterKind HumanMa::kKind{"HumanMa", "CameraGrandMA", &VariblesGlobal::MaSee, &HumanMa::PositionGo, &HumanMa::PositionOld,
    // view angle by mode: ghost, classic, hard, easy; speed likewise (-1: the scene's)
    {130.0f, 130.0f, 160.0f, 90.0f}, {-1.0f, -1.0f, 3.5f, 1.8f},
    // all round (m), sight kept (s), stun (s), attack (s), kill (s)
    7.0f, 1.0f, 120.0f, 1.0f, 4.0f,
    // one laugh in three at the blow
    3, {"soundHuman/SoundGrannyLaught2", nullptr, nullptr, nullptr},
    0, kPeoplePoses, kPeopleStepPoses};

namespace {

struct Landmarks {
  const char* scene;
  const char* first;  // her target when she starts
  std::array<const char*, 5> names;
  int count;
};

constexpr Landmarks kLandmarks[] = {
    {"game", "table45", {"table45", "ChairMainRoom", "pumpkin371", "kitchenFridge", "sideTable_4"}, 5},
    {"game2", "Stairs758", {"campfireStones", "treeStump1", "Stairs758", "treeStump2", nullptr}, 4},
};

const Landmarks* LandmarksOf(const std::string& scene) {
  for (const Landmarks& l : kLandmarks) {
    if (scene == l.scene) return &l;
  }
  return nullptr;  // elsewhere she keeps the target the last scene left
}

void GoToLandmark(const char* name) {
  if (engine::GameObject* o = engine::Find(name)) {
    HumanMa::PositionGo = o->transform().position();
  } else {
    engine::log::Line(std::string("HumanMa: no landmark \"") + name + "\"; she keeps her target");
  }
}

}  // namespace

void HumanMa::Reset() {
  PositionGo = engine::Vec3{0.0f};
  PositionOld = engine::Vec3{0.0f};
}

void HumanMa::StartTarget() {
  if (const Landmarks* l = LandmarksOf(engine::Engine::Get().activeScene().name())) GoToLandmark(l->first);
  startPosition_ = position();
}

void HumanMa::PickNextTarget() {
  SetAnimState("walk");
  const Landmarks* l = LandmarksOf(engine::Engine::Get().activeScene().name());
  if (!l) return;
  GoToLandmark(l->names[engine::Random::Range(0, l->count)]);
}
