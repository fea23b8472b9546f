// The chapters through the same runner the tests use: their loads, a frame, and their navmesh bakes.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/nav/NavRuntime.h"
#include "frontend/headless/Runner.h"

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

}  // namespace
