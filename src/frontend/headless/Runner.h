#pragma once
// The headless runner: loads a scene, plays an input script with a fixed frame time and writes
// one JSON object a line for what happens. tarnwick-sim, the scenario tests and the benchmarks use it.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace headless {

struct RunnerOptions {
  std::string scene = "main";
  std::string dataDir;       // empty: a private temporary folder, so runs never touch the player's save
  std::string language;      // device language by English name; empty: the environment's
  std::string assetsDir;     // empty: the build's assets folder
  std::string probeUrl;      // empty: the engine's setting (TARNWICK_PROBE_URL or its default)
  unsigned seed = 1;
  bool seeded = true;
  float dt = 1.0f / 60.0f;
  int screenWidth = 1920;
  int screenHeight = 1080;
  bool traceObjects = false;  // also print objects created and destroyed
};

class Runner {
 public:
  Runner(RunnerOptions options, std::ostream& out);
  ~Runner();

  // Loads the first scene; false (with error()) when its file is bad.
  bool Start();
  // Runs one script line; false on an error (unknown command, missing object), see error().
  bool RunLine(const std::string& line);
  // Runs a whole script; stops at the first error and reports its line number.
  bool RunScript(const std::string& script);
  bool RunSeconds(float seconds);  // false, running nothing, when the frames would not fit in an int (or NaN)
  void RunFrames(int frames);

  const std::string& error() const { return error_; }
  engine::Engine& engine();
  float dt() const { return options_.dt; }

  // Test aids.
  engine::GameObject* Find(const std::string& name);
  bool Click(const std::string& objectName);
  // A finger on a world object through the drawn camera (pointer 0), as a person would; each runs the frame
  // that delivers it. A press fails when the object cannot be seen there; a release lifts the finger wherever.
  bool Press(const std::string& objectName);
  bool Release(const std::string& objectName);
  bool Tap(const std::string& objectName);  // press, one frame, release at the same point
  // Turns the player's view to face an object (test aid).
  bool Aim(const std::string& objectName);
  // Autopilot: steers the joystick along a navmesh path until the player is within `within` metres of the
  // object, across the ground; fails when there is no path or after 60 s of game time, and ends (true) when
  // a scene loads on the way.
  bool WalkTo(const std::string& objectName, float within = 1.5f);

 private:
  struct Impl;
  bool Fail(const std::string& message);
  bool FingerDown(const char* command, const std::string& objectName);
  void Dump(const std::vector<std::string>& args);

  RunnerOptions options_;
  std::ostream& out_;
  std::unique_ptr<Impl> impl_;
  std::string error_;
  engine::Vec2 pressAt_{0.0f};  // where pointer 0 last went down
};

}  // namespace headless
