// The runner's dump of hunters: their state, target, pose and sight, in `dump hunters` and in the
// objects' entries, from the small hunting room with the old woman in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "frontend/headless/Runner.h"
#include "game/enemies/HunterFixture.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(RunnerHunters, TheDumpShowsWhatTheOldWomanIsDoing) {
  const auto config = hunter_test::RoomAssets();  // "game" with nobody in it; add her
  std::string room = hunter_test::kRoom;
  room.replace(room.rfind("]}"), 2, "," + hunter_test::HunterJson("GrandMA", "HumanMa", "CameraGrandMA") + "]}");
  std::ofstream(std::filesystem::path(config.assetsDir) / "scenes/game.json") << room;

  headless::RunnerOptions options;
  options.scene = "game";
  options.assetsDir = config.assetsDir;
  options.seed = 1;
  std::ostringstream out;
  {
    headless::Runner runner(options, out);
    ASSERT_TRUE(runner.Start());
    ASSERT_TRUE(runner.RunScript("set GameMode 1\nteleport FPSController 0 0.9 10\nframes 1\n"
                                 "dump hunters objects GrandMA\n")) << runner.error();
  }
  std::filesystem::remove_all(hunter_test::RoomDir());
  Json state;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) {
    const Json j = Json::parse(line);
    if (j["event"] == "state") state = j;
  }
  ASSERT_TRUE(state.contains("hunters")) << out.str();
  const Json& h = state["hunters"]["GrandMA"];
  EXPECT_EQ(h["class"], "HumanMa");
  EXPECT_EQ(h["stateName"], "walk");
  EXPECT_EQ(h["pose"], "idle");  // she has not moved yet this frame
  EXPECT_EQ(h["sees"], true);  // straight ahead, 10 m
  EXPECT_EQ(h["seeFlag"], 1);
  EXPECT_EQ(h["viewAngle"], 130);
  EXPECT_EQ(h["target"][2], 10);
  EXPECT_EQ(state["objects"]["GrandMA"]["hunter"]["state"], 0);
}

}  // namespace
