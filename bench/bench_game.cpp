// The chapters through the same runner the tests use: their loads, a frame, and their navmesh bakes.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavRuntime.h"
#include "frontend/headless/Runner.h"
#include "game/enemies/Hunter.h"
#include "game/state/VariblesGlobal.h"

namespace {

// A chapter, started; its output goes to a sink that each iteration empties.
struct Chapter {
  explicit Chapter(const char* scene) : runner(Options(scene), sink) { runner.Start(); }
  static headless::RunnerOptions Options(const char* scene) {
    headless::RunnerOptions options;
    options.scene = scene;
    return options;
  }
  std::ostringstream sink;
  headless::Runner runner;
};

void BM_LoadSceneGame(benchmark::State& state) {
  Chapter game("game");
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.runner.engine().LoadSceneNow("game"));
    game.sink.str({});
  }
}
BENCHMARK(BM_LoadSceneGame)->Unit(benchmark::kMillisecond);

void BM_FrameGame(benchmark::State& state) {
  Chapter game("game");
  game.runner.RunLine("joystick 0 1");  // the player walks
  game.runner.RunFrames(60);
  for (auto _ : state) {
    game.runner.RunFrames(1);
    game.sink.str({});
  }
}
BENCHMARK(BM_FrameGame)->Unit(benchmark::kMicrosecond);

// The bake every chapter load does, from chapter one's marked floor and furniture.
void BM_NavBakeGame(benchmark::State& state) {
  Chapter game("game");
  engine::NavSystem* nav = game.runner.engine().nav();
  for (auto _ : state) nav->OnSceneLoaded(game.runner.engine().activeScene());
  state.counters["has_mesh"] = engine::NavRuntime::Get() && engine::NavRuntime::Get()->hasMesh() ? 1 : 0;
}
BENCHMARK(BM_NavBakeGame)->Unit(benchmark::kMillisecond);

// Chapter two is the large outdoor one: about 110 x 110 m of yard and shore baked at every load.
void BM_LoadSceneGame2(benchmark::State& state) {
  Chapter game("game2");
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.runner.engine().LoadSceneNow("game2"));
    game.sink.str({});
  }
}
BENCHMARK(BM_LoadSceneGame2)->Unit(benchmark::kMillisecond);

void BM_NavBakeGame2(benchmark::State& state) {
  Chapter game("game2");
  engine::NavSystem* nav = game.runner.engine().nav();
  for (auto _ : state) nav->OnSceneLoaded(game.runner.engine().activeScene());
  state.counters["has_mesh"] = engine::NavRuntime::Get() && engine::NavRuntime::Get()->hasMesh() ? 1 : 0;
}
BENCHMARK(BM_NavBakeGame2)->Unit(benchmark::kMillisecond);

// Chapter two hunted: classic mode after the fly-over, the old woman on her rounds, the old man at his post,
// the dog on patrol, every one of them casting its sight ray each frame, and the player pacing the loft
// (where nobody reaches them, so no catch restarts the chapter mid-run). The player walks there by the
// joystick, to and fro.
struct HuntedYard : Chapter {
  HuntedYard() : Chapter("game2") {
    runner.RunLine("set GameMode 1");
    runner.RunFrames(18 * 60);  // the fly-over
    runner.RunLine("teleport FPSController -83.5 6.905 -91.5");
    runner.RunLine("set game2_PosGrandPA 1");  // the dog patrols
    runner.RunFrames(2);
    runner.RunLine("aim PartPistol2");
    for (const char* name : {"GrandMA", "GrandPA", "DogGrandPa"}) {
      engine::GameObject* o = runner.Find(name);
      if (Hunter* h = o ? o->GetComponent<Hunter>() : nullptr) hunters.push_back(h);
    }
    runner.RunFrames(60);
  }
  void Pace() {
    if (frame++ % 60 != 0) return;
    forward = !forward;
    runner.RunLine(forward ? "joystick 0 1" : "joystick 0 -1");
  }
  std::vector<Hunter*> hunters;
  int frame = 0;
  bool forward = false;
};

void BM_FrameGame2Hunted(benchmark::State& state) {
  HuntedYard yard;
  for (auto _ : state) {
    yard.Pace();
    yard.runner.RunFrames(1);
    yard.sink.str({});
  }
  state.counters["hunters"] = static_cast<double>(yard.hunters.size());
  state.counters["restarts"] = static_cast<double>(VariblesGlobal::Death);
}
BENCHMARK(BM_FrameGame2Hunted)->Unit(benchmark::kMicrosecond);

// Only the three hunters' own frame steps (sight rays, states, targets), the frame around them run apart.
void BM_HuntersLogicGame2(benchmark::State& state) {
  HuntedYard yard;
  for (auto _ : state) {
    state.PauseTiming();
    yard.Pace();
    yard.runner.RunFrames(1);
    yard.sink.str({});
    state.ResumeTiming();
    for (Hunter* h : yard.hunters) h->Update();
  }
  state.counters["hunters"] = static_cast<double>(yard.hunters.size());
}
BENCHMARK(BM_HuntersLogicGame2)->Unit(benchmark::kMicrosecond);

}  // namespace
