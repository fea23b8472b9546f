// Chapter two's yard walked as a person would, through the runner: the cutters, the cable, the shed, the
// mended ladder and the loft, the drop, the dark door, then away by boat or over the mended bridge. The
// layout is what is under test: every door, doorway, ledge and deck on these two ways must let a player by.
// The yard is played without its two old people: their bodies stand in doorways the autopilot cannot walk
// round, and their rounds are tested on their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

namespace {

// From the start to the open dark door: shared by both escapes.
const std::vector<std::string> kToTheShore = {
    "wait 17.5",  // the fly-over, with the controls blocked
    "walkto gm_kusachki",
    "aim gm_kusachki",
    "tap gm_kusachki",
    "walkto RedCabel 1.5",
    "aim RedCabel",
    "tap RedCabel",
    "wait 0.3",
    "walkto DoorShed 2.5",
    "aim DoorShed",
    "tap DoorShed",
    "wait 0.3",
    "walkto Gvozi",
    "aim Gvozi",
    "tap Gvozi",
    "walkto gm_molotok",
    "aim gm_molotok",
    "tap gm_molotok",
    "walkto ladderBroken 2.5",
    "aim ladderBroken",
    "tap ladderBroken",
    "wait 0.3",
    "aim ladderLong811u82",
    "tap ladderLong811u82",
    "wait 4.5",
    "dump objects FPSController",
    "walkto gm_KeyDark",
    "wait 0.3",
    "click CloseRate",
    "aim gm_KeyDark",
    "tap gm_KeyDark",
    "walkto tp_ladder 0.5",
    "aim LoftEdge",
    "joystick 0 1",
    "wait 0.8",
    "joystick 0 0",
    "wait 1",
    "walkto doorKeyDark 2.5",
    "aim doorKeyDark",
    "tap doorKeyDark",
    "wait 0.3"};

const std::vector<std::string> kBoat = {
    "walkto gm_canoe_paddle",
    "aim gm_canoe_paddle",
    "tap gm_canoe_paddle",
    "walkto Canoe 2.5",
    "aim Canoe",
    "tap Canoe",
    "wait 2"};

// The saw is fetched once the dark door is open (the key must be in the hand at the door).
const std::vector<std::string> kBridge = {
    "walkto gm_KeyGreen",
    "aim gm_KeyGreen",
    "tap gm_KeyGreen",
    "walkto DoorToolShed 2.5",
    "aim DoorToolShed",
    "tap DoorToolShed",
    "wait 0.3",
    "walkto gm_Saw",
    "aim gm_Saw",
    "tap gm_Saw",
    "walkto DoorToolShed 3",
    "walkto doorKeyDark 2",
    "walkto BoardFixed 4",
    "aim BoardFixed",
    "tap BoardFixed",
    "wait 0.3",
    "walkto gm_wood",
    "aim gm_wood",
    "tap gm_wood",
    "walkto BridgeHole 1.2",
    "aim BridgeHole",
    "tap BridgeHole",
    "wait 0.3",
    "aim BridgeEnd",
    "joystick 0 1",
    "wait 3",
    "joystick 0 0",
    "wait 2"};

class YardWalkScenarioTest : public ::testing::Test {
 protected:
  // The game's assets with chapter two's file minus the lines of the two hunters (one object a line there).
  void CopyYardWithoutHunters() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-yard-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    assets_ = pattern;
    const std::filesystem::path game = TARNWICK_ASSETS_DIR;
    std::filesystem::create_directory_symlink(game / "resources", assets_ / "resources");
    std::filesystem::create_symlink(game / "sounds.json", assets_ / "sounds.json");
    std::filesystem::create_directories(assets_ / "scenes");
    std::ofstream(assets_ / "scenes" / "build.json") << R"({"scenes": ["game2", "final2"]})";
    std::filesystem::copy_file(game / "scenes" / "final2.json", assets_ / "scenes" / "final2.json");
    std::ifstream in(game / "scenes" / "game2.json");
    std::ofstream out(assets_ / "scenes" / "game2.json");
    int dropped = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.find("\"name\": \"GrandPA\"") != std::string::npos ||
          line.find("\"name\": \"GrandMA\"") != std::string::npos) {
        ++dropped;
        continue;
      }
      out << line << "\n";
    }
    ASSERT_EQ(dropped, 2);
  }

  // Ghost mode: the hunters walk their rounds but never see the player, so the walk is the same every run.
  void SetUp() override {
    VariblesGlobal::Reset();
    VariblesGlobal::GameMode = 0;
  }
  void TearDown() override {
    runner_.reset();
    VariblesGlobal::Reset();
    std::error_code ec;
    if (!assets_.empty()) std::filesystem::remove_all(assets_, ec);
  }

  void Play(const std::vector<std::string>& rest) {
    CopyYardWithoutHunters();
    headless::RunnerOptions options;
    options.scene = "game2";
    options.assetsDir = assets_.string();
    options.seed = 3;  // the random spawn points the walk was written for
    runner_ = std::make_unique<headless::Runner>(options, out_);
    ASSERT_TRUE(runner_->Start()) << runner_->error();
    for (const auto* part : {&kToTheShore, &rest})
      for (const std::string& line : *part) ASSERT_TRUE(runner_->RunLine(line)) << line << ": " << runner_->error();
  }

  std::filesystem::path assets_;
  std::ostringstream out_;
  std::unique_ptr<headless::Runner> runner_;
};

TEST_F(YardWalkScenarioTest, ByBoatFromTheJetty) {
  Play(kBoat);
  EXPECT_EQ(runner_->engine().activeScene().name(), "final2");
  EXPECT_EQ(VariblesGlobal::game2_Final, 0);
  EXPECT_GE(VariblesGlobal::Level, 2);
}

TEST_F(YardWalkScenarioTest, OverTheMendedBridge) {
  Play(kBridge);
  EXPECT_EQ(runner_->engine().activeScene().name(), "final2");
  EXPECT_EQ(VariblesGlobal::game2_Final, 1);
  EXPECT_GE(VariblesGlobal::Level, 2);
}

}  // namespace
