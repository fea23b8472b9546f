#pragma once
// A small room to hunt in: a 40 x 40 m floor on the navmesh with a wall west of the middle, the player's
// capsule with its head, the spawn point, the skull counter and the old woman's landmarks. Hunters stand at
// the origin facing +z; the room is a real scene named "game" (they read the scene's name) in a scratch
// assets folder that also holds a "badend" to load, beside the game's own resources.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SceneAssets.h"
#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "game/enemies/Hunter.h"
#include "game/state/VariblesGlobal.h"

namespace hunter_test {

namespace fs = std::filesystem;

inline constexpr const char* kRoom = R"({"objects":[
  {"name":"floor","position":[0,-0.1,0],"components":[{"type":"BoxCollider","size":[40,0.2,40],"nav":"walkable"}]},
  {"name":"wall","position":[-4,1.5,0],"components":[{"type":"BoxCollider","size":[0.3,3,4],"nav":"obstacle"}]},
  {"name":"FPSController","tag":"Player","position":[0,0.9,-15],
   "components":[{"type":"CharacterController","radius":0.35,"height":1.8}],
   "children":[{"name":"PlayerHead","tag":"PlayerHead","position":[0,0.8,0],"components":[{"type":"SphereCollider","radius":0.15}]}]},
  {"name":"SpawnPoint","position":[-15,0.905,-15]},
  {"name":"Canvas","components":[{"type":"Canvas"}],"children":[{"name":"IcoSkullText","components":[{"type":"Text"}]}]},
  {"name":"table45","position":[12,0,12]},
  {"name":"ChairMainRoom","position":[-12,0,12]},
  {"name":"pumpkin371","position":[12,0,-12]},
  {"name":"kitchenFridge","position":[-12,0,-12]},
  {"name":"sideTable_4","position":[0,0,15]}
]})";

// A hunter with everything a scene gives one; `type` is its class, `camera` its death camera's name.
inline std::string HunterJson(const std::string& name, const std::string& type, const std::string& camera,
                              float x = 0.0f, float z = 0.0f) {
  return R"({"name":")" + name + R"(","tag":"Bot","position":[)" + std::to_string(x) + ",0," + std::to_string(z) +
         R"(],"components":[
    {"type":"NavMeshAgent","speed":2.5,"acceleration":20,"angularSpeed":360,"radius":0.35,"height":1.8},
    {"type":"Animator"},{"type":"AudioSource","clip":"footstep1","loop":true},
    {"type":"CapsuleCollider","radius":0.3,"height":1.6,"center":[0,0.8,0]},{"type":"Rigidbody","isKinematic":true},
    {"type":"BoxCollider","size":[0.9,1.8,0.9],"center":[0,0.9,0],"isTrigger":true},
    {"type":")" + type + R"("}],
   "children":[{"name":")" + camera + R"(","position":[0,1.55,0.9],"rotation":[10,180,0],
     "components":[{"type":"Camera","depth":5},{"type":"Rigidbody","isKinematic":true},{"type":"SphereCollider","radius":0.1}]}]})";
}

inline fs::path RoomDir() { return fs::temp_directory_path() / ("tarnwick-hunters-" + std::to_string(::getpid())); }

inline engine::EngineConfig RoomAssets() {
  const fs::path dir = RoomDir();
  testing_support::WriteSceneAssets(dir, {{"game", kRoom}, {"badend", R"({"objects":[]})"}});
  engine::EngineConfig c;
  c.assetsDir = dir.string();
  return c;
}

}  // namespace hunter_test

class HunterFixture : public ::testing::Test {
 protected:
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(hunter_test::RoomDir(), ec);  // the link goes, the game's resources stay
  }

  // The room in `mode` with one hunter at the origin; its Start comes with the first frame.
  template <class H>
  H* Room(int mode, const std::string& type = "HumanMa", const std::string& camera = "CameraGrandMA",
          const std::string& name = "GrandMA") {
    VariblesGlobal::GameMode = mode;
    EXPECT_TRUE(t_.Load("game"));
    engine::GameObject* o = t_.Build(hunter_test::HunterJson(name, type, camera));
    hunter_ = o ? o->GetComponent<Hunter>() : nullptr;
    return o ? o->GetComponent<H>() : nullptr;
  }

  engine::GameObject* Player() { return t_.Find("FPSController"); }
  void PutPlayer(float x, float z) {
    auto* capsule = Player()->GetComponent<engine::CharacterController>();
    capsule->SetEnabled(false);
    Player()->transform().SetPosition({x, 0.9f, z});
    capsule->SetEnabled(true);
  }
  // The player at `distance` metres from the origin, `degrees` off +z towards +x.
  void PutPlayerAt(float distance, float degrees) {
    const float r = glm::radians(degrees);
    PutPlayer(distance * std::sin(r), distance * std::cos(r));
  }

  testing_support::TestEngine t_{hunter_test::RoomAssets()};
  Hunter* hunter_ = nullptr;
};
