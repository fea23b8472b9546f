// Chapter one escaped by car, played by the shipped script tests/playthroughs/car.txt: from the main menu
// to the ending, its end panels and its main-menu button through real input, then the save file read as the
// next start of the game would find it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "CarEndingLog.h"
#include "Playthrough.h"
#include "engine/core/GameObject.h"
#include "frontend/headless/Runner.h"

namespace fs = std::filesystem;

namespace {

using testing_support::Slurp;
using testing_support::Whole;

// Each seed puts the five random items and the lock code elsewhere; the script must not care.
class CarEscapePlaythrough : public testing_support::DataDirTest<::testing::TestWithParam<unsigned>> {};

TEST_P(CarEscapePlaythrough, ReachesTheEndingSavesTheEscapeAndReturnsToTheMenu) {
  const std::string script = Slurp(testing_support::PlaythroughScript("car.txt"));
  ASSERT_FALSE(script.empty()) << "tests/playthroughs/car.txt is missing";
  std::string log;
  {  // the game shut down before its save is read, as the next start would find it
    testing_support::ScriptRun run(testing_support::FromTheMenu(dataDir_, GetParam()));
    ASSERT_TRUE(run.Play(script));
    log = run.log();
  }
  EXPECT_NE(log.find(R"("event":"scene","name":"game")"), std::string::npos);
  testing_support::ExpectCarEndingThenMenu(log);
  EXPECT_NE(log.find(R"("path":"Sound/SoundComplete")"), std::string::npos);

  const fs::path save = dataDir_ / "saves" / "save.txt.json";
  ASSERT_TRUE(fs::exists(save)) << "nothing was saved";
  const nlohmann::json progress = nlohmann::json::parse(Slurp(save), nullptr, false);
  ASSERT_TRUE(progress.is_object()) << Slurp(save);
  EXPECT_EQ(Whole(progress["Achievement1"]), 1);
  EXPECT_GE(Whole(progress["Level"]), 1);
}

// Seed 9 walks from the kitchen into the hall's doorway at an angle that once pinned the player against the
// wall's end (the autopilot heading along the edge, the capsule resting on it).
INSTANTIATE_TEST_SUITE_P(Seeds, CarEscapePlaythrough, ::testing::Values(1u, 2u, 3u, 9u));

// The lid on the utility room's east wall: the four bolts out with the wrench, all from one spot, and it
// drops and leaves the scene; three bolts are not enough.
TEST(CarEscapeScene, FourBoltsWithTheWrenchDropTheStopcockLid) {
  headless::RunnerOptions options;
  options.scene = "game";
  options.seed = 1;
  std::ostringstream out;
  headless::Runner runner(options, out);
  ASSERT_TRUE(runner.Start()) << runner.error();
  ASSERT_TRUE(runner.RunScript("wait 16\n"
                               "teleport FPSController 7.0 0.905 -1.8\n"
                               "frames 2\n"
                               "set SelectObject wrench01\n")) << runner.error();
  ASSERT_NE(runner.Find("Krishka"), nullptr);
  const float y0 = runner.Find("Krishka")->transform().position().y;
  for (const char* bolt : {"BoltKrishka1", "BoltKrishka2", "BoltKrishka3"}) {
    ASSERT_TRUE(runner.Aim(bolt)) << runner.error();
    ASSERT_TRUE(runner.Tap(bolt)) << bolt << ": " << runner.error();
  }
  ASSERT_TRUE(runner.RunSeconds(1.0f));
  ASSERT_NE(runner.Find("Krishka"), nullptr) << "three bolts let the lid go";
  ASSERT_TRUE(runner.Aim("BoltKrishka4")) << runner.error();
  ASSERT_TRUE(runner.Tap("BoltKrishka4")) << runner.error();
  ASSERT_TRUE(runner.RunSeconds(0.5f));
  ASSERT_NE(runner.Find("Krishka"), nullptr);
  EXPECT_LT(runner.Find("Krishka")->transform().position().y, y0 - 0.3f) << "the lid did not fall";
  ASSERT_TRUE(runner.RunSeconds(2.0f));
  EXPECT_EQ(runner.Find("Krishka"), nullptr) << "the fallen lid stayed in the scene";
}

}  // namespace
