// The two bad endings played by the shipped scripts tests/playthroughs/badend-oldwoman.txt and
// badend-oldman.txt: from the main menu in hard mode to the catch, the ending of the hunter who caught the
// player, its one death panel at its time, and the panel's button back to the menu.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "Playthrough.h"
#include "frontend/headless/Runner.h"

namespace {

using Json = nlohmann::json;

struct BadEnd {
  const char* script;
  const char* chapterScene;
  int number;           // BadEndNumber the catch must leave
  const char* kept;     // its camera timeline
  const char* removed;  // the other one's
  float panelAt;        // s after "badend" loaded
};

void PrintTo(const BadEnd& c, std::ostream* os) { *os << c.script; }

class BadEndPlaythrough : public testing_support::DataDirTest<::testing::TestWithParam<std::tuple<BadEnd, unsigned>>> {};

TEST_P(BadEndPlaythrough, CaughtInHardModeTheHuntersEndingPlaysToThePanelAndTheMenu) {
  const auto& [c, seed] = GetParam();
  const std::string script = testing_support::Slurp(testing_support::PlaythroughScript(c.script));
  ASSERT_FALSE(script.empty()) << c.script << " is missing";
  headless::RunnerOptions options = testing_support::FromTheMenu(dataDir_, seed);
  options.traceObjects = true;  // the panel's creation, with its time
  std::string log;
  {
    testing_support::ScriptRun run(options);
    ASSERT_TRUE(run.Play(script));
    log = run.log();
  }

  std::vector<std::string> scenes;
  float badEndAt = -1.0f;
  std::vector<float> panels;
  std::vector<Json> badEndDumps;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    const Json j = Json::parse(line, nullptr, false);
    if (!j.is_object()) continue;
    const float t = j.value("t", 0.0f);
    if (j["event"] == "scene") {
      scenes.push_back(j["name"]);
      if (j["name"] == "badend") badEndAt = t;
    } else if (j["event"] == "created" && j["path"] == "UI/PanelDeath") {
      panels.push_back(t - badEndAt);
    } else if (j["event"] == "state" && j["scene"] == "badend") {
      badEndDumps.push_back(j);
    }
  }
  const std::vector<std::string> expected = {"main", "pregame", "chapters", c.chapterScene, "badend", "main"};
  ASSERT_EQ(scenes, expected) << "caught by the wrong hunter, never caught, or never back at the menu";
  ASSERT_EQ(badEndDumps.size(), 2u);

  const Json& first = badEndDumps[0];
  EXPECT_EQ(first["globals"]["BadEndNumber"], c.number);
  EXPECT_EQ(first["globals"]["Death"], 1) << "the catch is counted before the ending";
  EXPECT_FALSE(first["objects"][c.kept].is_null()) << c.kept;
  EXPECT_TRUE(first["objects"][c.removed].is_null()) << c.removed;

  ASSERT_EQ(panels.size(), 1u) << "one death panel";
  EXPECT_GE(panels[0], c.panelAt);
  EXPECT_LT(panels[0], c.panelAt + 0.5f);
  const Json& beforeClick = badEndDumps[1];
  EXPECT_EQ(beforeClick["objects"]["mPanelDead"]["active"], true);
  EXPECT_EQ(beforeClick["objects"]["MainMenu"]["active"], true);
}

// The old man keeps his post on the porch of chapter three; in chapter one the old woman walks every way
// to his, so she would catch first.
constexpr BadEnd kOldWoman{"badend-oldwoman.txt", "game", 0, "chapter1granny1", "chapter1grandpa1", 22.34f};
constexpr BadEnd kOldMan{"badend-oldman.txt", "game3", 1, "chapter1grandpa1", "chapter1granny1", 20.7f};

// With seed 3 the old woman comes late, from the pumpkin in the hall; with seed 6 she catches the player on
// the way to her table.
INSTANTIATE_TEST_SUITE_P(Scripts, BadEndPlaythrough,
                         ::testing::Combine(::testing::Values(kOldWoman, kOldMan), ::testing::Values(1u, 3u, 6u)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).number == 0 ? "OldWoman" : "OldMan") +
                                  "Seed" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
