// Bakes of a house-sized level and of a yard many tiles wide, and a batch of path queries over the house.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/nav/NavMesh.h"

namespace {

using engine::Mat4;
using engine::NavBuildInput;
using engine::NavMesh;
using engine::Vec3;

void Box(NavBuildInput& in, Vec3 centre, Vec3 size, bool walkable) {
  engine::AddBox(in, glm::scale(glm::translate(Mat4(1.0f), centre), size), walkable);
}

// 40 x 40 m ground, a 4 x 4 grid of 6 m rooms with a door in the middle of every side, furniture in 12 of them:
// 63 boxes.
NavBuildInput House() {
  NavBuildInput in;
  Box(in, {0, -0.1f, 0}, {40, 0.2f, 40}, true);
  for (int line = 0; line < 5; ++line) {
    const float at = -12.0f + 6.0f * line;
    for (int seg = 0; seg < 5; ++seg) {
      const float mid = -12.0f + 6.0f * seg;  // 4.8 m segments leave 1.2 m doors between them
      Box(in, {at, 1.25f, mid}, {0.2f, 2.5f, 4.8f}, false);
      Box(in, {mid, 1.25f, at}, {4.8f, 2.5f, 0.2f}, false);
    }
  }
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int room = 0; room < 16; ++room) {
    if (room % 4 == 3) continue;  // leave some rooms bare
    const float x = -9.0f + 6.0f * (room % 4), z = -9.0f + 6.0f * (room / 4);
    const float h = 0.4f + next() * 1.4f;
    Box(in, {x + next() - 0.5f, h / 2, z + next() - 0.5f}, {0.8f + next(), h, 0.6f + next()}, false);
  }
  return in;
}

// One whole bake of `in` an iteration, at the game's settings.
void BakeEachIteration(benchmark::State& state, const NavBuildInput& in) {
  for (auto _ : state) {
    NavMesh mesh;
    std::string error;
    if (!mesh.Bake(in, engine::NavSettings{}, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(mesh);
  }
  state.counters["boxes"] = static_cast<double>(in.walkable.size() / 12);
}

void BM_BakeHouse(benchmark::State& state) {
  const NavBuildInput in = House();
  BakeEachIteration(state, in);
  state.counters["triangles"] = static_cast<double>(in.walkable.size());
}
BENCHMARK(BM_BakeHouse)->Unit(benchmark::kMillisecond);

// 100 x 100 m of yard crossed by fences with gates, sheds in rows: many tiles at the finest cells.
NavBuildInput Yard() {
  NavBuildInput in;
  Box(in, {0, -0.1f, 0}, {100, 0.2f, 100}, true);
  for (int line = -2; line <= 2; ++line) {
    const float z = 20.0f * line;
    Box(in, {-26, 1.0f, z}, {46, 2.0f, 0.1f}, false);  // a 2 m gate at x -3..-1
    Box(in, {25.5f, 1.0f, z}, {49, 2.0f, 0.1f}, false);
  }
  for (int i = 0; i < 16; ++i) Box(in, {-40.0f + 5.5f * i, 1.5f, 10.0f}, {3, 3, 4}, false);
  return in;
}

void BM_BakeYard(benchmark::State& state) { BakeEachIteration(state, Yard()); }
BENCHMARK(BM_BakeYard)->Unit(benchmark::kMillisecond);

void BM_HundredPaths(benchmark::State& state) {
  NavMesh mesh;
  std::string error;
  if (!mesh.Bake(House(), engine::NavSettings{}, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<Vec3> ends;
  unsigned seed = 777;
  for (int i = 0; i < 200; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const float x = static_cast<float>(seed % 3800) / 100.0f - 19.0f;
    seed = seed * 1664525u + 1013904223u;
    const float z = static_cast<float>(seed % 3800) / 100.0f - 19.0f;
    ends.emplace_back(x, 0.0f, z);
  }
  std::vector<Vec3> corners;
  int found = 0;
  for (auto _ : state) {
    found = 0;
    for (int i = 0; i < 100; ++i) found += mesh.FindPath(ends[i * 2], ends[i * 2 + 1], corners) ? 1 : 0;
    benchmark::DoNotOptimize(corners.data());
  }
  state.counters["found"] = found;
}
BENCHMARK(BM_HundredPaths)->Unit(benchmark::kMicrosecond);

}  // namespace
