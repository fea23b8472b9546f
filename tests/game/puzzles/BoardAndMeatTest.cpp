// The board sawn free, laid over the hole, and the meat cut from the big meat.
#include <algorithm>
#include <string>
#include <vector>

#include "PuzzleFixture.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

// Written into the text fields by the fixtures, so a message can be compared word for word without
// loading a language.
constexpr const char* kNeedSaw = "need a saw";
constexpr const char* kNeedKnife = "need a knife";

// Counts whole lines equal to "CLICK" in the kept log. The number is meaningful only after the log
// has been cleared, as BoardTest does at the end of its SetUp.
int Clicks() {
  const auto& lines = engine::log::Kept();
  return static_cast<int>(std::count(lines.begin(), lines.end(), "CLICK"));
}

// Sets up the four objects of the board's way: the fixed board that is sawn, the loose one that
// can be taken, the hole, and the laid board that appears over it. They find each other by name,
// so the names here are part of what is tested.
class BoardTest : public PuzzleFixture {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    VariblesGlobalText::Text8 = kNeedSaw;
    loose_ = t_.Build(R"({"name": "gm_wood", "position": [1, 0, 1], "components": [{"type": "WoodGM"}]})");
    board_ = Place("Wood", 8.0f, "BoardFixed");
    // Has no component of its own, so whatever hides and shows it must come from another object.
    laid_ = t_.Build(R"({"name": "set_wood", "position": [-2, 0, 0]})");
    hole_ = t_.Build(R"({"name": "BridgeHole", "position": [-3, 0, 0], "components": [
      {"type": "MeshRenderer", "primitive": "box"}, {"type": "BoxCollider"}, {"type": "ActionWood"}]})");
    // Gives the components their first frame, in which the loose and the laid board are hidden.
    // The log is cleared after it, so start-up lines do not count in the tests.
    t_.Frames(1);
    engine::log::ClearKept();
  }

  // References that turn false when their object is destroyed, which is how the tests see that the
  // fixed board is gone.
  engine::ObjRef loose_, board_, laid_, hole_;
};

