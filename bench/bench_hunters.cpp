// Hunters hunting in a small room: 0, 2, 8 and 32 of the shipped ones (half old women, half old men, their
// figures moving), classic mode,
// the player moving about in a walled pen so that every hunter casts its sight ray every frame and the
// old women walk between their landmarks. BM_HunterFrame is a whole engine frame (their updates, the
// agents' crowd, physics); BM_HunterLogic only the hunters' own frame steps.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "frontend/headless/Runner.h"
#include "game/enemies/Hunter.h"
#include "game/state/VariblesGlobal.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRoom = R"({"objects":[
  {"name":"floor","position":[0,-0.1,0],"components":[{"type":"BoxCollider","size":[40,0.2,40],"nav":"walkable"}]},
  {"name":"penN","position":[0,1.5,3],"components":[{"type":"BoxCollider","size":[6,3,0.3],"nav":"obstacle"}]},
  {"name":"penS","position":[0,1.5,-3],"components":[{"type":"BoxCollider","size":[6,3,0.3],"nav":"obstacle"}]},
  {"name":"penE","position":[3,1.5,0],"components":[{"type":"BoxCollider","size":[0.3,3,6],"nav":"obstacle"}]},
  {"name":"penW","position":[-3,1.5,0],"components":[{"type":"BoxCollider","size":[0.3,3,6],"nav":"obstacle"}]},
  {"name":"FPSController","tag":"Player","position":[0,0.9,0],
   "components":[{"type":"CharacterController","radius":0.35,"height":1.8}],
   "children":[{"name":"PlayerHead","tag":"PlayerHead","position":[0,0.8,0],"components":[{"type":"SphereCollider","radius":0.15}]}]},
  {"name":"SpawnPoint","position":[0,0.905,0]},
  {"name":"table45","position":[12,0,12]},{"name":"ChairMainRoom","position":[-12,0,12]},
  {"name":"pumpkin371","position":[12,0,-12]},{"name":"kitchenFridge","position":[-12,0,-12]},
  {"name":"sideTable_4","position":[0,0,15]},{"name":"PosGrandPA","position":[-15,0,0]}
]})";

struct Room {
  explicit Room(int hunters) : runner(Options(), sink) {
    runner.Start();
    VariblesGlobal::GameMode = 1;
    engine::Engine& e = runner.engine();
    for (int i = 0; i < hunters; ++i) {
      engine::GameObject* o = e.Instantiate(i % 2 ? "characters/OldManHunter" : "characters/OldWomanHunter");
      if (!o) continue;
      const float a = 6.2831853f * static_cast<float>(i) / 32.0f;
      o->transform().SetPosition({14.0f * std::cos(a), 0.0f, 14.0f * std::sin(a)});
      if (auto* h = o->GetComponent<Hunter>()) list.push_back(h);
    }
    player = e.Find("FPSController");
    runner.RunFrames(120);  // everyone started and on the way
  }
  ~Room() {
    std::error_code ec;
    fs::remove_all(Dir(), ec);
  }
  // The player paces inside the pen, out of every hunter's sight.
  void Step() {
    clock += 1.0f / 60.0f;
    auto* capsule = player->GetComponent<engine::CharacterController>();
    capsule->SetEnabled(false);
    player->transform().SetPosition({1.5f * std::sin(clock), 0.9f, 1.5f * std::cos(clock)});
    capsule->SetEnabled(true);
  }
  static fs::path Dir() { return fs::temp_directory_path() / ("tarnwick-bench-hunters-" + std::to_string(::getpid())); }
  static headless::RunnerOptions Options() {
    fs::create_directories(Dir() / "scenes");
    std::ofstream(Dir() / "scenes/build.json") << R"({"scenes":["game"]})";
    std::ofstream(Dir() / "scenes/game.json") << kRoom;
    std::error_code ec;
    fs::create_directory_symlink(fs::path(TARNWICK_ASSETS_DIR) / "resources", Dir() / "resources", ec);
    fs::copy_file(fs::path(TARNWICK_ASSETS_DIR) / "sounds.json", Dir() / "sounds.json", ec);
    headless::RunnerOptions options;
    options.scene = "game";
    options.assetsDir = Dir().string();
    return options;
  }

  std::ostringstream sink;
  headless::Runner runner;
  std::vector<Hunter*> list;
  engine::GameObject* player = nullptr;
  float clock = 0.0f;
};

void BM_HunterFrame(benchmark::State& state) {
  Room room(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    room.Step();
    room.runner.RunFrames(1);
    room.sink.str({});
  }
  state.counters["hunters"] = static_cast<double>(room.list.size());
}
BENCHMARK(BM_HunterFrame)->Arg(0)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_HunterLogic(benchmark::State& state) {
  Room room(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    room.Step();
    for (Hunter* h : room.list) h->Update();
  }
  state.counters["hunters"] = static_cast<double>(room.list.size());
}
BENCHMARK(BM_HunterLogic)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
