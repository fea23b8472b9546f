/*
 * Checks the rules that decide whether a tap takes an item: the distance to the player, the time
 * from press to release, the drop button guard and the need for a player. Each test presses, steps
 * the clock and releases, then reads SelectObject, where an empty string means nothing was taken.
 * Tests that depend on timing call Begin first, because an item with no counted press has a press
 * time of 0 and the clock must already be past the 0.3 s window.
 */
#include <string>

#include "TapFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"
#include "game/items/PickUp.h"
#include "game/state/VariblesGlobal.h"

namespace {

struct Boundary {
  const char* type;
  float distance;  // metres from the player
  float hold;      // seconds from press to release
  bool taken;
  // The row with 2 m across and 2.5 m up is about 3.2 m away, so it fails a 3 m reach although
  // each part alone is within it.
  float height = 0.0f;  // metres above the player, so the reach is a straight line in 3D
};

class TapBoundaryTest : public TapFixture, public ::testing::WithParamInterface<Boundary> {};

TEST_P(TapBoundaryTest, ReachAndReleaseWindowAreInclusive) {
  const Boundary& b = GetParam();
  engine::GameObject* item = Place(b.type, 0.0f);
  item->transform().SetPosition({b.distance, b.height, 0.0f});  // exactly, not through the scene text
  Begin();
  Tap(item, b.hold);
  EXPECT_EQ(!VariblesGlobal::SelectObject.empty(), b.taken);
  // An item left behind stays active, and so does WoodGM even when it is taken.
  EXPECT_EQ(item->activeSelf(), !b.taken || std::string(b.type) == "WoodGM");
}

// Crowbar and Knife reach 3 m and WoodGM 5 m, all with a 0.3 s window. The Axe also reaches 3 m
// but has no time limit, so its 2 s hold still counts.
INSTANTIATE_TEST_SUITE_P(Edges, TapBoundaryTest,
                         ::testing::Values(Boundary{"Crowbar", 3.0f, 0.3f, true},
                                           Boundary{"Crowbar", 3.01f, 0.1f, false},
                                           Boundary{"Crowbar", 3.0f, 0.31f, false},
                                           // One step of single precision past either bound is past it.
                                           Boundary{"Crowbar", 3.0000002f, 0.1f, false},
                                           Boundary{"Crowbar", 3.0f, 0.30000007f, false},
                                           Boundary{"Crowbar", 2.0f, 0.1f, false, 2.5f},
                                           Boundary{"Knife", 3.0f, 0.3f, true},
                                           Boundary{"WoodGM", 5.0f, 0.3f, true},
                                           Boundary{"WoodGM", 5.01f, 0.1f, false},
                                           Boundary{"Axe", 3.0f, 2.0f, true},
                                           Boundary{"Axe", 3.01f, 0.1f, false}),
                         [](const ::testing::TestParamInfo<Boundary>& info) {
                           // The index keeps the names unique, since several rows share a class:
                           // the first is Crowbar_0.
                           return std::string(info.param.type) + "_" + std::to_string(info.index);
                         });

TEST_F(TapFixture, ReachIsMeasuredAgainAtTheRelease) {
  engine::GameObject* item = Place("map", 2.0f);
  Begin();
  Press(item);
  // The press at 2 m was valid, so only a second measurement at the release can refuse the item.
  player_->transform().SetPosition({-2.0f, 0.0f, 0.0f});  // walked away: 4 m
  t_.Frames(1, 0.1f);
  Release(item);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
}

TEST_F(TapFixture, APressFromAfarCountsNothingButAnEarlierPressStillHolds) {
  engine::GameObject* item = Place("Saw", 2.0f);
  Begin();
  player_->transform().SetPosition({-2.0f, 0.0f, 0.0f});
  Press(item);  // beyond reach
  player_->transform().SetPosition({0.0f, 0.0f, 0.0f});
  t_.Frames(1, 0.1f);
  Release(item);
  EXPECT_EQ(VariblesGlobal::SelectObject, "") << "the first press time (0) lies 0.6 s back";

  // Pressed at 0.6 s on the clock and released at 0.8 s, the item is held for 0.2 s, inside the
  // window. Had the far press in between wiped the stored time, the release would fail.
  Press(item);  // counts
  t_.Frames(1, 0.1f);
  player_->transform().SetPosition({-2.0f, 0.0f, 0.0f});
  Press(item);  // beyond reach: the earlier press time stays
  player_->transform().SetPosition({0.0f, 0.0f, 0.0f});
  t_.Frames(1, 0.1f);
  Release(item);
  EXPECT_EQ(VariblesGlobal::SelectObject, "Saw");
}

TEST_F(TapFixture, TheAxeTakesAnyReleaseWithinReach) {
  engine::GameObject* axe = Place("Axe", 2.0f);
  Begin();
  // The press happens 10 m away and the release comes 5 s later at 2 m, so neither the press
  // distance nor the delay matters for the Axe.
  player_->transform().SetPosition({-8.0f, 0.0f, 0.0f});
  Press(axe);
  player_->transform().SetPosition({0.0f, 0.0f, 0.0f});
  t_.Frames(1, 5.0f);
  Release(axe);
  EXPECT_EQ(VariblesGlobal::SelectObject, "Axe");
  EXPECT_FALSE(axe->activeSelf());
}

// The drop button sits in the lower right corner; the pointer is either on it or in the middle.
class DropGuardTest : public TapFixture {
 protected:
  void SetUp() override {
    TapFixture::SetUp();
    t_.Build(R"({"name": "HudRoot", "components": [{"type": "Canvas"}], "children": [
      {"name": "IcoDropDown", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [200, 200]},
        {"type": "Image"}, {"type": "Button"}]},
      {"name": "IcoShoot", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 200]},
        {"type": "Image"}, {"type": "Button"}]}
    ]})");
  }
  // The frame after the move gives the UI a step to take in the new pointer position before the
  // tap.
  void PointerAt(engine::Vec2 screen) {
    t_.engine().input().PointerMove(3, screen);
    t_.Frames(1);
  }
  void Select(const char* name) { t_.engine().ui().SetSelected(t_.Find(name)); }
  // These points assume a 1920 by 1080 screen with y counted down from the top. Anchors count y
  // from the bottom, so y 1010 falls on the 200-unit buttons anchored at 0.
  static constexpr engine::Vec2 kOnDropButton{1850.0f, 1010.0f};
  static constexpr engine::Vec2 kOnShootButton{50.0f, 1010.0f};
  static constexpr engine::Vec2 kInTheMiddle{960.0f, 540.0f};
};