TEST_F(BoardTest, TheLooseBoardAndTheLaidBoardWaitHidden) {
  EXPECT_FALSE(loose_->activeSelf());
  EXPECT_FALSE(laid_->activeSelf());
  EXPECT_TRUE(hole_->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(BoardTest, TheSawFreesTheBoardFromEightMetresAndTheBoardIsGoneAtOnce) {
  VariblesGlobal::SelectObject = "Saw";
  Tap(board_.get());
  // No frame runs between the release and this check, so a board merely marked for removal at the
  // end of the frame would still be found.
  EXPECT_FALSE(board_) << "gone in the same frame, not at its end";
  EXPECT_EQ(t_.Find("BoardFixed"), nullptr);
  EXPECT_TRUE(loose_->activeSelf());
  // The saw is a tool and stays in the hand; the board, by contrast, is used up when it is laid.
  EXPECT_EQ(VariblesGlobal::SelectObject, "Saw");
  EXPECT_FALSE(MessageShown());
  EXPECT_TRUE(created_.Sounds().empty()) << "sawing makes no sound";
}

// The request for a saw appears only when the tap itself is valid, that is near enough and short
// enough. Out of reach or released late, nothing is said, whatever is in the hand.
TEST_F(BoardTest, TheBoardIsSawnOnlyWithTheSawInReachAndInTime) {
  struct Case {
    const char* what;
    const char* held;
    engine::Vec3 player;
    float hold;
    const char* said;
  };
  // The board is placed at 8, so a player at x = -0.01 stands 8.01 away. The time limit lies
  // between the 0.1 s that counts and the 0.31 s that does not.
  const Case cases[] = {
      {"no saw", "", {0, 0, 0}, 0.1f, kNeedSaw},
      {"the knife", "Knife", {0, 0, 0}, 0.1f, kNeedSaw},
      {"8.01 m away without the saw", "", {-0.01f, 0, 0}, 0.1f, ""},
      {"8.01 m away with the saw", "Saw", {-0.01f, 0, 0}, 0.1f, ""},
      {"released after 0.31 s", "Saw", {0, 0, 0}, 0.31f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VariblesGlobal::SelectObject = c.held;
    player_->transform().SetPosition(c.player);
    Tap(board_.get(), c.hold);
    EXPECT_EQ(TakeMessage(), c.said);
    // A frame is let through first, so that a removal or a change put off until later would be
    // caught too.
    t_.Frames(1);
    EXPECT_TRUE(board_);
    EXPECT_FALSE(loose_->activeSelf());
  }
}

TEST_F(BoardTest, TheBoardInTheHandIsLaidOverTheHoleFromThreeMetres) {
  VariblesGlobal::SelectObject = "Wood";
  Tap(hole_.get());
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(VariblesGlobal::SelectObject, "") << "the board is used up";
  EXPECT_TRUE(laid_->activeSelf());
  // Laying the board switches off the hole's mesh and leaves the object active with its collider.
  EXPECT_FALSE(hole_->GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_TRUE(hole_->GetComponent<engine::Collider>()->enabled()) << "the hole keeps its collider";
  EXPECT_TRUE(hole_->activeSelf());
  EXPECT_FALSE(MessageShown());
}

TEST_F(BoardTest, TheHoleOnlyLogsAClickForAnyOtherPress) {
  struct Case {
    const char* what;
    const char* held;
    engine::Vec3 player;
    float hold;
  };
  // Each row breaks one condition. The hole is at x = -3, so a player at 0.01 is 3.01 away.
  const Case cases[] = {
      {"empty hands", "", {0, 0, 0}, 0.1f},
      {"the saw", "Saw", {0, 0, 0}, 0.1f},
      {"3.01 m away", "Wood", {0.01f, 0, 0}, 0.1f},
      {"released after 0.31 s", "Wood", {0, 0, 0}, 0.31f},
  };
  int clicks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VariblesGlobal::SelectObject = c.held;
    player_->transform().SetPosition(c.player);
    Tap(hole_.get(), c.hold);
    // The counter grows by exactly one per tap, including the taps that are out of reach or too
    // long: the click is logged before anything is decided by distance or time.
    EXPECT_EQ(Clicks(), ++clicks);
    EXPECT_EQ(VariblesGlobal::SelectObject, c.held);
    EXPECT_FALSE(laid_->activeSelf());
    EXPECT_TRUE(hole_->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(MessageShown()) << "the hint volume on the way does the telling";
  }
}

// What is in the hand is judged at the press. The selection changes to the saw before the release,
// yet the board is laid, and the release empties the selection whatever it names by then.
TEST_F(BoardTest, TheReleaseDoesNotAskForTheBoardAgain) {
  VariblesGlobal::SelectObject = "Wood";
  Press(hole_.get());
  VariblesGlobal::SelectObject = "Saw";
  t_.Frames(1, 0.1f);
  Release(hole_.get());
  EXPECT_TRUE(laid_->activeSelf());
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
}

// The whole chain with the hand manager: the board it hides while held is not put back after it is laid.
TEST_F(BoardTest, SawnTakenAndLaidTheBoardStaysOutOfTheWorld) {
  t_.Build(R"({"name": "Hand", "components": [{"type": "MeHuman"}]})");
  t_.Frames(1);
  VariblesGlobal::SelectObject = "Saw";
  Tap(board_.get());
  // Tapping the freed board takes it and replaces "Saw" in the selection without a drop in
  // between.
  Tap(loose_.get());
  EXPECT_EQ(VariblesGlobal::SelectObject, "Wood");
  // Two frames, as the hand needs one to let go of the old item and one to take the new.
  t_.Frames(2);
  EXPECT_FALSE(loose_->activeSelf()) << "in the hand";
  Tap(hole_.get());
  // Leaves the hand enough frames to notice the empty selection and put the board back, if it did
  // not see that "set_wood" is now there.
  t_.Frames(3);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_FALSE(loose_->activeSelf()) << "used up, not dropped";
  EXPECT_TRUE(laid_->activeSelf());
}

// Runs without the fixture, in a scene that lacks both "gm_wood" and "set_wood". Each tap must
// then leave everything as it was, so the player can lose neither the fixed board nor the one in
// the hand.
TEST(BoardAlone, WithoutTheLooseBoardOrTheLaidBoardItSaysSoOnceAndNothingIsLost) {
  testing_support::TestEngine t;
  engine::log::ClearKept();
  t.Build(R"({"objects": [{"name": "FPSController"},
    {"name": "BoardFixed", "position": [1, 0, 0], "components": [{"type": "Wood"}]},
    {"name": "BridgeHole", "position": [0, 0, 1], "components": [{"type": "ActionWood"}]}]})");
  t.Frames(1, 0.5f);
  // Does a short tap by hand: press, a tenth of a second, release. Keeping the pointer over that
  // frame works because neither object is destroyed in this scene.
  auto tap = [&t](const char* name) {
    engine::GameObject* o = t.Find(name);
    t.engine().SendToComponents(*o, [](engine::Component& c) { c.OnPointerDown(); });
    t.Frames(1, 0.1f);
    t.engine().SendToComponents(*o, [](engine::Component& c) { c.OnPointerUp(); });
  };
  VariblesGlobal::SelectObject = "Saw";
  tap("BoardFixed");
  EXPECT_NE(t.Find("BoardFixed"), nullptr) << "no board to free: the fixed one stays";
  VariblesGlobal::SelectObject = "Wood";
  tap("BridgeHole");
  EXPECT_EQ(VariblesGlobal::SelectObject, "Wood") << "nothing to lay: the board stays in the hand";
  const auto& lines = engine::log::Kept();
  // The names are searched with their quotation marks, so a longer name that contains one of them
  // does not match. Exactly one line each means the later tap does not repeat the complaint.
  for (const char* name : {"\"gm_wood\"", "\"set_wood\""}) {
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [name](const std::string& l) { return l.find(name) != std::string::npos; }), 1)
        << name;
  }
}

