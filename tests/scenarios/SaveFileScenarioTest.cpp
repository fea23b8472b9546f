// The save file as a damaged disk or a stray program leaves it, met through the runner: the game
// starts, says once what it found, and never loses the player's progress.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Playthrough.h"
#include "engine/store/SaveStore.h"
#include "frontend/headless/Runner.h"

namespace fs = std::filesystem;

namespace {

using testing_support::Slurp;

constexpr const char* kProgress =
    R"({"Sensitivity":1.2,"Level":2,"Achievement1":1,"Achievement2":0,"Achievement3":1,"Achievement4":0})";

class SaveFileScenario : public testing_support::DataDirTest<> {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    if (HasFatalFailure()) return;
    fs::create_directories(Saves());
  }

  fs::path Saves() const { return dataDir_ / "saves"; }
  fs::path File() const { return Saves() / "save.txt.json"; }

  static void Spit(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  // Runs `script` from `scene` over this fixture's data folder; returns the runner's output.
  std::string Play(const char* scene, const char* script) {
    headless::RunnerOptions o;
    o.scene = scene;
    o.dataDir = dataDir_.string();
    testing_support::ScriptRun run(o);
    EXPECT_TRUE(run.Play(script));
    return run.log();
  }

  // The save store's log lines in the runner's output.
  static std::vector<std::string> StoreLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
      if (l.find("\"line\":\"[save store]") != std::string::npos) lines.push_back(l);
    }
    return lines;
  }
};

// Start the menu, open the settings and press plus: the start and the press both save.
constexpr const char* kStartAndPress = "frames 2\nload PanelSetup\nclick SensPlus\nframes 1\n";

TEST_F(SaveFileScenario, WhatIsNoSaveFileInItsPlaceIsSetAsideOnceAndTheGameGoesOn) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* said;
    fs::file_type keptAs;
  };
  const Case cases[] = {
      // Each of the first three used to abort, block or fill memory at every start.
      {"directory", [](const fs::path& p) { fs::create_directories(p / "inner"); }, "is a directory",
       fs::file_type::directory},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a FIFO", fs::file_type::fifo},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is a link to something that is a character device", fs::file_type::symlink},
      {"oversized file", [](const fs::path& p) { Spit(p, std::string(engine::kMaxSaveFileBytes + 1, '{')); },
       "is larger than 1 MiB", fs::file_type::regular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Saves());
    fs::create_directories(Saves());
    c.make(File());
    const std::string out = Play("main", kStartAndPress);
    const std::vector<std::string> lines = StoreLines(out);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(std::string(c.said) + "; kept it as save.txt.json.corrupt1 and started afresh"),
              std::string::npos)
        << lines.back();
    // A regular file is read at the start (one line) and set aside at the first save (a second).
    EXPECT_EQ(lines.size(), c.keptAs == fs::file_type::regular ? 2u : 1u) << out;
    EXPECT_EQ(fs::symlink_status(Saves() / "save.txt.json.corrupt1").type(), c.keptAs);
    EXPECT_EQ(Slurp(File()),
              R"({"Sensitivity":0.45,"Level":0,"Achievement1":0,"Achievement2":0,"Achievement3":0,"Achievement4":0})");
  }
}

TEST_F(SaveFileScenario, SettingsOnTheirOwnKeepTheStoredLevelAndAchievements) {
  Spit(File(), kProgress);
  const std::string out = Play("PanelSetup", "click SensPlus\nframes 1\n");
  EXPECT_TRUE(StoreLines(out).empty()) << out;
  // The press counts from the value the panel showed; everything else stays as stored.
  EXPECT_EQ(Slurp(File()),
            R"({"Sensitivity":0.45,"Level":2,"Achievement1":1,"Achievement2":0,"Achievement3":1,"Achievement4":0})");
}

TEST_F(SaveFileScenario, KeyOfTheWrongTypeIsKeptAsACopyBeforeTheFirstSave) {
  const std::string file =
      R"({"Sensitivity":0.7,"Level":2.5,"Achievement1":1,"Achievement2":0,"Achievement3":1,"Achievement4":0})";
  Spit(File(), file);
  const std::string out = Play("main", kStartAndPress);
  EXPECT_EQ(Slurp(Saves() / "save.txt.json.corrupt1"), file);
  const std::vector<std::string> lines = StoreLines(out);
  ASSERT_EQ(lines.size(), 1u) << out;
  EXPECT_NE(
      lines[0].find("did not load whole: \\\"Level\\\" holds 2.5, not an int; kept a copy as save.txt.json.corrupt1"),
      std::string::npos)
      << lines[0];
  // The load stopped at "Level" as it always has; the sensitivity before it was taken.
  EXPECT_EQ(Slurp(File()).rfind(R"({"Sensitivity":0.75,"Level":0,)", 0), 0u) << Slurp(File());
}

TEST_F(SaveFileScenario, LinkAtTheTemporaryNameIsNeverWrittenThrough) {
  const fs::path victim = dataDir_ / "victim.txt";
  Spit(victim, "not the game's");
  Spit(File(), kProgress);
  fs::create_symlink(victim, Saves() / "save.txt.json.tmp");
  Play("main", "frames 2\n");  // the start loads and saves again
  EXPECT_EQ(Slurp(victim), "not the game's");
  EXPECT_EQ(Slurp(File()), kProgress);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Saves() / "save.txt.json.tmp")));
}

}  // namespace
