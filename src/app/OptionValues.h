#pragma once
// Strict readers for command-line values: the whole text must be the number, in range, or the
// program refuses it with a reason (std::stof takes "1x" as 1 and "nan" as a number).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace app {

// A finite decimal number within [lo, hi].
inline bool ReadNumber(const std::string& s, double lo, double hi, double& out) {
  double v = 0;
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(s.data(), end, v);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v) || v < lo || v > hi) return false;
  out = v;
  return true;
}

// A whole number in decimal digits within [lo, hi] (no sign for unsigned ranges, no spaces).
inline bool ReadWhole(const std::string& s, long long lo, long long hi, long long& out) {
  long long v = 0;
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(s.data(), end, v);
  if (r.ec != std::errc() || r.ptr != end || v < lo || v > hi) return false;
  out = v;
  return true;
}

// "WxH", each side 1..maxSide pixels.
inline bool ReadSize(const std::string& s, int maxSide, int& w, int& h) {
  const auto x = s.find('x');
  long long a = 0, b = 0;
  if (x == std::string::npos || !ReadWhole(s.substr(0, x), 1, maxSide, a) || !ReadWhole(s.substr(x + 1), 1, maxSide, b))
    return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace app
