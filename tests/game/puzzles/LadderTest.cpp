// The ladder climb (a tap from below, the 4-s shot up, the player put on top) and the broken ladder that
// the hammer and the nails mend.
#include <algorithm>
#include <string>

#include "PuzzleFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

constexpr const char* kNeedHammer = "hammer and nails";
// The shot starts at this fixed place wherever the tapped ladder stands; the tests put theirs near
// the origin.
const engine::Vec3 kShotStart{-89.54f, 2.2f, -90.31f};
// Must stay equal to the position of "tp_ladder" built in SetUp, the marker the player is moved
// to.
const engine::Vec3 kTop{10.0f, 6.95f, 10.0f};

class LadderTest : public PuzzleFixture {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    VariblesGlobalText::Text44 = kNeedHammer;
    t_.Build(R"({"name": "tp_ladder", "position": [10, 6.95, 10]})");
  }

  engine::GameObject* Shot() { return t_.Find("CameraLaddern"); }
  // Counts the shots created since the last Clear, not those alive, so a shot that has already
  // ended is still included.
  int Shots() { return static_cast<int>(std::count(created_.paths.begin(), created_.paths.end(), "CameraLaddern")); }
  engine::Vec3 PlayerAt() { return player_->transform().position(); }
  static void ExpectNear(engine::Vec3 a, engine::Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
  }
};

TEST_F(LadderTest, ATapFromBelowRunsTheShotUpTheLadderThenPutsThePlayerOnTop) {
  engine::ObjRef ladder = Place("ladder", 4.0f, "ladderLong811u82");
  t_.Frames(1);
  Tap(ladder.get());

  ASSERT_EQ(Shots(), 1);
  engine::GameObject* shot = Shot();
  ASSERT_NE(shot, nullptr);
  ExpectNear(shot->transform().position(), kShotStart);
  ExpectNear(shot->transform().eulerAngles(), {0.0f, 90.0f, 0.0f}, 1e-2f);
  ASSERT_NE(shot->GetComponent<engine::Camera>(), nullptr);
  EXPECT_EQ(shot->GetComponent<engine::Camera>()->depth, 3) << "over the player's and a hiding place's view";

  t_.Frames(60);  // one second: risen 0.9 m, slid along +x by a drift grown over 60 frames
  // Frame n adds 0.003 / 60 * n to x, so 60 frames add 0.00005 * (60 * 61 / 2) = 0.0915 m. The
  // rise is a steady 0.9 m per second.
  ExpectNear(Shot()->transform().position(), kShotStart + engine::Vec3(0.003f / 60.0f * 60 * 61 / 2, 0.9f, 0.0f));
  ExpectNear(PlayerAt(), {0.0f, 0.0f, 0.0f});

  t_.Frames(179);  // just short of the 4 s
  ASSERT_NE(Shot(), nullptr);
  ExpectNear(PlayerAt(), {0.0f, 0.0f, 0.0f});
  const engine::Vec3 last = Shot()->transform().position();
  // 60 + 179 = 239 frames have run, one short of 4 s. The height is 2.2 + 3.585 = 5.785, still
  // under the 6 m at which the rise stops, so the straight-line formula holds; the drift has
  // reached 1.434 m.
  EXPECT_NEAR(last.y, 2.2f + 0.9f * 239 / 60.0f, 1e-3f);
  EXPECT_NEAR(last.x, kShotStart.x + 0.003f / 60.0f * 239 * 240 / 2, 1e-3f);

  t_.Frames(3);
  EXPECT_EQ(Shot(), nullptr) << "the view goes back to the player";
  ExpectNear(PlayerAt(), kTop);
  EXPECT_TRUE(ladder) << "the ladder stays for the next climb";
}

