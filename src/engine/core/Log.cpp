/*
 * Sends each line to stderr if echo is on, then to a capped history, then to the sinks in the
 * order they were added. One function-local static, built on first use, holds all of it.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine::log {
namespace {

constexpr std::size_t kKeep = 1000;

struct State {
  std::vector<LogSink*> sinks;
  std::vector<std::string> kept;
  bool echo = true;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void Line(std::string_view line) {
  State& s = S();
  if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  // With 1000 lines kept, the oldest goes before the new one is added, so the history never passes
  // 1000.
  if (s.kept.size() >= kKeep) s.kept.erase(s.kept.begin());
  s.kept.emplace_back(line);
  for (LogSink* sink : s.sinks) sink->OnLogLine(line);
}

void AddSink(LogSink* sink) { S().sinks.push_back(sink); }

void RemoveSink(LogSink* sink) {
  auto& v = S().sinks;
  v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}

void SetEcho(bool toStderr) { S().echo = toStderr; }
const std::vector<std::string>& Kept() { return S().kept; }
void ClearKept() { S().kept.clear(); }

}  // namespace engine::log
