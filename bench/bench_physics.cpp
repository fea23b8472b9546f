// Ray casts against a room-sized scene of 200 boxes, the load the tap rule and the enemies' sight lines put on it.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BodyDesc;
using engine::Vec3;

// Times batches of kRays casts through a scene built once, outside the timed loop. Boxes and rays
// come from one generator with a fixed seed, so adding, removing or reordering a draw shifts the
// values drawn after it and makes earlier timings incomparable.
constexpr int kRays = 1000;

struct Scene {
  engine::PhysicsWorld world;
  std::vector<Vec3> origins, directions;

  Scene() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    BodyDesc floor;
    floor.shape.halfExtents = {30, 0.5f, 30};
    floor.position = {0, -0.5f, 0};
    world.AddBody(floor);
    for (int i = 0; i < 200; ++i) {  // furniture, walls and crates over a 40 x 40 m plot
      BodyDesc box;
      box.shape.halfExtents = {0.2f + unit(random), 0.2f + unit(random) * 1.5f, 0.2f + unit(random)};
      // The centre sits at half the height, so the box's underside is at y 0, level with the
      // floor's top (-0.5 + 0.5).
      box.position = {(unit(random) - 0.5f) * 40, box.shape.halfExtents.y, (unit(random) - 0.5f) * 40};
      box.rotation = glm::angleAxis(unit(random) * 6.28f, Vec3(0, 1, 0));
      // Indices 0, 10, ... 190 are dynamic: 20 of the 200.
      box.motion = i % 10 == 0 ? engine::Motion::Dynamic : engine::Motion::Static;
      world.AddBody(box);
    }
    for (int i = 0; i < 5; ++i) world.Step(0.02f);
    for (int i = 0; i < kRays; ++i) {
      origins.push_back({(unit(random) - 0.5f) * 40, 0.3f + unit(random) * 2, (unit(random) - 0.5f) * 40});
      // Left unnormalised; the vertical part stays within 0.15 either way.
      directions.push_back({unit(random) - 0.5f, (unit(random) - 0.5f) * 0.3f, unit(random) - 0.5f});
    }
  }
};

void BM_Raycast200Boxes(benchmark::State& state) {
  Scene scene;
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRays; ++i)
      hits += scene.world.Raycast(scene.origins[i], scene.directions[i], 30.0f).has_value();
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kRays);
  // A rate inverted is time per ray: 1000 rays in 2 ms give 2 microseconds.
  state.counters["per_ray"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRays,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Raycast200Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace
