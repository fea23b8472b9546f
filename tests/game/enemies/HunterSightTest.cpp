// Who sees the player: the ray to the head, the view angle of each mode, the all-round distance, hiding,
// ghost mode; and how long the sight flag outlives the last sighting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HunterFixture.h"
#include "game/enemies/HumanMa.h"
#include "game/enemies/HumanPa.h"
#include "engine/nav/NavMeshAgent.h"

namespace {

enum Mode { kGhost = 0, kClassic = 1, kHard = 2, kEasy = 3 };

struct SightCase {
  const char* what;
  bool oldMan;
  int mode;
  float distance;  // m, across the floor from the hunter
  float degrees;   // off its forward, towards +x
  bool seen;
};

class HunterSight : public HunterFixture, public ::testing::WithParamInterface<SightCase> {};

TEST_P(HunterSight, FirstFrame) {
  const SightCase& c = GetParam();
  if (c.oldMan) {
    Room<HumanPa>(c.mode, "HumanPa", "CameraGrandPA", "GrandPA");
  } else {
    Room<HumanMa>(c.mode);
  }
  ASSERT_NE(hunter_, nullptr);
  PutPlayerAt(c.distance, c.degrees);
  t_.Frames(1);
  EXPECT_EQ(hunter_->seesNow(), c.seen);
  int& flag = c.oldMan ? VariblesGlobal::PaSee : VariblesGlobal::MaSee;
  EXPECT_EQ(flag, c.seen ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HunterSight, ::testing::Values(
    // The old woman: 130 degrees in classic and ghost, 160 hard, 90 easy; any direction within 7 m.
    SightCase{"classic_inside", false, kClassic, 10, 120, true},
    SightCase{"classic_outside", false, kClassic, 10, 140, false},
    SightCase{"hard_inside", false, kHard, 10, 150, true},
    SightCase{"hard_outside", false, kHard, 10, 170, false},
    SightCase{"easy_inside", false, kEasy, 10, 80, true},
    SightCase{"easy_outside", false, kEasy, 10, 100, false},
    SightCase{"behind_within_7m", false, kClassic, 6.8f, 180, true},
    SightCase{"behind_past_7m", false, kClassic, 7.3f, 180, false},
    SightCase{"ahead_past_50m", false, kClassic, 50.5f, 0, false},
    SightCase{"ahead_within_50m", false, kClassic, 19, 0, true},
    SightCase{"ghost_right_ahead", false, kGhost, 3, 0, false},
    // The wall west of her stands between them at 6 m: near, and still not seen.
    SightCase{"through_the_wall", false, kClassic, 6, -90, false},
    SightCase{"beside_the_wall", false, kClassic, 6, -45, true},
    // The old man: 150 classic, 180 hard (all but straight behind), 100 easy.
    SightCase{"man_classic_inside", true, kClassic, 10, 140, true},
    SightCase{"man_classic_outside", true, kClassic, 10, 160, false},
    SightCase{"man_hard_nearly_behind", true, kHard, 10, 175, true},
    SightCase{"man_easy_inside", true, kEasy, 10, 95, true},
    SightCase{"man_easy_outside", true, kEasy, 10, 110, false},
    SightCase{"man_ghost", true, kGhost, 3, 0, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The mode's speed rides on the same start-up as its view angle; ghost and classic keep the scene's 2.5.
TEST_F(HunterFixture, EachModeGivesItsSpeedOrKeepsTheScenes) {
  struct Case {
    bool oldMan;
    int mode;
    float speed;  // m/s
  };
  for (const Case& c : {Case{false, kGhost, 2.5f}, Case{false, kClassic, 2.5f}, Case{false, kHard, 3.5f},
                        Case{false, kEasy, 1.8f}, Case{true, kGhost, 2.5f}, Case{true, kClassic, 2.5f},
                        Case{true, kHard, 3.8f}, Case{true, kEasy, 2.0f}}) {
    SCOPED_TRACE(std::string(c.oldMan ? "old man" : "old woman") + " mode " + std::to_string(c.mode));
    if (c.oldMan) {
      Room<HumanPa>(c.mode, "HumanPa", "CameraGrandPA", "GrandPA");
    } else {
      Room<HumanMa>(c.mode);
    }
    t_.Frames(1);
    EXPECT_FLOAT_EQ(hunter_->gameObject().GetComponent<engine::NavMeshAgent>()->speed, c.speed);
  }
}

// A sighting from afar while she searches ends the search at once, and the end of a search picks a landmark
// after the sighting wrote the player's place: she turns to the player only on the next frame's sighting.
TEST_F(HunterFixture, ASightingDuringASearchEndsItWithALandmarkAndTheNextFrameSendsHerToThePlayer) {
  Room<HumanMa>(1);
  VariblesGlobal::PlayerHide = 1;
  t_.Frames(1);
  HumanMa::PositionGo = {0, 0, 1};  // where she stands: she searches there
  t_.Frames(2);
  ASSERT_EQ(hunter_->state(), Hunter::kSearch);
  VariblesGlobal::PlayerHide = 0;
  PutPlayer(0, 6);
  t_.Frames(1);
  EXPECT_EQ(hunter_->state(), Hunter::kWalk);
  const engine::Vec3 landmark = HumanMa::PositionGo;
  EXPECT_TRUE(std::abs(landmark.x) == 12.0f || (landmark.x == 0.0f && landmark.z == 15.0f))
      << landmark.x << " " << landmark.z;  // one of the five, not the player
  t_.Frames(1);
  EXPECT_FLOAT_EQ(HumanMa::PositionGo.z, 6.0f);
}

TEST_F(HunterFixture, AHiddenPlayerIsNotSeenAndNotCaughtEvenAtArmsLength) {
  Room<HumanMa>(1);
  VariblesGlobal::PlayerHide = 1;
  PutPlayer(0, 1);
  t_.Seconds(2);
  EXPECT_EQ(VariblesGlobal::MaSee, 0);
  EXPECT_NE(hunter_->state(), Hunter::kAttack);
}

TEST_F(HunterFixture, TheSightFlagDropsOnlyMoreThanOneSecondAfterTheLastSightingAndSendsHerWhereThePlayerWent) {
  Room<HumanMa>(1);
  PutPlayer(0, 10);
  t_.Frames(1, 0.25f);
  ASSERT_EQ(VariblesGlobal::MaSee, 1);
  VariblesGlobal::PlayerHide = 1;  // out of sight from now on
  PutPlayer(3, 14);
  // The sighting frame's own time counts: three more frames make exactly 1 s, the fourth more.
  t_.Frames(3, 0.25f);
  EXPECT_EQ(VariblesGlobal::MaSee, 1);
  t_.Frames(1, 0.25f);
  EXPECT_EQ(VariblesGlobal::MaSee, 0);
  EXPECT_FLOAT_EQ(HumanMa::PositionGo.x, 3.0f);
  EXPECT_FLOAT_EQ(HumanMa::PositionGo.z, 14.0f);
}

TEST_F(HunterFixture, InGhostModeNobodyIsCaughtWhileSheWandersForFiveMinutes) {
  Room<HumanMa>(0);
  PutPlayer(0, 1.5f);
  for (int i = 0; i < 300; ++i) {
    t_.Frames(1, 1.0f);
    ASSERT_EQ(VariblesGlobal::MaSee, 0);
    ASSERT_LT(hunter_->state(), Hunter::kAttack);
  }
  EXPECT_EQ(VariblesGlobal::Death, 0);
}

}  // namespace
