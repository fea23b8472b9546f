#pragma once
// A fresh engine with every game class registered and the global records at their start values,
// as in a new process. Build objects from short JSON strings and step frames.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene_io/Resources.h"
#include "game/register.h"

namespace testing_support {

class TestEngine {
 public:
  explicit TestEngine(engine::EngineConfig config = {}) : engine_(WithDataDir(std::move(config), ownDataDir_)) {
    engine::log::SetEcho(false);
    engine::log::ClearKept();
    engine::Application::ResetForTests();
    // The reset forgets the screen the engine was just given; the test's configuration wins.
    engine::Application::SetScreenSize(engine_.config().screenWidth, engine_.config().screenHeight);
    game::ResetStatics();
    game::RegisterAll(engine_.registry());
  }

  ~TestEngine() {
    std::error_code ec;
    if (!ownDataDir_.empty()) std::filesystem::remove_all(ownDataDir_, ec);
  }

  engine::Engine& engine() { return engine_; }

  // Builds a scene string ({"objects": [...]}) or one object ({...}) into the active scene.
  // Fails the test on a loader error.
  engine::GameObject* Build(const std::string& json) {
    std::vector<engine::GameObject*> created;
    std::string error;
    const bool ok = engine_.resources().BuildFromText(json, "test", engine_.activeScene(), created, &error);
    EXPECT_TRUE(ok) << error;
    if (!ok) return nullptr;
    engine_.FinishCreation(created);
    return created.empty() ? nullptr : created.front();
  }

  // Loads a scene from assets/scenes at once.
  bool Load(const std::string& scene) { return engine_.LoadSceneNow(scene); }

  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(dt);
  }
  void Seconds(float s, float dt = 1.0f / 60.0f) {
    const int n = static_cast<int>(s / dt + 0.5f);
    Frames(n, dt);
  }

  engine::GameObject* Find(const std::string& name) { return engine_.Find(name); }

 private:
  // Saves go to a fresh folder of this fixture's own unless the test names one, never the player's.
  static engine::EngineConfig WithDataDir(engine::EngineConfig config, std::filesystem::path& own) {
    if (config.dataDir.empty()) {
      std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX").string();
      EXPECT_NE(mkdtemp(pattern.data()), nullptr) << "no temporary data folder";
      own = pattern;
      config.dataDir = pattern;
    }
    return config;
  }

  std::filesystem::path ownDataDir_;  // declared before engine_: it is set while engine_ is built
  engine::Engine engine_;
};

}  // namespace testing_support