TEST_F(LadderTest, OnlyAValidTapFromBelowThreeMetresStartsAClimb) {
  // The height limit is exclusive and the reach inclusive. A player at y = 3 gets no shot, while
  // one at (3, 0, 4), which is sqrt(9 + 16) = 5 m away, does. The loft case is also exactly 5 m
  // from the ladder, so it is the height alone that rules it out.
  struct Case {
    const char* what;
    engine::Vec3 player;
    float hold;
    int shots;
  };
  // The ladder stands at (0, 0, 0): reach is counted to its origin, height is the player's origin.
  const Case cases[] = {
      {"just below 3 m", {0.0f, 2.99f, 0.0f}, 0.1f, 1},
      {"at 3 m", {0.0f, 3.0f, 0.0f}, 0.1f, 0},
      {"up on the loft", {0.0f, 5.0f, 0.0f}, 0.1f, 0},
      {"exactly 5 m away", {3.0f, 0.0f, 4.0f}, 0.1f, 1},
      {"5.01 m away", {5.01f, 0.0f, 0.0f}, 0.1f, 0},
      {"released after 0.31 s", {1.0f, 0.0f, 0.0f}, 0.31f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    created_.Clear();
    player_->transform().SetPosition(c.player);
    engine::ObjRef ladder = Place("ladder", 0.0f, "ladderLong811u82");
    t_.Frames(1);
    VariblesGlobal::SelectObject = "";  // no item is needed
    Tap(ladder.get(), c.hold);
    EXPECT_EQ(Shots(), c.shots);
    EXPECT_FALSE(MessageShown());
    // A shot left running would be found by Shot() in the next case, and would move the player
    // once its 4 s were up.
    if (engine::GameObject* shot = Shot()) t_.engine().DestroyImmediate(shot);
    t_.engine().DestroyImmediate(ladder.get());
  }
}

// Each shot keeps its own 4 s. Leaving aside the time of the taps, the first is at frame 60 when
// the second starts. After 185 more it has passed 240 and ended, with the second at 185. The next
// 30 frames take the second to 215, and the last 40 carry it past its end.
TEST_F(LadderTest, ASecondTapDuringTheClimbRunsASecondShotThatPutsThePlayerOnTopAgain) {
  engine::ObjRef ladder = Place("ladder", 2.0f, "ladderLong811u82");
  t_.Frames(1);
  Tap(ladder.get());
  t_.Frames(60);
  Tap(ladder.get());  // nothing holds the player, and it is still below
  EXPECT_EQ(Shots(), 2);
  t_.Frames(185);  // the first shot's 4 s are over
  ExpectNear(PlayerAt(), kTop);
  // Back on the ground by hand, so that a second move to the top can be told from the first.
  player_->transform().SetPosition({0.0f, 0.0f, 0.0f});
  t_.Frames(30);
  ExpectNear(PlayerAt(), {0.0f, 0.0f, 0.0f});
  t_.Frames(40);  // and now the second one's
  ExpectNear(PlayerAt(), kTop);
  EXPECT_EQ(Shot(), nullptr);
}

TEST_F(LadderTest, TheShotStopsRisingAtSixMetresButKeepsSlidingSideways) {
  engine::ObjRef shot = t_.Build(R"({"name": "Shot", "position": [0, 5.95, 0], "components": [{"type": "CameraLadderDefaultPos"}]})");
  t_.Frames(5);  // 5.95 + 0.9/60 per frame: at or over 6 m after four frames
  const engine::Vec3 high = shot->transform().position();
  EXPECT_GE(high.y, 6.0f);
  // The height is tested before a step is taken, so the last step may overshoot, but by less than
  // its own 0.015 m: 5.995 still rises, to 6.01, and there it stays.
  EXPECT_LT(high.y, 6.0f + 0.9f / 60.0f);
  t_.Frames(60);
  EXPECT_FLOAT_EQ(shot->transform().position().y, high.y);
  // A drift frozen at the speed of frame 5 would cover exactly 0.015 m in 60 frames. The growing
  // one covers 0.00005 * (6 + ... + 65) = 0.1065 m, so the test fails if the sideways speed stops
  // growing along with the rise.
  EXPECT_GT(shot->transform().position().x, high.x + 0.003f / 60.0f * 60 * 5);
}

TEST_F(LadderTest, WithoutItsTopTheShotStillEndsAndThePlayerStaysPut) {
  t_.engine().DestroyImmediate(t_.Find("tp_ladder"));
  // Cleared first, so that the count at the end holds only lines logged by this shot.
  engine::log::ClearKept();
  engine::ObjRef shot = t_.Build(R"({"name": "Shot", "position": [0, 2.2, 0], "components": [{"type": "CameraLadderDefaultPos"}]})");
  t_.Seconds(4.1f);
  EXPECT_FALSE(shot);
  ExpectNear(PlayerAt(), {0.0f, 0.0f, 0.0f});
  const auto& lines = engine::log::Kept();
  // Exactly one line: the missing marker is reported once, not on each frame.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("tp_ladder") != std::string::npos; }), 1);
}

// The real player on a floor, a loft 6 m up: the capsule has to be switched off for the move, or it would
// stay below and pull the player back down.
TEST(LadderClimbWithThePlayer, ThePlayerEndsStandingOnTheLoftWithItsCapsuleOn) {
  testing_support::TestEngine t;
  // The floor's top is at y = 0 and the loft's at 5.5 + 0.5 = 6. The player starts about 2.8 m
  // from the ladder's origin and below 3 m, so the tap counts. The marker at 6.95 lies slightly
  // above standing height, which leaves the player a drop of 0.05 m onto the loft.
  t.Build(R"({"objects": [
    {"name": "Floor", "position": [-88, -0.5, -90], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
    {"name": "Loft", "position": [-84, 5.5, -90.31], "components": [{"type": "BoxCollider", "size": [4, 1, 6]}]},
    {"name": "tp_ladder", "position": [-84.4, 6.95, -90.31]},
    {"prefab": "player/FPSController", "position": [-89, 0.905, -90.31]},
    {"name": "ladderLong811u82", "position": [-87.2, 3, -90.31], "components": [{"type": "ladder"}]}
  ]})");
  t.Frames(30);
  engine::GameObject* player = t.Find("FPSController");
  engine::GameObject* ladder = t.Find("ladderLong811u82");
  // This test has no fixture and so no Tap: press and release go straight to the ladder's
  // components, one frame apart.
  t.engine().SendToComponents(*ladder, [](engine::Component& c) { c.OnPointerDown(); });
  t.Frames(1);
  t.engine().SendToComponents(*ladder, [](engine::Component& c) { c.OnPointerUp(); });
  t.Seconds(4.2f);
  EXPECT_EQ(t.Find("CameraLaddern"), nullptr);
  // The shot is over; this second lets the player drop onto the loft, without which the height and
  // grounded checks would come too early.
  t.Seconds(1.0f);
  const engine::Vec3 at = player->transform().position();
  EXPECT_NEAR(at.x, -84.4f, 0.05f);
  EXPECT_NEAR(at.z, -90.31f, 0.05f);
  EXPECT_NEAR(at.y, 6.0f + 0.9f, 0.05f) << "standing on the loft floor";
  auto* cc = player->GetComponent<engine::CharacterController>();
  ASSERT_NE(cc, nullptr);
  EXPECT_TRUE(cc->enabled());
  EXPECT_TRUE(cc->isGrounded());
}

