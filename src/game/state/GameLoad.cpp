/*
 * Prepares a chapter scene for a new run, then times the dog's barks. Start clears the run's
 * counters first, then readies the scene objects, draws the lock code, scatters the items and
 * shows the mode's icon. Update works from the scene name, bark stage and timer that Start has
 * set. A named object that is missing is logged and its step skipped, so the rest of the start
 * still runs.
 */
#include "game/state/GameLoad.h"

#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/state/VariblesGlobal.h"
#include "game/ui/InstantiateOnCanvas.h"

namespace {

// The marks must rise in this order and stay below kBarkCycle, or the timer restarts before a bark
// is due.
constexpr float kFirstBark = 15.0f;   // seconds into the cycle
constexpr float kSecondBark = 38.0f;  // seconds into the cycle
constexpr float kBarkCycle = 50.0f;   // seconds

struct ItemSpawn {
  const char* tag;
  const char* item;
};
// Each row pairs the tag of the candidate spawn points with the object to be moved to one of them.
constexpr ItemSpawn kItemSpawns[] = {{"GreenKey", "gm_KeyGreen"},
                                     {"RedKey", "gm_KeyRed"},
                                     {"SpawnScrewdriver", "gm_screwdriver"},
                                     {"Kusachki", "gm_kusachki"},
                                     {"SpawnWheel", "gm_wheel1"}};

engine::GameObject* FindOrLog(const char* name) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log::Line(std::string("GameLoad: no object named \"") + name + "\"");
  return o;
}

}  // namespace

int GameLoad::RandomNumber(int min, int max) {
  // The distribution below needs a lower bound no greater than its upper one, so an empty range
  // such as (5, 5) returns 5 here.
  if (max <= min) return min;
  const auto ticks = static_cast<std::uint64_t>(engine::SystemClock::Ticks());
  // Folds both halves of the tick count into the seed. Two calls on the same tick with the same
  // range give the same number.
  std::mt19937 generator(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
  return std::uniform_int_distribution<int>(min, max - 1)(generator);
}

// Only the fields listed here go back. GameMode, Sensitivity and SelectLanguage, for example,
// carry over between scenes, unlike in VariblesGlobal::Reset.
void GameLoad::ResetRun() {
  VariblesGlobal::PlayerHide = 0;
  VariblesGlobal::SelectObject = "";
  VariblesGlobal::SelectObjectOld = "";
  VariblesGlobal::Death = 0;
  VariblesGlobal::Ammo = 0;
  VariblesGlobal::BankaEnergy = 0;
  VariblesGlobal::EnergySpeed = 0.0f;
  VariblesGlobal::game2_OpenDoor = 0;
  VariblesGlobal::game2_PosGrandPA = 0;
  VariblesGlobal::Wrench = 0;
  VariblesGlobal::Wrench2 = 0;
  VariblesGlobal::Wrench3 = 0;
  VariblesGlobal::Wrench4 = 0;
  VariblesGlobal::carKluch = 0;
  VariblesGlobal::game2_Gvozdi = 0;
  VariblesGlobal::carKoleso = 0;
  VariblesGlobal::carBenzin = 0;
  VariblesGlobal::PauseGame = false;
  barkStage_ = 0;
  barkTimer_ = 0.0f;
}

void GameLoad::Start() {
  ResetRun();
  sceneName_ = engine::ActiveScene().name();

  if (sceneName_ == "game2") {
    // Read at the start, before a cut in meatbig can move the piece.
    if (engine::GameObject* meat = FindOrLog("gm_meat")) VariblesGlobal::game2_meatCoor = meat->transform().position();
  } else if (engine::GameObject* block = FindOrLog("PanelBlock")) {
    engine::Destroy(block);
  }

  // Off and on again, as the camera expects at the start of a run.
  if (engine::GameObject* cameraObject = FindOrLog("CameraFPS")) {
    if (auto* camera = cameraObject->GetComponent<engine::Camera>()) {
      camera->SetEnabled(false);
      camera->SetEnabled(true);
    } else {
      engine::log::Line("GameLoad: \"CameraFPS\" has no Camera");
    }
  }

  // The upper bound is excluded, so the code runs from 1001 to 9998 and always has four digits. It
  // is stored even when there is no sign to show it.
  VariblesGlobal::CODEnumberGenerate = std::to_string(RandomNumber(1001, 9999));
  if (engine::GameObject* sign = FindOrLog("textcode")) {
    if (auto* text = sign->GetComponent<engine::TextMesh>()) text->text = VariblesGlobal::CODEnumberGenerate;
    else engine::log::Line("GameLoad: \"textcode\" has no TextMesh");
  }

  PlaceItems();
  ShowModeIcon();
}

void GameLoad::PlaceItems() {
  for (const ItemSpawn& row : kItemSpawns) {
    const std::vector<engine::GameObject*> spawns = engine::Engine::Get().FindAllWithTag(row.tag);
    if (spawns.empty()) {
      engine::log::Line(std::string("GameLoad: no spawn point tagged \"") + row.tag + "\"");
      continue;
    }
    // The index must stay below the count: with three points it is 0, 1 or 2.
    const int chosen = engine::Random::Range(0, static_cast<int>(spawns.size()));
    if (engine::GameObject* item = FindOrLog(row.item)) item->transform().SetPosition(spawns[chosen]->transform().position());
    // Every point of the tag goes, the chosen one too, so nothing else can spawn there later.
    for (engine::GameObject* spawn : spawns) engine::Destroy(spawn);
  }
}

void GameLoad::ShowModeIcon() {
  switch (VariblesGlobal::GameMode) {
    // Sets no catch force, so SpeedKick keeps the value it already had.
    case 0:
      InstantiateOnCanvas("UI/icoGhost", "icoGhost");
      break;
    case 2:
      InstantiateOnCanvas("UI/icoDevil", "icoDevil");
      VariblesGlobal::SpeedKick = 750.0f;
      break;
    case 3:
      InstantiateOnCanvas("UI/IcoChick", "IcoChick");
      VariblesGlobal::SpeedKick = 250.0f;
      break;
    default:
      break;  // classic: no icon, and the catch force stays as the last hard or easy game left it
  }
}

void GameLoad::Update() {
  barkTimer_ += engine::Time::deltaTime();
  const bool dogScene = sceneName_ == "game2";
  // Checked one after the other, so a long frame past both marks plays both barks.
  if (barkTimer_ > kFirstBark && barkStage_ == 0 && dogScene) {
    barkStage_ = 1;
    Bark();
  }
  if (barkTimer_ > kSecondBark && barkStage_ == 1 && dogScene) {
    barkStage_ = 2;
    Bark();
  }
  // Tested last, so a frame that takes the timer from 14 to 51 still plays both barks before the
  // cycle restarts.
  if (barkTimer_ > kBarkCycle) {
    barkStage_ = 0;
    barkTimer_ = 0.0f;  // the surplus over the cycle is dropped
  }
}

void GameLoad::Bark() {
  // Looked up anew for each bark, so the sound starts where the dog is at that moment.
  engine::GameObject* dog = FindOrLog("DogGrandPa");
  if (!dog) return;
  engine::GameObject* sound = engine::Instantiate("sound/soundDogVoice");
  if (!sound) return;
  sound->transform().SetPosition(dog->transform().position());
  sound->transform().SetRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}
