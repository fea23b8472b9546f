/*
 * Advances coroutines by polling. Each wait stores a condition in the promise as it suspends, and
 * Step resumes the body only once that condition holds.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Logging without rethrowing lets the coroutine reach its final suspend, so Step then reports it
// as ended.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    log::Line(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    log::Line("routine ended by an exception");
  }
}

bool Routine::Step() {
  if (done()) return false;
  auto& ready = handle_.promise().ready;
  if (ready && !ready()) return true;
  // Cleared before resuming, because the body may store its next wait during resume.
  ready = nullptr;
  handle_.resume();
  return !handle_.done();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  const float until = Time::time() + seconds;
  const long long frame = Time::frameCount();
  // The frame test makes even WaitSeconds{0} wait for a later frame.
  h.promise().ready = [until, frame] { return Time::frameCount() > frame && Time::time() >= until; };
}

}  // namespace engine

namespace engine {

void WaitNextFrame::await_suspend(Routine::Handle h) const {
  const long long frame = Time::frameCount();
  h.promise().ready = [frame] { return Time::frameCount() > frame; };
}

}  // namespace engine
