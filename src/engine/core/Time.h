#pragma once
// The game clock. All values in seconds, single precision as the game logic expects.

namespace engine {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;  // seconds per physics step

  static float time();            // game clock: frame times summed since the engine started
  static float deltaTime();       // this frame's time; inside a fixed update, the fixed step
  static float fixedDeltaTime() { return kFixedStep; }
  static long long frameCount();  // frames completed before this one

  // Engine side.
  static void Reset();
  static void BeginFrame(float dt, long long frame);
  static void SetInFixedStep(bool inFixed);

 private:
  static float time_;
  static float delta_;
  static bool inFixed_;
  static long long frame_;
};

}  // namespace engine
