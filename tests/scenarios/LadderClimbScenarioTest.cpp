// The shed's ladder played through the runner as a person would: take the nails and the hammer, mend the
// ladder, climb it with a tap, then walk off the loft's edge and land below.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SceneAssets.h"
#include "engine/core/Engine.h"
#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

namespace {

// A shed floor round the ladder's fixed place, the loft 6 m up on the +x side, the broken ladder where the
// whole one will stand, the nails and the hammer at the player's feet, the player facing +x.
constexpr const char* kShed = R"({"objects":[
  {"name":"Canvas","components":[{"type":"Canvas","referenceResolution":[1920,1080]}],"children":[{"name":"HUD","prefab":"UI/HUD"}]},
  {"name":"FPSController","prefab":"player/FPSController","position":[-90,0.905,-90.31],"rotation":[0,90,0]},
  {"name":"Floor","position":[-85,-0.1,-90],"components":[{"type":"BoxCollider","size":[30,0.2,20],"nav":"walkable"}]},
  {"name":"Loft","position":[-83,5.75,-90.31],"components":[{"type":"MeshRenderer","primitive":"box"},{"type":"BoxCollider","size":[6,0.5,6]}]},
  {"name":"tp_ladder","position":[-85.4,6.95,-90.31]},
  {"name":"LoftEdge","position":[-76,6.5,-90.31]},
  {"name":"ladderLong811u82","position":[-87.2,3.15,-90.31],"components":[{"type":"BoxCollider","size":[0.3,6.3,0.8]},{"type":"ladder"}]},
  {"name":"ladderBroken","position":[-87.2,1.5,-90.31],"components":[{"type":"BoxCollider","size":[0.3,3,0.8]},{"type":"ladderBroken"}]},
  {"name":"Gvozi","position":[-89,0.03,-89.3],"scale":[0.12,0.06,0.08],"components":[{"type":"Gvozi"},{"type":"BoxCollider","size":[1.67,3.33,2.5]}]},
  {"name":"gm_molotok","position":[-89,0.03,-91.3],"scale":[0.28,0.04,0.04],"components":[{"type":"Molotok"},{"type":"BoxCollider"}]}
]})";

class LadderClimbScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-shed-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    assets_ = pattern;
    // The game's own prefabs and sounds, with a scene of this test's.
    testing_support::WriteSceneAssets(assets_, {{"shed", kShed}}, /*withSounds=*/true);
    headless::RunnerOptions options;
    options.scene = "shed";
    options.assetsDir = assets_.string();
    runner_ = std::make_unique<headless::Runner>(options, out_);
    ASSERT_TRUE(runner_->Start()) << runner_->error();
    runner_->RunFrames(30);
  }
  void TearDown() override {
    runner_.reset();
    std::error_code ec;
    std::filesystem::remove_all(assets_, ec);
  }
  void Run(const std::string& line) { ASSERT_TRUE(runner_->RunLine(line)) << line << ": " << runner_->error(); }
  engine::Vec3 Player() { return runner_->Find("FPSController")->transform().position(); }

  std::filesystem::path assets_;
  std::ostringstream out_;
  std::unique_ptr<headless::Runner> runner_;
};

TEST_F(LadderClimbScenarioTest, MendClimbAndDropFromTheLoft) {
  Run("aim ladderBroken");
  Run("tap ladderBroken");  // nothing in the hand yet
  EXPECT_NE(out_.str().find("\"message\""), std::string::npos);
  EXPECT_NE(runner_->Find("ladderBroken"), nullptr);

  Run("aim Gvozi");
  Run("tap Gvozi");
  Run("aim gm_molotok");
  Run("tap gm_molotok");
  ASSERT_EQ(VariblesGlobal::game2_Gvozdi, 1);
  ASSERT_EQ(VariblesGlobal::SelectObject, "Molotok");
  Run("wait 5.5");  // the nails' message box goes, or the next tap's sentence would be dropped anyway
  Run("aim ladderBroken");
  Run("tap ladderBroken");
  Run("frames 1");
  EXPECT_EQ(runner_->Find("ladderBroken"), nullptr);
  EXPECT_NE(out_.str().find("Sound/SoundComplete"), std::string::npos);

  Run("aim ladderLong811u82");
  Run("tap ladderLong811u82");
  Run("frames 2");
  ASSERT_NE(runner_->Find("CameraLaddern"), nullptr);
  Run("wait 4.2");
  EXPECT_EQ(runner_->Find("CameraLaddern"), nullptr);
  Run("wait 0.5");
  EXPECT_NEAR(Player().x, -85.4f, 0.1f);
  EXPECT_NEAR(Player().y, 6.905f, 0.05f) << "standing on the loft";

  // Walked off the edge, the player falls to the shed floor.
  Run("aim LoftEdge");
  Run("joystick 0 1");
  Run("wait 2");
  Run("joystick 0 0");
  Run("wait 1.5");
  EXPECT_GT(Player().x, -80.0f);
  EXPECT_NEAR(Player().y, 0.905f, 0.05f);
}

}  // namespace
