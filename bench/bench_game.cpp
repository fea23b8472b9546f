// Chapter one through the same runner the tests use: its load, one frame, and its navmesh bake.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/nav/NavRuntime.h"
#include "frontend/headless/Runner.h"

namespace {

// Chapter one, started; its output goes to a sink that each iteration empties.
struct ChapterOne {
  ChapterOne() : runner(Options(), sink) { runner.Start(); }
  static headless::RunnerOptions Options() {
    headless::RunnerOptions options;
    options.scene = "game";
    return options;
  }
  std::ostringstream sink;
  headless::Runner runner;
};

void BM_LoadSceneGame(benchmark::State& state) {
  ChapterOne game;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.runner.engine().LoadSceneNow("game"));
    game.sink.str({});
  }
}
BENCHMARK(BM_LoadSceneGame)->Unit(benchmark::kMillisecond);

void BM_FrameGame(benchmark::State& state) {
  ChapterOne game;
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
  ChapterOne game;
  engine::NavSystem* nav = game.runner.engine().nav();
  for (auto _ : state) nav->OnSceneLoaded(game.runner.engine().activeScene());
  state.counters["has_mesh"] = engine::NavRuntime::Get() && engine::NavRuntime::Get()->hasMesh() ? 1 : 0;
}
BENCHMARK(BM_NavBakeGame)->Unit(benchmark::kMillisecond);

}  // namespace