TEST_F(DropGuardTest, ReleaseOverTheDropButtonTakesOnlyUnguardedItems) {
  // Walking the game's own table covers a newly added kind without a change here, and its release
  // rule decides what to expect.
  for (const PickUpKind& kind : PickUpTable()) {
    SCOPED_TRACE(kind.className);
    // Cleared for each kind, so that an empty string afterwards can only mean this item was
    // refused.
    VariblesGlobal::SelectObject.clear();
    engine::GameObject* item = Place(kind.className, 1.0f, std::string("gm_") + kind.className);
    t_.Frames(1);
    Select("IcoDropDown");
    PointerAt(kOnDropButton);
    Tap(item);
    const bool guarded = kind.release == TapRelease::DropButtonGuard;
    EXPECT_EQ(VariblesGlobal::SelectObject, guarded ? "" : kind.selected);
    t_.engine().DestroyImmediate(item);
  }
}

TEST_F(DropGuardTest, AGuardedItemIsTakenUnlessBothPointerAndSelectionSayDropButton) {
  struct Case {
    const char* selected;
    engine::Vec2 pointer;
    bool taken;
  };
  // The first case meets both conditions and is refused. The second has another button selected
  // and under the pointer, and the third has the drop button selected but the pointer elsewhere,
  // so both are taken.
  for (const Case& c : {Case{"IcoDropDown", kOnDropButton, false}, Case{"IcoShoot", kOnShootButton, true},
                        Case{"IcoDropDown", kInTheMiddle, true}}) {
    SCOPED_TRACE(c.selected);
    VariblesGlobal::SelectObject.clear();
    engine::GameObject* key = Place("KeyRed", 1.0f, "gm_KeyRed");
    t_.Frames(1);
    Select(c.selected);
    PointerAt(c.pointer);
    Tap(key);
    EXPECT_EQ(VariblesGlobal::SelectObject, c.taken ? "KeyRed" : "");
    t_.engine().DestroyImmediate(key);
  }
}

TEST_F(TapFixture, WithoutThePlayerATapDoesNothingAndSaysWhy) {
  // Removed before the item is placed, so the item already starts without a player. At distance 0,
  // reach cannot be what stops the tap.
  t_.engine().DestroyImmediate(player_);
  engine::GameObject* item = Place("Crowbar", 0.0f, "gm_crowbar");
  Begin();
  Tap(item);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  bool logged = false;
  // Both names must appear in the same kept line, so the message tells which item failed and what
  // it was looking for.
  for (const std::string& line : engine::log::Kept()) logged |= line.find("gm_crowbar") != std::string::npos &&
                                                               line.find("FPSController") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
