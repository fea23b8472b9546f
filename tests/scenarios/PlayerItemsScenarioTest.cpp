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

// Chapter one opens with its intro (the walk to the bench); the player plays once it has ended.
constexpr float kIntro = 15.0f;  // seconds

class PlayerItemsScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::RunnerOptions options;
    options.scene = "game";
    runner_ = std::make_unique<headless::Runner>(options, out_);
    ASSERT_TRUE(runner_->Start()) << runner_->error();
    // Ghost mode: the hunters walk their rounds but never see the player, so no catch cuts into the items.
    Run("set GameMode 0");
    runner_->RunSeconds(kIntro);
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
  Run("walkto gm_molotok");
  Run("aim gm_molotok");
  Run("tap gm_molotok");
  EXPECT_EQ(VariblesGlobal::SelectObject, "Molotok");
  EXPECT_FALSE(Any("gm_molotok")->activeSelf());
  Run("frames 2");
  EXPECT_TRUE(Any("FPS_molotok")->activeInHierarchy());
  EXPECT_TRUE(Any("IcoDropDown")->activeInHierarchy());
  EXPECT_EQ(Thuds(), 0);

  Run("walkto gm_axe");
  Run("aim gm_axe");
  Run("tap gm_axe");  // the hammer goes down where the player stands
  EXPECT_EQ(VariblesGlobal::SelectObject, "Axe");
  EXPECT_TRUE(Any("gm_molotok")->activeSelf());
  Run("frames 2");
  EXPECT_EQ(Thuds(), 1);
  EXPECT_TRUE(Any("FPS_axe")->activeInHierarchy());
  EXPECT_FALSE(Any("FPS_molotok")->activeInHierarchy());

  // A step back from the kitchen table, so the axe goes down on open floor and not under it.
  Run("joystick 0 -1");
  Run("wait 0.6");
  Run("joystick 0 0");
  Run("click IcoDropDown");
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_TRUE(Any("gm_axe")->activeSelf());
  // Where the drop point and the axe's offset say across the ground, lying on the floor (half its 6 cm).
  const engine::Vec3 wanted = At("FPSimpulse") + engine::Vec3(0.6f, 0, 0);
  ExpectNear(At("gm_axe"), {wanted.x, 0.03f, wanted.z});
  Run("frames 2");
  EXPECT_EQ(Thuds(), 3) << "the button's and the hand's";
  EXPECT_FALSE(Any("FPSHand2")->activeInHierarchy());

  // What was put down can be taken again.
  Run("aim gm_axe");
  Run("tap gm_axe");
  EXPECT_EQ(VariblesGlobal::SelectObject, "Axe");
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
      {"the hammer at the hall's wardrobe", "gm_molotok", "Molotok", "5 0.95 7", "Cabinet3", "0 1", 8.28f, true},
      {"a key at the kitchen table", "gm_KeyGreen", "KeyGreen", "10.4 0.95 1.6", "KitchenTable", "0 1", 3.0f, true},
      {"the screwdriver at the main room's south wall", "gm_screwdriver", "Screwdriver", "1.5 0.95 2", "WindowMainRoom",
       "0 1", 0.1f, false},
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
  Run("walkto gm_KeyRed");
  Run("aim gm_KeyRed");
  Run("tap gm_KeyRed");
  Run("frames 2");
  // Put down straight ahead, then walked over.
  Run("teleport FPSController 1.5 0.95 1");
  Run("aim Sofa");
  Run("click IcoDropDown");
  Run("frames 2");
  const engine::Vec3 key = At("gm_KeyRed");
  EXPECT_GT(key.z, 1.0f);
  Run("joystick 0 1");
  Run("wait 1");
  Run("joystick 0 0");
  EXPECT_GT(At("FPSController").z, key.z + 1.0f);
  EXPECT_NEAR(At("FPSController").y, 0.9f, 0.05f) << "not climbing over it either";
  // The autopilot goes straight across a key and a wheel lying on its way.
  Run("teleport FPSController 1.5 0.95 1");
  Run("teleport gm_wheel1 1.6 0.3 2.8");
  Run("teleport gm_KeyRed 1.55 0.01 1.9");
  const float start = engine::Time::time();
  Run("walkto Sofa 1");
  EXPECT_LT(engine::Time::time() - start, 3.0f);
}

}  // namespace

// Walking, looking, taking and dropping give the same output, byte for byte, however often they are played.
TEST(PlayerItemsDeterminismTest, TheSameScriptPlaysTheSameWayTwice) {
  // Ghost mode, as above: the hunters walk but never catch.
  const std::string script = R"(set GameMode 0
wait 15
walkto gm_molotok
aim gm_molotok
tap gm_molotok
joystick 0.4 1
wait 1.5
joystick 0 0
drag 60 -15
walkto BankaEnergy1
aim BankaEnergy1
tap BankaEnergy1
frames 2
click IcoBankaEnergy
walkto gm_axe
aim gm_axe
tap gm_axe
frames 2
click IcoDropDown
wait 1
dump objects FPSController FirstPersonCharacter gm_molotok gm_axe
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
  EXPECT_NE(first.find("\"gm_axe\":{\"active\":true"), std::string::npos) << first;
  EXPECT_EQ(play(), first);
}
