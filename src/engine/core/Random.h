#pragma once
// The engine's shared random generator (seedable, so a seeded run repeats exactly),
// and the system clock that behaviours seeding their own generators read through.
#include <cstdint>
#include <functional>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);  // returns min when the range is empty
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // 0..1
  static std::mt19937& Generator();
};

// Ticks of the wall clock (100 ns units), replaceable so runs can be repeated.
class SystemClock {
 public:
  static std::int64_t Ticks();
  static void Set(std::function<std::int64_t()> source);  // nullptr restores the real clock
};

}  // namespace engine