// Builds on LadderTest because the mended ladder is climbed too.
class BrokenLadderTest : public LadderTest {
 protected:
  void SetUp() override {
    LadderTest::SetUp();
    // Both ladders have to exist before the frame below, in which the broken one looks up the
    // whole one by name and hides it.
    whole_ = t_.Build(R"({"name": "ladderLong811u82", "position": [2, 3, 0], "components": [{"type": "ladder"}]})");
    // Exactly 5 m from the player at the origin, the very edge of reach, so a step back of 0.01 m
    // is enough to be too far.
    broken_ = Place("ladderBroken", 5.0f, "ladderBroken");
    t_.Frames(1);
  }
  engine::ObjRef whole_;
  engine::ObjRef broken_;
};

TEST_F(BrokenLadderTest, TheWholeLadderWaitsHiddenUntilTheRepair) {
  ASSERT_TRUE(whole_);
  EXPECT_FALSE(whole_->activeSelf());
}

TEST_F(BrokenLadderTest, TheHammerAndTheNailsMendItAndBothAreKept) {
  VariblesGlobal::SelectObject = "Molotok";
  VariblesGlobal::game2_Gvozdi = 1;
  Tap(broken_.get());
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(created_.Sounds(), std::vector<std::string>{"Sound/SoundComplete"});
  EXPECT_TRUE(whole_->activeSelf());
  // The whole ladder shows at once, but the broken one is gone only after a frame.
  t_.Frames(1);
  EXPECT_FALSE(broken_);
  EXPECT_EQ(VariblesGlobal::SelectObject, "Molotok");
  EXPECT_EQ(VariblesGlobal::game2_Gvozdi, 1);

  // The mended ladder climbs like any other.
  Tap(whole_.get());
  EXPECT_EQ(Shots(), 1);
}

