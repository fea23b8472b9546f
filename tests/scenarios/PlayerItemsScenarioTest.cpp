// Chapter one played by script: walk to an item, take it, swap it for another, put that down.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

namespace {

class PlayerItemsScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::RunnerOptions options;
    options.scene = "game";
    runner_ = std::make_unique<headless::Runner>(options, out_);
    ASSERT_TRUE(runner_->Start()) << runner_->error();
    runner_->RunFrames(10);
  }
  void Run(const std::string& line) { ASSERT_TRUE(runner_->RunLine(line)) << line << ": " << runner_->error(); }
  engine::GameObject* Any(const char* name) { return runner_->engine().activeScene().FindAny(name); }
  engine::Vec3 At(const char* name) { return Any(name)->transform().position(); }
  int Thuds() {
    const std::string out = out_.str();
    int n = 0;
    for (size_t at = out.find("Sound/SoundPut"); at != std::string::npos; at = out.find("Sound/SoundPut", at + 1)) ++n;
    return n;
  }
  void ExpectNear(engine::Vec3 a, engine::Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-3f) << a.x << " " << a.z; }

  std::ostringstream out_;
  std::unique_ptr<headless::Runner> runner_;
};

TEST_F(PlayerItemsScenarioTest, WalkTakeSwapAndDrop) {
  Run("walkto gm_crowbar");
  Run("aim gm_crowbar");
  Run("tap gm_crowbar");
  EXPECT_EQ(VariblesGlobal::SelectObject, "Crowbar");
  EXPECT_FALSE(Any("gm_crowbar")->activeSelf());
  Run("frames 2");
  EXPECT_TRUE(Any("FPS_crowbar")->activeInHierarchy());
  EXPECT_TRUE(Any("IcoDropDown")->activeInHierarchy());
  EXPECT_EQ(Thuds(), 0);

  Run("walkto gm_Saw");
  Run("aim gm_Saw");
  Run("tap gm_Saw");  // the crowbar goes down where the player stands
  EXPECT_EQ(VariblesGlobal::SelectObject, "Saw");
  EXPECT_TRUE(Any("gm_crowbar")->activeSelf());
  Run("frames 2");
  EXPECT_EQ(Thuds(), 1);
  EXPECT_TRUE(Any("FPS_saw")->activeInHierarchy());
  EXPECT_FALSE(Any("FPS_crowbar")->activeInHierarchy());

  Run("click IcoDropDown");
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_TRUE(Any("gm_Saw")->activeSelf());
  // Where the drop point and the saw's offset say across the ground, lying on the floor (half its 1 cm).
  const engine::Vec3 wanted = At("FPSimpulse") + engine::Vec3(0, 0, -0.3f);
  ExpectNear(At("gm_Saw"), {wanted.x, 0.005f, wanted.z});
  Run("frames 2");
  EXPECT_EQ(Thuds(), 3) << "the button's and the hand's";
  EXPECT_FALSE(Any("FPSHand2")->activeInHierarchy());

  // What was put down can be taken again.
  Run("aim gm_Saw");
  Run("tap gm_Saw");
  EXPECT_EQ(VariblesGlobal::SelectObject, "Saw");
}

