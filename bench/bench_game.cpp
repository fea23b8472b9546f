// Scene load and one frame of chapter one, through the same runner the tests use.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/core/Engine.h"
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

}  // namespace
