#pragma once
// The shipped scripts of tests/playthroughs played as a player would start them: a fresh data folder for the
// saves, the headless runner with its whole output kept, and a local server answering the menu's connectivity
// check so no run reaches out to the network.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/net/TestHttpServer.h"
#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

namespace testing_support {

// The whole file, or "" when it cannot be read.
inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save value may be written as a number or as its text.
inline int Whole(const nlohmann::json& j) {
  return j.is_string() ? std::atoi(j.get<std::string>().c_str()) : j.get<int>();
}

inline std::filesystem::path PlaythroughScript(const std::string& name) {
  return std::filesystem::path(TARNWICK_ASSETS_DIR).parent_path() / "tests" / "playthroughs" / name;
}

// A fresh data folder for the test's saves, removed afterwards, and the global records at their start values
// on both sides so one test's progress never leaks into the next. Base: ::testing::Test or a TestWithParam.
template <class Base = ::testing::Test>
class DataDirTest : public Base {
 protected:
  void SetUp() override {
    VariblesGlobal::Reset();
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-play-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "no temporary data folder";
    dataDir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
    VariblesGlobal::Reset();
  }

  std::filesystem::path dataDir_;
};

// How the playthroughs start: the main menu in English, saving to `dataDir`.
inline headless::RunnerOptions FromTheMenu(const std::filesystem::path& dataDir, unsigned seed) {
  headless::RunnerOptions options;
  options.scene = "main";
  options.seed = seed;
  options.dataDir = dataDir.string();
  options.language = "English";
  return options;
}

// One run of the headless runner; its probe URL is always this run's own quiet server (204).
class ScriptRun {
 public:
  explicit ScriptRun(headless::RunnerOptions options) : runner_(Probed(std::move(options), online_), out_) {}

  // Loads the first scene and plays `script`; a failure carries the runner's error and the output's end.
  ::testing::AssertionResult Play(const std::string& script) {
    if (!runner_.Start()) return ::testing::AssertionFailure() << runner_.error();
    if (!runner_.RunScript(script)) return ::testing::AssertionFailure() << runner_.error() << "\n" << Tail();
    return ::testing::AssertionSuccess();
  }

  std::string log() const { return out_.str(); }
  headless::Runner& runner() { return runner_; }

 private:
  static headless::RunnerOptions Probed(headless::RunnerOptions options, const TestHttpServer& online) {
    options.probeUrl = online.Url();
    return options;
  }
  std::string Tail() const {
    const std::string all = out_.str();
    return all.substr(all.size() > kTailChars ? all.size() - kTailChars : 0);
  }

  static constexpr size_t kTailChars = 1500;  // of the output shown with a failed script
  TestHttpServer online_{TestHttpServer::Mode::Reply, 204};  // declared before runner_: it is built with its URL
  std::ostringstream out_;
  headless::Runner runner_;
};

}  // namespace testing_support
