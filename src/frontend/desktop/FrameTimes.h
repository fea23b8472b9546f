#pragma once
// Frame times collected over a run, summarised as percentiles (for --bench-frames).
#include <string>
#include <vector>

namespace desktop {

class FrameTimes {
 public:
  explicit FrameTimes(std::size_t expected = 0) { seconds_.reserve(expected); }
  void Add(double seconds) { seconds_.push_back(seconds); }
  std::size_t Count() const { return seconds_.size(); }
  double Percentile(double percent) const;  // seconds, nearest rank; percent 0..100; 0 when empty
  // One line, e.g. "frames 600: p50 16.7 ms, p90 17.1 ms, p99 20.3 ms, max 31.0 ms".
  std::string Summary() const;

 private:
  std::vector<double> seconds_;
};

}  // namespace desktop
