/*
 * Holds the clock as static state that BeginFrame advances once per call.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::time_ = 0.0f;
float Time::delta_ = 0.0f;
bool Time::inFixed_ = false;
long long Time::frame_ = 0;

float Time::time() { return time_; }
// Inside a fixed step this gives 0.02 however long the frame took, so the same movement code suits
// both updates.
float Time::deltaTime() { return inFixed_ ? kFixedStep : delta_; }
long long Time::frameCount() { return frame_; }

void Time::Reset() {
  time_ = 0.0f;
  delta_ = 0.0f;
  inFixed_ = false;
  frame_ = 0;
}

void Time::BeginFrame(float dt, long long frame) {
  frame_ = frame;
  delta_ = dt;
  time_ += dt;
}

void Time::SetInFixedStep(bool inFixed) { inFixed_ = inFixed; }

}  // namespace engine
