/*
 * Turns the recorded frame times into nearest-rank percentiles and a one-line summary in
 * milliseconds.
 */
#include "frontend/desktop/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop {

double FrameTimes::Percentile(double percent) const {
  if (seconds_.empty()) return 0.0;
  // nth_element reorders its input, so it works on a copy and the samples keep their recorded
  // order.
  std::vector<double> sorted = seconds_;
  const double p = std::clamp(percent, 0.0, 100.0);
  // With 5 samples, 50 percent gives ceil(2.5) = rank 3, index 2; rank 0 also maps to index 0.
  const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
  const std::size_t index = rank == 0 ? 0 : rank - 1;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
  return sorted[index];
}

std::string FrameTimes::Summary() const {
  char line[160];
  std::snprintf(line, sizeof line, "frames %zu: p50 %.1f ms, p90 %.1f ms, p99 %.1f ms, max %.1f ms", seconds_.size(),
                Percentile(50) * 1000.0, Percentile(90) * 1000.0, Percentile(99) * 1000.0, Percentile(100) * 1000.0);
  return line;
}

}  // namespace desktop
