// The ending scenes played through the runner, read back from its output: the variant the escape
// leaves in VariblesGlobal.game2_Final, the end screen at its times, and both buttons.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frontend/headless/Runner.h"

namespace {

using Json = nlohmann::json;

// One run's result, detached from the runner that made it. The order of the lines is the order of
// the output, so the events of one kind can be indexed by the order in which the script caused
// them.
struct Played {
  bool ok = false;
  std::string error;
  std::vector<Json> lines;

  std::vector<Json> Events(const std::string& kind) const {
    std::vector<Json> out;
    for (const Json& j : lines) {
      // The object is const, so reading a missing key is not allowed: each output line must carry
      // "event".
      if (j["event"] == kind) out.push_back(j);
    }
    return out;
  }
};

// Starts the scene and runs the script, stopping at the first failure; the error is copied out
// because the runner does not outlive the inner block.
Played Play(const std::string& scene, const std::string& script) {
  headless::RunnerOptions options;
  options.scene = scene;
  options.language = "English";
  std::ostringstream out;
  Played run;
  {
    // The runner is destroyed before the output is parsed, so whatever it writes while shutting
    // down is read too.
    headless::Runner runner(options, out);
    run.ok = runner.Start() && runner.RunScript(script);
    run.error = runner.error();
  }
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) run.lines.push_back(Json::parse(line));
  return run;
}

// False both for an object that is gone (null in the dump) and for one that is switched off;
// removal needs its own is_null check. The name must be among those the dump asked for.
bool Active(const Json& state, const char* name) {
  const Json& o = state["objects"][name];
  return !o.is_null() && o["active"].get<bool>();
}

// The last two lines of every run: the store link from the rating button, then the main menu.
void ExpectButtonsWork(const Played& run) {
  const std::vector<Json> urls = run.Events("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["url"], "market://details?id=com.velmo.Tarnwickhollow");
  const std::vector<Json> scenes = run.Events("scene");
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.back()["name"], "main");
}

// The waits add up to dumps at 5.8, 6.2, 10.9 and 11.1 s, which bracket the win panel at about 6 s
// and the button panel at about 11 s.
TEST(EndingsScenario, CarEndingShowsWinAtTheLineAndTheButtonsFiveSecondsOn) {
  const Played run = Play("final",
                       "wait 5.8\n"
                       "dump objects Panel Panel2 BMWX54\n"
                       "wait 0.4\n"
                       "dump objects Panel Panel2\n"
                       "wait 4.7\n"
                       "dump objects Panel2 ImageText\n"
                       "wait 0.2\n"
                       "dump objects Panel2 ImageText\n"
                       "click RateGame\n"
                       "click ButtonMainMenu\n"
                       "frames 1\n");
  ASSERT_TRUE(run.ok) << run.error;
  const std::vector<Json> s = run.Events("state");
  // Guards the indices below: one state per dump.
  ASSERT_EQ(s.size(), 4u);
  EXPECT_FALSE(Active(s[0], "Panel"));
  EXPECT_GT(s[0]["objects"]["BMWX54"]["position"][0].get<double>(), 45.0);
  EXPECT_TRUE(Active(s[1], "Panel"));
  EXPECT_FALSE(Active(s[1], "Panel2"));
  EXPECT_FALSE(Active(s[2], "Panel2"));
  EXPECT_TRUE(Active(s[2], "ImageText"));
  EXPECT_TRUE(Active(s[3], "Panel2"));
  EXPECT_TRUE(s[3]["objects"]["ImageText"].is_null());
  std::vector<std::string> crashes;
  for (const Json& sound : run.Events("sound")) {
    const std::string path = sound["path"];
    // A prefix match, so both crash sounds are collected; the comparison then demands each once
    // and in this order.
    if (path.rfind("Sound/SoundBoxCrash", 0) == 0) crashes.push_back(path);
  }
  EXPECT_EQ(crashes, (std::vector<std::string>{"Sound/SoundBoxCrash", "Sound/SoundBoxCrash2"}));
  ExpectButtonsWork(run);
}

// The value of game2_Final with the object it leaves in the scene and the one it takes out.
struct Variant {
  const char* name;
  int final;
  const char* kept;
  const char* removed;
};

class RiverEndingsScenario : public ::testing::TestWithParam<Variant> {};

TEST_P(RiverEndingsScenario, TheEscapeLeavesItsVariantAndTheEndScreenComesAtEighteenAndTwentyEight) {
  const Variant v = GetParam();
  // The variant is set before final2 loads, so it is in place when the scene starts. From the
  // load, the dumps fall at 17.8, 18.2, 27.8 and 28.2 s, either side of the two panels.
  const std::string script = "set game2_Final " + std::to_string(v.final) +
                             "\n"
                             "load final2\n"
                             "wait 17.8\n"
                             "dump objects Boat Walker Panel Panel2 CopCar\n"
                             "wait 0.4\n"
                             "dump objects Panel Panel2\n"
                             "wait 9.6\n"
                             "dump objects Panel Panel2\n"
                             "wait 0.4\n"
                             "dump objects Panel Panel2\n"
                             "click RateGame\n"
                             "click ButtonMainMenu\n"
                             "frames 1\n";
  const Played run = Play("final", script);
  ASSERT_TRUE(run.ok) << run.error;
  const std::vector<Json> s = run.Events("state");
  ASSERT_EQ(s.size(), 4u);
  EXPECT_TRUE(Active(s[0], v.kept));
  EXPECT_TRUE(s[0]["objects"][v.removed].is_null());
  EXPECT_FALSE(Active(s[0], "Panel"));
  EXPECT_TRUE(Active(s[1], "Panel"));
  EXPECT_FALSE(Active(s[1], "Panel2"));
  EXPECT_FALSE(Active(s[2], "Panel2"));
  EXPECT_TRUE(Active(s[3], "Panel2"));
  ExpectButtonsWork(run);
}

// The name becomes the test's suffix, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Escapes, RiverEndingsScenario,
                         ::testing::Values(Variant{"Boat", 0, "Boat", "Walker"}, Variant{"Bridge", 1, "Walker", "Boat"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
