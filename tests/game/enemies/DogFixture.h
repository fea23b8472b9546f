#pragma once
// The hunters' room as chapter two ("game2", the scene the dog's catch reloads): the old man to follow (a
// plain figure, not hunting), the four patrol markers in the corners, the dark door, the meat far from every
// route, and the shipped dog at the origin facing +z.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HunterFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/DogGrandpa.h"
#include "game/puzzles/DoorBase.h"

namespace dog_test {

namespace fs = std::filesystem;

inline std::string Yard() {
  std::string room = hunter_test::kRoom;
  room.erase(room.rfind(']'));
  return room + R"(,
  {"name":"GrandPA","position":[0,0,8]},
  {"name":"DogPos0","position":[10,0,10]},
  {"name":"DogPos1","position":[-10,0,10]},
  {"name":"DogPos2","position":[10,0,-10]},
  {"name":"DogPos3","position":[-10,0,-10]},
  {"name":"doorKeyDark","position":[18,1,-18],"components":[{"type":"BoxCollider","size":[0.1,2,1]},
    {"type":"Door","Lock":true,"LockNameKey":"KeyDark","Angle":90}]},
  {"name":"gm_meat","position":[-18,0.2,18],"components":[{"type":"BoxCollider","size":[0.2,0.2,0.2]}]}
]})";
}

inline fs::path YardDir() { return fs::temp_directory_path() / ("tarnwick-dog-" + std::to_string(::getpid())); }

inline engine::EngineConfig YardAssets() {
  const fs::path dir = YardDir();
  testing_support::WriteSceneAssets(dir, {{"game2", Yard()}, {"badend", R"({"objects":[]})"}});
  engine::EngineConfig c;
  c.assetsDir = dir.string();
  return c;
}

}  // namespace dog_test

class DogFixture : public ::testing::Test {
 protected:
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(dog_test::YardDir(), ec);
  }

  // The yard in `mode`; the dog starts with the first frame.
  DogGrandpa* Yard(int mode = 1) {
    VariblesGlobal::GameMode = mode;
    EXPECT_TRUE(t_.Load("game2"));
    VariblesGlobal::game2_meatCoor = t_.Find("gm_meat")->transform().position();
    engine::GameObject* o = t_.engine().Instantiate("characters/DogHunter");
    dog_ = o ? o->GetComponent<DogGrandpa>() : nullptr;
    return dog_;
  }

  engine::GameObject* Player() { return t_.Find("FPSController"); }
  void PutPlayer(float x, float z) {
    auto* capsule = Player()->GetComponent<engine::CharacterController>();
    capsule->SetEnabled(false);
    Player()->transform().SetPosition({x, 0.9f, z});
    capsule->SetEnabled(true);
  }
  void Unlock() { t_.Find("doorKeyDark")->GetComponent<DoorBase>()->Lock = false; }
  float Speed() { return dog_->gameObject().GetComponent<engine::NavMeshAgent>()->speed; }
  engine::Vec3 At() { return dog_->transform().position(); }
  float Flat(engine::Vec3 a, engine::Vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

  testing_support::TestEngine t_{dog_test::YardAssets()};
  DogGrandpa* dog_ = nullptr;
};