TEST_F(PlayerItemsScenarioTest, ItemsPutDownAgainstAWallOrATableCanBeTakenAgain) {
  struct Case {
    const char* what;
    const char* copy;
    const char* item;
    const char* start;  // teleport arguments for the player
    const char* face;   // what the player turns to
    const char* stick;  // the walk that presses the player against the wall or the table
    float limitZ;       // the face of the wall or table, which the item must stay on this side of
    bool north;         // the solid lies to the north (+z) of the player
  };
  const Case cases[] = {
      {"the map at the north wall", "gm_map", "map", "0 0.95 8.5", "WallNorth", "0 1", 9.9f, true},
      {"a key at the third table", "gm_KeyGreen", "KeyGreen", "5 0.95 -5.2", "Table3", "0 1", -6.6f, false},
      {"the board with the south wall behind", "gm_wood", "Wood", "0 0.95 -8.5", "WallNorth", "0 -1", -9.9f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string copy = c.copy;
    Run("walkto " + copy);
    Run("aim " + copy);
    Run("tap " + copy);
    Run("frames 2");
    ASSERT_EQ(VariblesGlobal::SelectObject, c.item);
    Run(std::string("teleport FPSController ") + c.start);
    Run(std::string("aim ") + c.face);
    Run(std::string("joystick ") + c.stick);
    Run("wait 1.5");
    Run("joystick 0 0");
    Run("click IcoDropDown");
    Run("frames 2");
    ASSERT_TRUE(Any(c.copy)->activeSelf());
    const engine::Vec3 p = At(c.copy);
    if (c.north) EXPECT_LT(p.z, c.limitZ);
    else EXPECT_GT(p.z, c.limitZ);
    engine::Vec3 low, high;
    ASSERT_TRUE(engine::MeshBounds(*Any(c.copy), low, high));
    EXPECT_NEAR(low.y, 0.0f, 3e-3f) << "lying on the floor";
    Run("aim " + copy);
    Run("tap " + copy);
    EXPECT_EQ(VariblesGlobal::SelectObject, c.item);
    Run("frames 2");
    Run("click IcoDropDown");  // empty hands for the next case
    Run("frames 2");
  }
}

TEST_F(PlayerItemsScenarioTest, DroppedKeysAndWheelsOnTheFloorDoNotStopThePlayer) {
  Run("walkto gm_KeyDark");
  Run("aim gm_KeyDark");
  Run("tap gm_KeyDark");
  Run("frames 2");
  // Put down straight ahead, then walked over.
  Run("teleport FPSController 0 0.95 -2.5");
  Run("aim gm_knife");
  Run("click IcoDropDown");
  Run("frames 2");
  const engine::Vec3 key = At("gm_KeyDark");
  EXPECT_GT(key.z, -2.5f);
  Run("joystick 0 1");
  Run("wait 1");
  Run("joystick 0 0");
  EXPECT_GT(At("FPSController").z, key.z + 1.0f);
  EXPECT_NEAR(At("FPSController").y, 0.9f, 0.05f) << "not climbing over it either";
  // The autopilot goes straight across a key and a wheel lying on its way.
  Run("teleport FPSController 0 0.95 -2.5");
  Run("teleport gm_wheel1 0 0.3 0.5");
  Run("teleport gm_KeyDark 0 0.01 -1.2");
  const float start = engine::Time::time();
  Run("walkto gm_knife 1");
  EXPECT_LT(engine::Time::time() - start, 3.0f);
}

}  // namespace

// Walking, looking, taking and dropping give the same output, byte for byte, however often they are played.
TEST(PlayerItemsDeterminismTest, TheSameScriptPlaysTheSameWayTwice) {
  const std::string script = R"(walkto gm_crowbar
aim gm_crowbar
tap gm_crowbar
joystick 0.4 1
wait 1.5
joystick 0 0
drag 60 -15
walkto BankaEnergy1
aim BankaEnergy1
tap BankaEnergy1
frames 2
click IcoBankaEnergy
walkto gm_Saw
aim gm_Saw
tap gm_Saw
frames 2
click IcoDropDown
wait 1
dump objects FPSController FirstPersonCharacter gm_crowbar gm_Saw
)";
  auto play = [&] {
    std::ostringstream out;
    headless::RunnerOptions options;
    options.scene = "game";
    options.seed = 11;
    headless::Runner runner(options, out);
    EXPECT_TRUE(runner.Start()) << runner.error();
    EXPECT_TRUE(runner.RunScript(script)) << runner.error();
    return out.str();
  };
  const std::string first = play();
  EXPECT_NE(first.find("\"gm_Saw\":{\"active\":true"), std::string::npos) << first;
  EXPECT_EQ(play(), first);
}