TEST_F(BrokenLadderTest, WithoutBothTheHammerAndTheNailsAPressSaysSoAndItStaysBroken) {
  struct Case {
    const char* held;
    int nails;
  };
  // The item and the nails are both required, and the item's name is compared with its case:
  // "molotok" does not count as "Molotok".
  const Case cases[] = {{"Molotok", 0}, {"Saw", 1}, {"", 1}, {"", 0}, {"molotok", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("holding '") + c.held + "', nails " + std::to_string(c.nails));
    created_.Clear();
    VariblesGlobal::SelectObject = c.held;
    VariblesGlobal::game2_Gvozdi = c.nails;
    Tap(broken_.get());
    EXPECT_EQ(TakeMessage(), kNeedHammer);
    // A removal would take effect only with the next frame, so one has to run before the broken
    // ladder can be said to have stayed.
    t_.Frames(1);
    EXPECT_TRUE(broken_);
    EXPECT_FALSE(whole_->activeSelf());
    EXPECT_TRUE(created_.Sounds().empty());
  }
}

TEST_F(BrokenLadderTest, OutOfReachOrLateNothingHappensAndNothingIsSaid) {
  VariblesGlobal::game2_Gvozdi = 1;
  VariblesGlobal::SelectObject = "Molotok";
  // Three refusals in a row: the right tools out of reach, an empty hand out of reach, which must
  // not bring up the message either, and the right tools in reach but released too late.
  player_->transform().SetPosition({-0.01f, 0.0f, 0.0f});  // 5.01 m
  Tap(broken_.get());
  VariblesGlobal::SelectObject = "";
  Tap(broken_.get());
  EXPECT_FALSE(MessageShown());
  player_->transform().SetPosition({0.0f, 0.0f, 0.0f});
  VariblesGlobal::SelectObject = "Molotok";
  Tap(broken_.get(), 0.31f);
  t_.Frames(1);
  EXPECT_TRUE(broken_);
  EXPECT_FALSE(whole_->activeSelf());
}

TEST_F(BrokenLadderTest, TheReleaseDoesNotAskForTheToolsAgain) {
  VariblesGlobal::SelectObject = "Molotok";
  VariblesGlobal::game2_Gvozdi = 1;
  Press(broken_.get());
  // The tools are judged on the press. Emptying the hand before the release must not stop the
  // repair.
  VariblesGlobal::SelectObject = "";
  t_.Frames(1, 0.1f);
  Release(broken_.get());
  EXPECT_TRUE(whole_->activeSelf());
}

TEST(BrokenLadderAlone, WithoutTheWholeLadderItSaysSoOnceAndTheRepairDoesNothing) {
  testing_support::TestEngine t;
  engine::log::ClearKept();
  t.Build(R"({"objects": [{"name": "FPSController"},
    {"name": "ladderBroken", "position": [1, 0, 0], "components": [{"type": "ladderBroken"}]}]})");
  // Half a second moves the clock on before the first press, while the broken ladder starts and
  // misses the whole one.
  t.Frames(1, 0.5f);
  VariblesGlobal::SelectObject = "Molotok";
  VariblesGlobal::game2_Gvozdi = 1;
  engine::ObjRef broken = t.Find("ladderBroken");
  t.engine().SendToComponents(*broken, [](engine::Component& c) { c.OnPointerDown(); });
  t.Frames(1, 0.1f);
  t.engine().SendToComponents(*broken, [](engine::Component& c) { c.OnPointerUp(); });
  t.Frames(1);
  EXPECT_TRUE(broken) << "the way up is not thrown away";
  const auto& lines = engine::log::Kept();
  // Counted after both the start and the attempted repair, so the repair must not log the missing
  // ladder a second time.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("ladderLong811u82") != std::string::npos; }),
            1);
}

}  // namespace
