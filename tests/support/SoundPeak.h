#pragma once
// The loudest sample of a rendered clip, for tests that check a sound can be heard.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace testing_support {

inline int Peak(const std::vector<std::int16_t>& pcm) {
  int peak = 0;
  for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

}  // namespace testing_support
