#pragma once
// The engine log: one line per message. Sinks see every line; tests read the kept lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void OnLogLine(std::string_view /*line*/) {}
};

namespace log {

void Line(std::string_view line);
void AddSink(LogSink* sink);
void RemoveSink(LogSink* sink);
void SetEcho(bool toStderr);            // off in tests and in the runner, which prints its own events
const std::vector<std::string>& Kept(); // the last lines (at most 1000)
void ClearKept();

}  // namespace log
}  // namespace engine
