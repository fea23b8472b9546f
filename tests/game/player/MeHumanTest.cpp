/*
 * Drives the MeHuman component through a small scene by writing the shared VariblesGlobal fields,
 * stepping frames, and then reading back which objects are shown, where the world copies lie and
 * which prefabs were created. SelectObject names the item in the hand, and ActionDropDown set to 1
 * asks for a drop. Frame counts matter throughout: a change of item is spread over two frames, so
 * many tests check the state between them. The fixture builds the scene anew for each test and
 * empties the record of created paths before the test body runs.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TestEngine.h"
#include "engine/anim/Animator.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/VariblesGlobal.h"

namespace {

// Records the path of each instantiation the engine reports. A sound shows up here as a created
// prefab, so the tests count thuds by the exact path "Sound/SoundPut".
struct Created : engine::EngineListener {
  void OnInstantiated(std::string_view path, engine::GameObject&) override { paths.emplace_back(path); }
  int Count(const std::string& path) const { return static_cast<int>(std::count(paths.begin(), paths.end(), path)); }
  std::vector<std::string> paths;
};

// The player and the HUD as the game scene has them, standing on a floor, with world copies lying about.
class MeHumanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before the build, so paths from the build and the settling frames land in the
    // record too; the clear at the end of SetUp throws them away, and the tests count from zero.
    t_.engine().AddListener(&created_);
    t_.Build(R"({"objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"prefab": "UI/HUD"}]},
      {"prefab": "player/FPSController", "position": [0, 1, 0]},
      {"name": "gm_Saw", "position": [5, 0, 5]},
      {"name": "gm_axe", "position": [6, 0, 5]},
      {"name": "gm_crowbar", "position": [7, 0, 5]},
      {"name": "gm_Pistol", "position": [8, 0, 5]},
      {"name": "gm_wheel1", "position": [9, 0, 5]},
      {"name": "gm_wheel2", "position": [10, 0, 5]},
      {"name": "gm_jerrycan", "position": [11, 0, 5]},
      {"name": "gm_meat", "position": [12, 0, 5]},
      {"name": "gm_tabcode", "position": [13, 0, 5]},
      {"name": "gm_wood", "active": false, "position": [14, 0, 5]},
      {"name": "Hand", "components": [{"type": "MeHuman"}]}
    ]})");
    t_.Frames(30);  // settle on the floor
    // The hand is already hidden by now, so it has to be looked up through Any, which also finds
    // hidden objects.
    animator_ = Any("FPSHand2")->GetComponent<engine::Animator>();
    created_.paths.clear();
  }
  // created_ is declared after t_ and is therefore destroyed first. Removing it here keeps the
  // engine from holding a pointer to a listener that is gone.
  void TearDown() override { t_.engine().RemoveListener(&created_); }

  // Any object by name, shown or hidden.
  engine::GameObject* Any(const std::string& name) { return t_.engine().activeScene().FindAny(name); }
  // A missing object also counts as not shown, so EXPECT_FALSE(Shown(...)) passes for a misspelt
  // name as well. Check new names with a positive case somewhere.
  bool Shown(const std::string& name) {
    engine::GameObject* o = Any(name);
    return o && o->activeInHierarchy();
  }
  engine::Vec3 DropPoint() { return Any("FPSimpulse")->transform().position(); }
  // Two frames, because the hand needs the first to react to the new selection (dropping what it
  // held, if anything) and the second to show the new item.
  void Hold(const std::string& item) {
    VariblesGlobal::SelectObject = item;
    t_.Frames(2);
  }
  // Put down at the drop point plus the offset, across the ground, and resting on the floor (these copies
  // draw nothing, so their origin lies on it).
  void ExpectDropped(const std::string& name, engine::Vec3 offset) {
    // The offset is added along the world axes, without turning it by the player's rotation. Its y
    // takes no part in the checks below: height is compared with the floor at 0, whatever the
    // offset says.
    const engine::Vec3 expected = DropPoint() + offset;
    const engine::Vec3 p = Any(name)->transform().position();
    EXPECT_NEAR(p.x, expected.x, 1e-4f) << name;
    EXPECT_NEAR(p.z, expected.z, 1e-4f) << name;
    EXPECT_NEAR(p.y, 0.0f, 1e-3f) << name;
  }
  // Unlike ExpectDropped this takes an absolute position and compares the height as well.
  void ExpectAt(const std::string& name, engine::Vec3 expected) {
    const engine::Vec3 p = Any(name)->transform().position();
    EXPECT_NEAR(p.x, expected.x, 1e-4f) << name;
    EXPECT_NEAR(p.y, expected.y, 1e-4f) << name;
    EXPECT_NEAR(p.z, expected.z, 1e-4f) << name;
  }

  testing_support::TestEngine t_;
  Created created_;
  engine::Animator* animator_ = nullptr;
};

TEST_F(MeHumanTest, StartsWithAnEmptyHandAndTheHandHudHidden) {
  for (const char* name : {"FPSHand2", "FPS_saw", "FPS_pistol", "IcoShoot", "IcoDropDown", "IcoBullet", "CanvasBlood"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
  EXPECT_TRUE(Shown("icoDownUp"));
  ASSERT_NE(animator_, nullptr);
  // With nothing selected yet the animator already stands in the "pistol" pose; the swap test
  // below sees this flag cleared before another pose is set.
  EXPECT_TRUE(animator_->GetBool("pistol"));
}

TEST_F(MeHumanTest, TheFirstItemShowsOneFrameAfterTheSelectionSilently) {
  VariblesGlobal::SelectObject = "Saw";
  // Stops between the two frames of a change: the selection is set, but nothing is shown and no
  // drop has been requested.
  t_.Frames(1);
  EXPECT_FALSE(Shown("FPSHand2"));
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
  t_.Frames(1);
  EXPECT_TRUE(Shown("FPSHand2"));
  EXPECT_TRUE(Shown("FPS_saw"));
  EXPECT_TRUE(Shown("IcoDropDown"));
  EXPECT_TRUE(animator_->GetBool("sawpos"));
  // The hand was empty before, so there was nothing to put down and no thud.
  EXPECT_EQ(created_.Count("Sound/SoundPut"), 0);
}

TEST_F(MeHumanTest, TakingTheAxeWhileHoldingTheSawSwapsThemWithOneThud) {
  Hold("Saw");
  Any("gm_Saw")->SetActive(false);  // as its pick-up did
  // Empties the animator's log so that it holds just the writes made by the swap, not those from
  // taking up the saw.
  animator_->ClearWrites();
  VariblesGlobal::SelectObject = "Axe";
  t_.Frames(1);
  // The first frame does the drop half of the swap: thud, saw back in the world, saw model gone
  // from the hand. The axe follows in the second frame.
  EXPECT_EQ(created_.Count("Sound/SoundPut"), 1);
  EXPECT_TRUE(Shown("gm_Saw"));
  ExpectDropped("gm_Saw", {0, 0, -0.3f});
  EXPECT_FALSE(Shown("FPS_saw"));
  t_.Frames(1);
  EXPECT_TRUE(Shown("FPS_axe"));
  // The drop forgot the pose, so the same pose is written out again in full.
  using W = std::pair<std::string, bool>;
  // Order counts in this comparison: four flags are cleared, then "sawpos" is set, the pose the
  // saw and the axe share. If the hand still remembered that pose after the drop, the repeated
  // write could be skipped.
  EXPECT_EQ(animator_->writes(), (std::vector<W>{{"pistol", false}, {"keypos", false}, {"sawpos", false},
                                                 {"wood", false}, {"sawpos", true}}));
}

TEST_F(MeHumanTest, DropOffsetsFollowTheWorldAxesWhicheverWayThePlayerFaces) {
  // A quarter turn would exchange the sizes of x and z if the offset were turned with the player:
  // 0.6 and 0.3 would change places, up to sign. The expected {0.6, 0, 0.3} therefore fails for a
  // player-relative drop.
  Any("FPSController")->transform().SetEulerAngles({0, 90, 0});
  Hold("Crowbar");
  Any("gm_crowbar")->SetActive(false);
  t_.Find("IcoDropDown")->GetComponent<engine::Button>()->Click();
  t_.Frames(1);
  EXPECT_TRUE(Shown("gm_crowbar"));
  ExpectDropped("gm_crowbar", {0.6f, 0, 0.3f});
  EXPECT_EQ(created_.Count("Sound/SoundPut"), 2) << "the button's and the hand's";
  EXPECT_FALSE(Shown("FPSHand2"));
  EXPECT_FALSE(Shown("IcoDropDown"));
  // The request has to be back at 0 after the drop, or the next frame would find it still
  // standing.
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
}

TEST_F(MeHumanTest, TheStunGunBringsItsButtonAndCounterAndTakesThemAlong) {
  VariblesGlobal::Ammo = 3;
  Hold("Pistol");
  EXPECT_TRUE(Shown("IcoShoot"));
  EXPECT_TRUE(Shown("IcoBullet"));
  EXPECT_EQ(Any("IcoBulletText")->GetComponent<engine::Text>()->text, "3");
  // Drops without going through the button: the selection is emptied and the request set by hand.
  // That is why one thud is expected here, where the button's route gives two.
  VariblesGlobal::SelectObject.clear();
  VariblesGlobal::ActionDropDown = 1;  // a catch
  t_.Frames(1);
  EXPECT_FALSE(Shown("IcoShoot"));
  EXPECT_FALSE(Shown("IcoBullet"));
  EXPECT_EQ(created_.Count("Sound/SoundPut"), 1);
  // Changed while the counter is hidden. Taking the gun again must write the new number, or the
  // text would still read "3".
  VariblesGlobal::Ammo = 5;
  Hold("Pistol");
  EXPECT_EQ(Any("IcoBulletText")->GetComponent<engine::Text>()->text, "5");
}

// All cases run in the same scene, one after another, so a wheel built for one case is still there
// in the next. The lambdas capture nothing, which lets them convert to the plain function pointer
// in Case.
TEST_F(MeHumanTest, UsedUpItemsLeaveTheHandWithoutComingBack) {
  struct Case {
    const char* item;
    const char* copy;
    void (*use)(testing_support::TestEngine&);
  };
  const Case cases[] = {
      {"wheel1", "gm_wheel1", [](testing_support::TestEngine& t) { t.Build(R"({"name": "NormalCar1_FrontLeftWheel"})"); }},
      {"wheel2", "gm_wheel2", [](testing_support::TestEngine& t) { t.Build(R"({"name": "NormalCar1_FrontRightWheel"})"); }},
      {"jerrycan", "gm_jerrycan", [](testing_support::TestEngine&) { VariblesGlobal::carBenzin = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Hold(c.item);
    // Hidden as a pick-up would leave it. Only then does the check further down mean something: a
    // hand that put the item back would show the copy again.
    Any(c.copy)->SetActive(false);
    // The scene is shared by the cases, so without this the thuds of earlier cases would add up in
    // the count.
    created_.paths.clear();
    // The sign of use, a fitted wheel or a filled tank, must be in place before the frames run,
    // since the hand reads it to decide whether the copy returns.
    c.use(t_);
    VariblesGlobal::SelectObject.clear();  // the car takes it
    t_.Frames(2);
    // Letting go still makes its one thud, even though nothing is put back into the world.
    EXPECT_EQ(created_.Count("Sound/SoundPut"), 1);
    EXPECT_FALSE(Shown(c.copy));
    EXPECT_FALSE(Shown("FPSHand2"));
    EXPECT_FALSE(Shown("IcoDropDown"));
  }
}

// Here the test leaves the selection alone and expects the hand itself to clear it once the item
// is used up. The wheel half is the counter-check: a fitted left wheel must not take "wheel2" out
// of the hand.
TEST_F(MeHumanTest, AHeldItemThatGetsUsedUpEmptiesTheHandAtOnce) {
  Hold("wheel2");
  t_.Build(R"({"name": "NormalCar1_FrontLeftWheel"})");
  t_.Frames(1);
  EXPECT_EQ(VariblesGlobal::SelectObject, "wheel2") << "the second wheel only minds the right side";
  Hold("jerrycan");
  Any("gm_jerrycan")->SetActive(false);
  VariblesGlobal::carBenzin = 1;
  t_.Frames(1);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_FALSE(Shown("gm_jerrycan"));
  EXPECT_FALSE(Shown("FPSHand2"));
}

TEST_F(MeHumanTest, TheMeatWaitsHiddenAtHomeWhileHeldAndDropsAtTheDropPoint) {
  VariblesGlobal::game2_meatCoor = {12, 0, 5};
  // Moved away from home first, so that the return to {12, 0, 5} during the hold can be seen in
  // the position.
  Any("gm_meat")->transform().SetPosition({3, 0, 3});  // picked up elsewhere; its pick-up leaves it shown
  VariblesGlobal::SelectObject = "meat";
  t_.Frames(1);
  EXPECT_TRUE(Shown("gm_meat")) << "still shown until the hand's next frame";
  t_.Frames(1);
  EXPECT_FALSE(Shown("gm_meat"));
  // The hidden copy is already back home while the item is in the hand; the later drop moves it
  // from there to the drop point.
  ExpectAt("gm_meat", {12, 0, 5});
  VariblesGlobal::SelectObject.clear();
  VariblesGlobal::ActionDropDown = 1;
  t_.Frames(1);
  EXPECT_TRUE(Shown("gm_meat"));
  ExpectDropped("gm_meat", {0, 0, 0});
}

TEST_F(MeHumanTest, TheBoardIsFoundLateAndGoesForGoodOnceLaid) {
  // The scene builds this copy inactive, and the hand has run its 30 settling frames by now. A
  // lookup that found shown objects only, made once at the start, would have missed it.
  Any("gm_wood")->SetActive(true);  // the floor gave it up after the hand started
  Hold("Wood");
  // The test never hides the board itself, so it is the hand that does so on taking it.
  EXPECT_FALSE(Shown("gm_wood"));
  EXPECT_TRUE(Shown("FPS_wood"));
  VariblesGlobal::SelectObject.clear();
  VariblesGlobal::ActionDropDown = 1;
  t_.Frames(1);
  ExpectDropped("gm_wood", {0.2f, 0.24f, -1.5f});
  Hold("Wood");
  // An object named "set_wood" in the scene means the board has been laid. One frame later the
  // hand must be empty, with no copy put back.
  t_.Build(R"({"name": "set_wood"})");
  t_.Frames(1);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_FALSE(Shown("gm_wood"));
}

TEST_F(MeHumanTest, TheTabletInTheHandShowsTheLockCode) {
  VariblesGlobal::CODEnumberGenerate = "4711";
  Hold("Code");
  EXPECT_TRUE(Shown("FPS_tabcode"));
  EXPECT_EQ(Any("FPS_textcode")->GetComponent<engine::TextMesh>()->text, "4711");
  // The tablet is held in the "keypos" pose.
  EXPECT_TRUE(animator_->GetBool("keypos"));
}

TEST_F(MeHumanTest, OverlaysFollowTheirFlagsExactly) {
  struct Case {
    int blood, upDown;
    bool bloodShown, buttonsShown;
  };
  // The flags are compared with exact values, not tested for being non-zero: blood shows at 1 but
  // is hidden at 2 as well as at 0, and the up and down buttons show at 0.
  for (const Case& c : {Case{1, 0, true, true}, Case{2, 1, false, false}, Case{0, 0, false, true}}) {
    VariblesGlobal::tCanvasBlood = c.blood;
    VariblesGlobal::tCanvasUpDown = c.upDown;
    t_.Frames(1);
    EXPECT_EQ(Shown("CanvasBlood"), c.bloodShown) << c.blood;
    EXPECT_EQ(Shown("icoDownUp"), c.buttonsShown) << c.upDown;
  }
}

TEST_F(MeHumanTest, ADrinkGivesItsBonusUntilTwoSecondsAreLeft) {
  const float dt = 1.0f / 60.0f;
  VariblesGlobal::BankaEnergyTime = 60.0f;
  // The margin of one dt keeps the last checked frame above the two-second mark: a frame that
  // begins just over 2 + dt ends just over 2. ASSERT stops at the first wrong frame, where EXPECT
  // would repeat the failure for thousands of them.
  while (VariblesGlobal::BankaEnergyTime > 2.0f + dt) {
    t_.Frames(1, dt);
    ASSERT_EQ(VariblesGlobal::EnergySpeed, 2.0f) << VariblesGlobal::BankaEnergyTime;
  }
  t_.Frames(2, dt);
  EXPECT_EQ(VariblesGlobal::EnergySpeed, 0.0f);
  // Three seconds are more than what is left, so the countdown crosses zero. It must then stand
  // still: the overshoot stays under one frame, where a timer that kept running would end near -1.
  t_.Seconds(3.0f, dt);
  EXPECT_LE(VariblesGlobal::BankaEnergyTime, 0.0f);
  EXPECT_GT(VariblesGlobal::BankaEnergyTime, -dt);
  EXPECT_EQ(VariblesGlobal::EnergySpeed, 0.0f);
}

}  // namespace
