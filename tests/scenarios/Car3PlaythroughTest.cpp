// Chapter three's car escape, played from the main menu as the shipped script plays it: ghost mode, the farm's
// gates opened one by one through real taps, the car filled, both wheels mounted and the key turned. The script
// is the one in tests/playthroughs and ends on the ending's main-menu button, so what CI plays is what a person
// can read and replay with tarnwick-sim.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "CarEndingLog.h"
#include "Playthrough.h"
#include "engine/core/Engine.h"
#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Slurp;

class Car3Playthrough : public testing_support::DataDirTest<::testing::TestWithParam<unsigned>> {};

// Each seed puts the five random items at other points of the yard; the script must not care where.
TEST_P(Car3Playthrough, FromTheMainMenuToTheCarEndingAndBack) {
  const fs::path script = testing_support::PlaythroughScript("car3.txt");
  const std::string text = Slurp(script);
  ASSERT_FALSE(text.empty()) << script;

  testing_support::ScriptRun run(testing_support::FromTheMenu(dataDir_, GetParam()));
  ASSERT_TRUE(run.Play(text));

  const std::string log = run.log();
  const size_t chapter = log.find(R"("event":"scene","name":"game3")");
  ASSERT_NE(chapter, std::string::npos) << "chapter three never loaded";
  testing_support::ExpectCarEndingThenMenu(log.substr(chapter));
  EXPECT_EQ(run.runner().engine().activeScene().name(), "main");
  EXPECT_EQ(VariblesGlobal::GameMode, 0) << "played in ghost mode";
  EXPECT_EQ(VariblesGlobal::Achievement1, 1);
  EXPECT_GE(VariblesGlobal::Level, 1);
  const std::string save = Slurp(dataDir_ / "saves" / "save.txt.json");
  EXPECT_NE(save.find(R"("Level":1)"), std::string::npos) << save;
  EXPECT_NE(save.find(R"("Achievement1":1)"), std::string::npos) << save;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Car3Playthrough, ::testing::Values(1u, 3u, 7u));

}  // namespace

// Every gated place of the farm is on the navmesh (so hunters and the autopilot can path in once it opens) and
// yet shut to the player until its gate is dealt with: the autopilot finds a way but cannot get through.
TEST(Car3Gates, EachGatedPlaceIsReachableOnTheMeshButShutToThePlayer) {
  struct Case {
    const char* target;
    const char* within;
    const char* gate;
  };
  const Case cases[] = {
      {"gm_wrench01", "1.5", "the boarded wall of the tool room"},
      {"NormalCar1", "3", "the bolted barn door"},
      {"gm_jerrycan", "1.5", "the bolted cellar hatch"},
      {"gm_wheel2", "1.5", "the wire and the barrels of the lean-to"},
      {"HallTable", "1.5", "the red door"},
      {"SafeFront", "0.5", "the red and green doors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    VariblesGlobal::Reset();
    headless::RunnerOptions options;
    options.scene = "game3";
    std::ostringstream out;
    headless::Runner runner(options, out);
    ASSERT_TRUE(runner.Start()) << runner.error();
    runner.RunFrames(2);
    EXPECT_FALSE(runner.RunLine(std::string("walkto ") + c.target + " " + c.within));
    EXPECT_NE(runner.error().find("not reached"), std::string::npos) << runner.error();
  }
  VariblesGlobal::Reset();
}

// Out of the old man's sight where the player comes to (and where a catch brings them back), or every start
// and every catch would begin a chase; he keeps his post until the player shows themselves.
TEST(Car3Start, TheOldManAtHisPostCannotSeeTheSpawnPoint) {
  VariblesGlobal::Reset();
  VariblesGlobal::GameMode = 1;  // classic: he sees and hunts
  headless::RunnerOptions options;
  options.scene = "game3";
  std::ostringstream out;
  headless::Runner runner(options, out);
  ASSERT_TRUE(runner.Start()) << runner.error();
  runner.RunFrames(180);
  EXPECT_EQ(VariblesGlobal::PaSee, 0);
  engine::GameObject* oldMan = runner.Find("GrandPA");
  ASSERT_NE(oldMan, nullptr);
  const engine::Vec3 at = oldMan->transform().position();
  EXPECT_NEAR(at.x, 18.0f, 0.5f);
  EXPECT_NEAR(at.z, 10.0f, 0.5f) << "he left his post on the porch";
  VariblesGlobal::Reset();
}
