/*
 * Draws every random number from one shared generator, so the order of calls decides what each
 * caller gets, and reads the wall clock through a replaceable source.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {
namespace {

std::mt19937& Gen() {
  // The fixed seed makes runs repeat even if Seed is never called.
  static std::mt19937 gen(12345u);
  return gen;
}

std::function<std::int64_t()>& ClockSource() {
  static std::function<std::int64_t()> source;
  return source;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Gen().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Gen());
}

float Random::Value() { return Range(0.0f, 1.0f); }
std::mt19937& Random::Generator() { return Gen(); }

std::int64_t SystemClock::Ticks() {
  // An empty function tests false, so Set(nullptr) falls through to the real clock.
  if (ClockSource()) return ClockSource()();
  using namespace std::chrono;
  return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
}

void SystemClock::Set(std::function<std::int64_t()> source) { ClockSource() = std::move(source); }

}  // namespace engine