// The big meat and the piece start at the same spot, 1.6 up. A cut moves the existing piece rather
// than creating a new one, so the tests follow a single object's position.
class BigMeatTest : public PuzzleFixture {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    VariblesGlobalText::Text49 = kNeedKnife;
    big_ = t_.Build(R"({"name": "BigMeat", "position": [2, 1.6, 0], "components": [{"type": "meatbig"}]})");
    piece_ = t_.Build(R"({"name": "gm_meat", "position": [2, 1.6, 0], "components": [{"type": "meat"}]})");
    t_.Frames(1);
  }
  engine::Vec3 PieceAt() { return piece_->transform().position(); }
  static void ExpectAt(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }
  engine::ObjRef big_, piece_;
};

TEST_F(BigMeatTest, TheKnifeDropsTheMeatAMetreBelowAndBringsItBackAfterItWasCarriedOff) {
  // One metre under the big meat: 1.6 - 1 = 0.6.
  const engine::Vec3 below{2.0f, 0.6f, 0.0f};
  VariblesGlobal::SelectObject = "Knife";
  Tap(big_.get());
  EXPECT_EQ(created_.Sounds(), std::vector<std::string>{"Sound/SoundPut"});
  ExpectAt(PieceAt(), below);
  EXPECT_EQ(VariblesGlobal::SelectObject, "Knife");
  t_.Frames(1);
  EXPECT_TRUE(big_) << "the big meat stays";

  // A second cut must give the same place. The target is measured from the big meat; measured from
  // the piece, it would sink to -0.4.
  Tap(big_.get());  // the piece still lies there
  ExpectAt(PieceAt(), below);

  piece_->transform().SetPosition({-20.0f, 0.0f, 5.0f});  // carried off and dropped by the dog
  Tap(big_.get());
  ExpectAt(PieceAt(), below);
  // One sound per cut, also for the one that found the piece already in place.
  EXPECT_EQ(created_.Sounds().size(), 3u);
  EXPECT_FALSE(MessageShown());
}

TEST_F(BigMeatTest, WhileThePieceIsInTheHandACutOnlyMakesTheSound) {
  piece_->SetActive(false);  // the hand manager hides it while held
  // A far-off position makes a wrong move visible: if the cut moved the hidden piece too, it would
  // turn up under the big meat.
  piece_->transform().SetPosition({-20.0f, 0.0f, 5.0f});
  VariblesGlobal::SelectObject = "Knife";
  Tap(big_.get());
  EXPECT_EQ(created_.Sounds(), std::vector<std::string>{"Sound/SoundPut"});
  ExpectAt(PieceAt(), {-20.0f, 0.0f, 5.0f});
}

TEST_F(BigMeatTest, TheMeatIsCutOnlyWithTheKnifeInReachAndInTime) {
  struct Case {
    const char* what;
    const char* held;
    engine::Vec3 player;
    float hold;
    const char* said;
  };
  // The big meat is at {2, 1.6, 0}, so a z of 3 is a distance of exactly 3 and -3.01 is just
  // beyond. The row at exactly 3 fails through its 0.31 s hold alone.
  const Case cases[] = {
      {"empty hands", "", {0, 0, 0}, 0.1f, kNeedKnife},
      {"the saw", "Saw", {0, 0, 0}, 0.1f, kNeedKnife},
      {"exactly 3 m away, knife released late", "Knife", {2, 1.6f, 3}, 0.31f, ""},
      {"3.01 m away without the knife", "", {2, 1.6f, -3.01f}, 0.1f, ""},
      {"3.01 m away with the knife", "Knife", {2, 1.6f, -3.01f}, 0.1f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VariblesGlobal::SelectObject = c.held;
    player_->transform().SetPosition(c.player);
    Tap(big_.get(), c.hold);
    EXPECT_EQ(TakeMessage(), c.said);
    EXPECT_TRUE(created_.Sounds().empty());
    // The piece must still be at its starting height of 1.6, which also holds for the next row
    // because no row moves it.
    ExpectAt(PieceAt(), {2.0f, 1.6f, 0.0f});
  }
  // Exactly at the reach, in time: cut.
  VariblesGlobal::SelectObject = "Knife";
  // The same place and the same item as the late row above, now with a short tap: the distance of
  // exactly 3 is still within reach.
  player_->transform().SetPosition({2, 1.6f, 3});
  Tap(big_.get());
  ExpectAt(PieceAt(), {2.0f, 0.6f, 0.0f});
}

}  // namespace
