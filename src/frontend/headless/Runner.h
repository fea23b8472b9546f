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
  void RunSeconds(float seconds);
  void RunFrames(int frames);

  const std::string& error() const { return error_; }
  engine::Engine& engine();
  float dt() const { return options_.dt; }

  // Test aids.
  engine::GameObject* Find(const std::string& name);
  bool Click(const std::string& objectName);
  void Press(engine::GameObject& o);
  void Release(engine::GameObject& o);

 private:
  struct Impl;
  bool Fail(const std::string& message);
  void Dump(const std::vector<std::string>& args);

  RunnerOptions options_;
  std::ostream& out_;
  std::unique_ptr<Impl> impl_;
  std::string error_;
};

}  // namespace headless
