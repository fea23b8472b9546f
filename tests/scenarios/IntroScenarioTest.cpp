// The two chapter intros played through the runner in small scenes of their own, with the real HUD,
// hand manager and start-up: what a player sees at chosen moments, read from the runner's dumps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SceneAssets.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

namespace {

// A bedroom floor, the bench at its far end with the player waiting beside it, the walker 12 m away.
constexpr const char* kBedroom = R"({"objects":[
  {"name":"GameLoad","components":[{"type":"GameLoad"}]},
  {"name":"MeHuman","components":[{"type":"MeHuman"}]},
  {"name":"Canvas","components":[{"type":"Canvas","referenceResolution":[1920,1080]}],"children":[{"name":"HUD","prefab":"UI/HUD"}]},
  {"name":"FPSController","prefab":"player/FPSController","position":[9,0.905,1.5],"rotation":[0,-90,0]},
  {"name":"Floor","position":[0,-0.1,0],"components":[{"type":"BoxCollider","size":[24,0.2,8],"nav":"walkable"}]},
  {"name":"benchCushion782q1","position":[9,0.25,0],"components":[{"type":"BoxCollider","size":[1.6,0.5,0.6],"nav":"obstacle"}]},
  {"name":"PromoWalker","position":[-4,0,0],"components":[{"type":"NavMeshAgent","speed":0.7,"acceleration":4},{"type":"PromoStart"}],
   "children":[{"name":"PromoWalkerEye","position":[0,1.6,0],"components":[{"type":"Camera","depth":1}]}]}
]})";

// A yard: the start-up first (it clears the hunters' pause), then the fly-over over open ground.
constexpr const char* kYard = R"({"objects":[
  {"name":"GameLoad","components":[{"type":"GameLoad"}]},
  {"name":"Canvas","components":[{"type":"Canvas","referenceResolution":[1920,1080]}],"children":[
    {"name":"HUD","prefab":"UI/HUD"},
    {"name":"PanelBlock","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},{"type":"Image","color":[0,0,0,0]}]}]},
  {"name":"FPSController","prefab":"player/FPSController","position":[0,0.905,0]},
  {"name":"Floor","position":[20,-0.1,0],"components":[{"type":"BoxCollider","size":[80,0.2,60],"nav":"walkable"}]},
  {"name":"PromoSphere","position":[30,0,25],"scale":[6,6,6],"components":[{"type":"MeshRenderer","primitive":"sphere"}]},
  {"name":"PromoCamera","position":[0,0,-4],"components":[{"type":"Camera","depth":6},
    {"type":"AudioSource","clip":"IntroFlyover","loop":true,"playOnAwake":true,"spatial":false},{"type":"PromoGame2"}]}
]})";

class IntroScenarioTest : public ::testing::Test {
 protected:
  void Start(const std::string& scene, const char* json) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-intro-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    assets_ = pattern;
    testing_support::WriteSceneAssets(assets_, {{scene, json}}, /*withSounds=*/true);
    headless::RunnerOptions options;
    options.scene = scene;
    options.assetsDir = assets_.string();
    runner_ = std::make_unique<headless::Runner>(options, out_);
    ASSERT_TRUE(runner_->Start()) << runner_->error();
  }
  void TearDown() override {
    runner_.reset();
    std::error_code ec;
    if (!assets_.empty()) std::filesystem::remove_all(assets_, ec);
  }
  void Run(const std::string& line) { ASSERT_TRUE(runner_->RunLine(line)) << line << ": " << runner_->error(); }
  // The last dump's line.
  std::string Dump(const std::string& what) {
    out_.str("");
    Run("dump objects " + what);
    return out_.str();
  }
  int Depth() {
    engine::Camera* c = engine::MainCamera();
    return c ? c->depth : -1;
  }

  std::filesystem::path assets_;
  std::ostringstream out_;
  std::unique_ptr<headless::Runner> runner_;
};

TEST_F(IntroScenarioTest, ChapterOneWalksToTheBenchUnderTheBloodThenGivesThePlayerTheView) {
  Start("game", kBedroom);
  Run("wait 2");
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
  EXPECT_NE(runner_->Find("CanvasBlood"), nullptr) << "the hand manager shows the blood while the walker walks";
  EXPECT_NE(runner_->Find("CanvasBlack"), nullptr);
  EXPECT_EQ(Depth(), 1);
  EXPECT_NE(Dump("PromoWalker CanvasBlack").find("\"PromoWalker\""), std::string::npos);

  Run("wait 8.5");  // 10.5 s: the bars have closed and the title is up, the walk goes on
  EXPECT_NE(runner_->Find("Chapter1"), nullptr);
  ASSERT_NE(runner_->Find("PromoWalker"), nullptr);
  EXPECT_EQ(Depth(), 1);

  Run("wait 10");  // 12 m at 0.7 m/s, less the last 2 m: about 14.5 s
  EXPECT_EQ(runner_->Find("PromoWalker"), nullptr);
  EXPECT_EQ(runner_->Find("CanvasBlack"), nullptr);
  EXPECT_EQ(runner_->Find("Chapter1"), nullptr);
  EXPECT_EQ(runner_->Find("CanvasBlood"), nullptr) << "the blood overlay is hidden again";
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
  EXPECT_EQ(Depth(), 0);  // the player's own camera
}

TEST_F(IntroScenarioTest, ChapterTwoFliesOverWithTheHuntersHeldThenShowsTheTitle) {
  Start("game2", kYard);
  Run("wait 1");
  EXPECT_TRUE(VariblesGlobal::PauseGame) << "the start-up must not clear the pause the fly-over set";
  EXPECT_EQ(Depth(), 6);
  EXPECT_NE(runner_->Find("PanelBlock"), nullptr);
  Run("wait 14.8");  // 15.8 s
  EXPECT_TRUE(VariblesGlobal::PauseGame);
  Run("wait 0.5");   // 16.3 s
  EXPECT_FALSE(VariblesGlobal::PauseGame);
  EXPECT_EQ(runner_->Find("Chapter2"), nullptr);
  Run("wait 0.8");   // 17.1 s
  const std::string dump = Dump("Chapter2 PanelBlock PromoCamera");
  EXPECT_EQ(runner_->Find("PromoCamera"), nullptr);
  EXPECT_EQ(runner_->Find("PanelBlock"), nullptr);
  ASSERT_NE(runner_->Find("Chapter2"), nullptr);
  EXPECT_EQ(Depth(), 0);
  EXPECT_NE(dump.find("\"Chapter2\""), std::string::npos);
}

}  // namespace
