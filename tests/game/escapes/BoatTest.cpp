#include <string>

#include "EscapeHelpers.h"
#include "WorldRecorder.h"
#include "game/items/TapFixture.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

constexpr const char* kNeedPaddle = "need a paddle";

class BoatTest : public TapFixture {
 protected:
  void SetUp() override {
    TapFixture::SetUp();
    VariblesGlobalText::Text46 = kNeedPaddle;
  }

  // The boat at x metres from the player, started, with the clock past the tap window.
  void Launch(float x) {
    boat_ = Place("canoe", x, "Canoe");
    Begin();
  }
  bool Escaped() { return VariblesGlobal::Achievement3 == 1 || t_.Find("PanelLoad") != nullptr; }

  WorldRecorder rec_{t_.engine()};
  engine::GameObject* boat_ = nullptr;
};

struct TapCase {
  const char* name;
  float distance;    // metres from the player to the boat
  const char* held;  // the item in the hand
  float hold;        // seconds from the press to the release
  bool escapes;
  bool saysPaddle;   // the paddle sentence on the press
};

const TapCase kTaps[] = {
    {"PaddleAtTheFullReach", 4.0f, "canoePaddle", 0.3f, true, false},
    {"PaddleJustOutOfReach", 4.1f, "canoePaddle", 0.1f, false, false},
    {"PaddleHeldTooLong", 4.0f, "canoePaddle", 0.31f, false, false},
    {"EmptyHandOutOfReachSaysNothing", 4.1f, "", 0.1f, false, false},
    {"EmptyHandInReach", 2.0f, "", 0.1f, false, true},
    {"OtherItemAtTheFullReach", 4.0f, "Wood", 0.1f, false, true},
    {"OtherItemHeldLong", 1.0f, "KeyDark", 2.0f, false, true},
};

class BoatTapTest : public BoatTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BoatTapTest, OnlyThePaddleWithinFourMetresSailsAway) {
  const TapCase c = GetParam();
  Launch(c.distance);
  VariblesGlobal::SelectObject = c.held;
  Press(boat_);
  // The sentence comes with the press, before any release.
  EXPECT_EQ(MessageShown(), c.saysPaddle);
  if (c.saysPaddle) {
    EXPECT_EQ(VariblesGlobal::infoboxText, kNeedPaddle);
  }
  t_.Frames(1, c.hold);
  Release(boat_);
  EXPECT_EQ(Escaped(), c.escapes);
  EXPECT_EQ(VariblesGlobal::Achievement3, c.escapes ? 1 : 0);
  EXPECT_EQ(VariblesGlobal::SelectObject, c.held) << "the boat never takes the item";
  t_.Frames(1);
  EXPECT_EQ(t_.engine().activeScene().name() == "final2", c.escapes);
}

INSTANTIATE_TEST_SUITE_P(Taps, BoatTapTest, ::testing::ValuesIn(kTaps), [](const auto& info) { return info.param.name; });

TEST_F(BoatTest, ABoxOnScreenDropsThePaddleSentence) {
  Launch(3.0f);
  Press(boat_);
  EXPECT_EQ(VariblesGlobal::infoboxText, kNeedPaddle);
  VariblesGlobal::infoboxText = "something else";  // still showing the first box
  Tap(boat_);
  EXPECT_EQ(VariblesGlobal::infoboxText, "something else");
  EXPECT_FALSE(Escaped());
}

TEST_F(BoatTest, ThePaddleTakenAfterThePressDoesNotCount) {
  Launch(3.0f);
  Press(boat_);  // empty hand: the sentence, and no press counted
  CloseMessage();
  VariblesGlobal::SelectObject = "canoePaddle";
  t_.Frames(1, 0.1f);
  Release(boat_);
  EXPECT_FALSE(Escaped());
}

TEST_F(BoatTest, ThePaddleIsNotAskedForAgainOnTheRelease) {
  Launch(3.0f);
  VariblesGlobal::SelectObject = "canoePaddle";
  Press(boat_);
  VariblesGlobal::SelectObject = "";  // dropped between press and release
  t_.Frames(1, 0.1f);
  Release(boat_);
  EXPECT_EQ(VariblesGlobal::Achievement3, 1);
}

TEST_F(BoatTest, WithoutAPlayerTheBoatSaysSoAndIgnoresTaps) {
  t_.engine().DestroyImmediate(player_);
  engine::log::ClearKept();
  Launch(1.0f);
  EXPECT_EQ(engine::log::Kept().size(), 1u);
  Tap(boat_);
  EXPECT_FALSE(MessageShown());
  EXPECT_FALSE(Escaped());
}

}  // namespace
