// Scene load and one frame of chapter one, through the same runner the tests use.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/nav/NavRuntime.h"
#include "frontend/headless/Runner.h"

namespace {

void BM_LoadSceneGame(benchmark::State& state) {
  std::ostringstream sink;
  headless::RunnerOptions options;
  options.scene = "game";
  headless::Runner runner(options, sink);
  runner.Start();
  for (auto _ : state) {
    benchmark::DoNotOptimize(runner.engine().LoadSceneNow("game"));
    sink.str({});
  }
}
BENCHMARK(BM_LoadSceneGame)->Unit(benchmark::kMillisecond);

void BM_FrameGame(benchmark::State& state) {
  std::ostringstream sink;
  headless::RunnerOptions options;
  options.scene = "game";
  headless::Runner runner(options, sink);
  runner.Start();
  runner.RunLine("joystick 0 1");  // the player walks, where the scene has one
  runner.RunFrames(60);
  for (auto _ : state) {
    runner.RunFrames(1);
    sink.str({});
  }
}
BENCHMARK(BM_FrameGame)->Unit(benchmark::kMicrosecond);

// The navmesh bake that every chapter load does, on chapter one's marked floor and furniture.
void BM_NavBakeGame(benchmark::State& state) {
  std::ostringstream sink;
  headless::RunnerOptions options;
  options.scene = "game";
  headless::Runner runner(options, sink);
  runner.Start();
  engine::NavSystem* nav = runner.engine().nav();
  for (auto _ : state) nav->OnSceneLoaded(runner.engine().activeScene());
  state.counters["has_mesh"] = engine::NavRuntime::Get() && engine::NavRuntime::Get()->hasMesh() ? 1 : 0;
}
BENCHMARK(BM_NavBakeGame)->Unit(benchmark::kMillisecond);

}  // namespace
