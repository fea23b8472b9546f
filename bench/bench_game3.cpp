// Chapter three, the farmstead: its load as the chapter screen does it, navmesh bake included, and the bake alone.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/nav/NavRuntime.h"
#include "frontend/headless/Runner.h"

namespace {

// Times loading, baking and stepping one scene, each benchmark on its own started runner built
// before the timed loop. The runner writes to sink, which the load and frame loops empty on each
// pass so its text does not pile up.
struct ChapterThree {
  ChapterThree() : runner(Options(), sink) { runner.Start(); }
  static headless::RunnerOptions Options() {
    headless::RunnerOptions options;
    options.scene = "game3";
    return options;
  }
  // Stays declared before runner: members are built in declaration order, and the runner's
  // constructor is handed this stream.
  std::ostringstream sink;
  headless::Runner runner;
};

void BM_LoadSceneGame3(benchmark::State& state) {
  ChapterThree farm;
  for (auto _ : state) {
    benchmark::DoNotOptimize(farm.runner.engine().LoadSceneNow("game3"));
    farm.sink.str({});
  }
}
BENCHMARK(BM_LoadSceneGame3)->Unit(benchmark::kMillisecond);

void BM_NavBakeGame3(benchmark::State& state) {
  ChapterThree farm;
  engine::NavSystem* nav = farm.runner.engine().nav();
  for (auto _ : state) nav->OnSceneLoaded(farm.runner.engine().activeScene());
  // Read after the timing, so a bake that left no mesh shows as 0.
  state.counters["has_mesh"] = engine::NavRuntime::Get() && engine::NavRuntime::Get()->hasMesh() ? 1 : 0;
}
BENCHMARK(BM_NavBakeGame3)->Unit(benchmark::kMillisecond);

void BM_FrameGame3(benchmark::State& state) {
  ChapterThree farm;
  farm.runner.RunLine("joystick 0 1");  // the player walks up the track
  // Run before the timed loop, so the scene's first frames stay out of the figure.
  farm.runner.RunFrames(60);
  for (auto _ : state) {
    farm.runner.RunFrames(1);
    farm.sink.str({});
  }
}
BENCHMARK(BM_FrameGame3)->Unit(benchmark::kMicrosecond);

}  // namespace
