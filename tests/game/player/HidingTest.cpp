// Hiding in a cabinet and crawling through a vent, with the real player and HUD on a floor.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "SoundPeak.h"
#include "TestEngine.h"
#include "WorldRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/enemies/HumanMa.h"
#include "game/player/CameraHide.h"
#include "game/player/ShowMe.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/Destroy.h"

namespace {

// Put into Text4 by the fixture, so a test can recognise the refusal by comparing the info box
// text with it.
constexpr const char* kSeen = "you are seen";
// Also serves as the mark for "not called": the player stays far from x = -50, so a different x
// means that a hiding sent her somewhere.
const engine::Vec3 kNowhere{-50.0f, 0.0f, -50.0f};  // where the old woman was sent before

// The player stands at the origin facing +z, a cabinet exactly 4 m behind, and a duct ahead whose
// ceiling (1.3 m high) runs from z = 3 to z = 9. Its trigger stops 5 cm short of either mouth: a
// standing player stopped by the ceiling's edge must not be inside it, or the crouch button goes too.
class HidingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VariblesGlobalText::Text4 = kSeen;
    // A static that outlives the scene, so it is set again for each test.
    HumanMa::PositionGo = kNowhere;
    t_.Build(R"({"objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"prefab": "UI/HUD"}]},
      {"prefab": "player/FPSController", "position": [0, 0.905, 0]},
      {"name": "Hand", "components": [{"type": "MeHuman"}]},
      {"name": "Cabinet1", "position": [0, 0.905, -4], "components": [{"type": "CameraHide"},
        {"type": "Camera", "depth": 2}, {"type": "BoxCollider", "size": [1, 2, 1]}]},
      {"name": "DuctCeiling", "position": [0, 1.8, 6], "components": [{"type": "BoxCollider", "size": [3, 1, 6]}]},
      {"name": "VentDuct", "position": [0, 0.65, 6], "components": [{"type": "Ventilyaciya"},
        {"type": "BoxCollider", "isTrigger": true, "size": [3, 1.3, 5.9]}]}
    ]})");
    player_ = t_.Find("FPSController");
    cabinet_ = t_.Find("Cabinet1");
    t_.Seconds(0.5f);  // settled on the floor, and the clock past a first tap window
  }
  void TearDown() override { t_.engine().input().SetKeyAxis({0, 0}); }

  // Calls the object's components directly, with no ray or screen position involved. That lets the
  // tests press a cabinet at the player's back, and leaves the reach check to the component
  // itself.
  void Press(engine::GameObject* o) {
    t_.engine().SendToComponents(*o, [](engine::Component& c) { c.OnPointerDown(); });
  }
  void Release(engine::GameObject* o) {
    t_.engine().SendToComponents(*o, [](engine::Component& c) { c.OnPointerUp(); });
  }
  void Tap(engine::GameObject* o, float hold = 0.1f) {
    Press(o);
    // One single frame that lasts the whole hold, so the clock at release is exactly that much
    // later than at the press.
    t_.Frames(1, hold);
    Release(o);
  }
  // A finger down and up on a HUD element, at the middle of where it was last seen.
  void Finger(engine::Vec2 at) {
    // Unlike Press, this goes through the input system, so whatever is shown at that point
    // receives it. A hidden button's old place can be tried this way.
    t_.engine().input().PointerDown(2, at);
    t_.Frames(1);
    t_.engine().input().PointerUp(2, at);
    t_.Frames(2);
  }
  engine::Vec2 MiddleOf(const std::string& element) {
    // Zeroed because a failed EXPECT does not leave the function, which then returns the middle of
    // an empty rectangle. ASSERT cannot be used in a function that returns a value.
    engine::ScreenRect r{};
    EXPECT_TRUE(t_.engine().ui().ScreenRectOf(*t_.Find(element), r)) << element;
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void Leave() {
    engine::GameObject* button = t_.Find("icoShowMe");
    // Ends only this helper when the button is missing, which prevents the null access below; the
    // calling test carries on.
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->Click();
    t_.Frames(1);
  }
  void Walk(engine::Vec2 stick, float seconds) {
    t_.engine().input().SetKeyAxis(stick);
    t_.Seconds(seconds);
    t_.engine().input().SetKeyAxis({0, 0});
    // Lets the released stick reach the controller, so the player is at rest when the caller looks
    // at it.
    t_.Frames(2);
  }
  engine::Camera* CabinetCamera() { return cabinet_->GetComponent<engine::Camera>(); }
  engine::Camera* PlayerCamera() { return t_.Find("CameraFPS")->GetComponent<engine::Camera>(); }
  bool Hidden() { return VariblesGlobal::PlayerHide == 1; }
  bool Shown(const std::string& name) {
    // FindAny also returns inactive objects, so the answer depends on the hierarchy: an element
    // under a hidden parent counts as not shown, and so does one that does not exist.
    engine::GameObject* o = t_.engine().activeScene().FindAny(name);
    return o && o->activeInHierarchy();
  }

  testing_support::TestEngine t_;
  // Built from the engine in t_, so it must stay declared after it.
  WorldRecorder rec_{t_.engine()};
  engine::GameObject* player_ = nullptr;
  engine::GameObject* cabinet_ = nullptr;
};

TEST_F(HidingTest, HidingLooksOutOfTheCabinetUntilTheLeaveButtonAndThePlayerStaysPut) {
  EXPECT_FALSE(CabinetCamera()->enabled()) << "off from the start of the scene";
  EXPECT_EQ(engine::MainCamera(), PlayerCamera());
  const engine::Vec3 stood = player_->transform().position();

  Tap(cabinet_);  // from exactly 4 m
  EXPECT_TRUE(Hidden());
  // With both cameras enabled, the cabinet's view wins through its depth of 2.
  EXPECT_EQ(engine::MainCamera(), CabinetCamera());
  EXPECT_EQ(rec_.Count("Sound/SoundCabinet"), 1);
  engine::GameObject* button = t_.Find("icoShowMe");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(&button->transform().parent()->gameObject(), t_.Find("Canvas"));
  // The button carries the camera it has to switch off, which ties it to this one cabinet.
  EXPECT_EQ(button->GetComponent<ShowMe>()->Cam.get(), CabinetCamera());

  // Hidden, the stick does nothing; the player object stays shown where it stood.
  Walk({0, 1}, 1.0f);
  EXPECT_TRUE(player_->activeSelf());
  EXPECT_NEAR(player_->transform().position().z, stood.z, 1e-3f);

  Finger(MiddleOf("icoShowMe"));  // the button as a finger presses it
  EXPECT_FALSE(Hidden());
  EXPECT_FALSE(CabinetCamera()->enabled());
  EXPECT_EQ(engine::MainCamera(), PlayerCamera());
  EXPECT_EQ(t_.Find("icoShowMe"), nullptr);
  Walk({0, 1}, 0.5f);
  // Half a second at the standing speed of 4 m/s is about 2 m, so 1 m leaves room for getting
  // started.
  EXPECT_GT(player_->transform().position().z, stood.z + 1.0f) << "walks again";
}

TEST_F(HidingTest, OnlyTheOldPeopleSeeingThePlayerRefuseItAndOnlyOnThePress) {
  struct Case {
    int ma, pa, dog;
    bool hides;
  };
  // The dog alone does not refuse the hiding, while either of the old people does, with or without
  // the other.
  for (const Case c : {Case{1, 0, 0, false}, Case{0, 1, 0, false}, Case{1, 1, 1, false}, Case{0, 0, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "MaSee " << c.ma << " PaSee " << c.pa << " DogSee " << c.dog);
    VariblesGlobal::MaSee = c.ma;
    VariblesGlobal::PaSee = c.pa;
    VariblesGlobal::DogSee = c.dog;
    t_.Frames(1, 0.5f);  // the last counted press far behind
    Tap(cabinet_);
    EXPECT_EQ(Hidden(), c.hides);
    // Both the text and the box must be there on a refusal. On a hiding at least one must be
    // missing, which is why the leftovers are removed below before the next case.
    EXPECT_EQ(VariblesGlobal::infoboxText == kSeen && t_.Find("infobox") != nullptr, !c.hides);
    EXPECT_EQ(CabinetCamera()->enabled(), c.hides);
    if (engine::GameObject* box = t_.Find("infobox")) t_.engine().DestroyImmediate(box);
    VariblesGlobal::infoboxText.clear();
    if (c.hides) Leave();
  }

  // Seen only after the press counted: the release still hides.
  VariblesGlobal::MaSee = VariblesGlobal::PaSee = VariblesGlobal::DogSee = 0;
  Press(cabinet_);
  // Set between press and release, so this only passes if being seen is judged at the press and
  // not again at the release.
  VariblesGlobal::PaSee = 1;
  t_.Frames(1, 0.1f);
  Release(cabinet_);
  EXPECT_TRUE(Hidden());
}

TEST_F(HidingTest, OutOfReachOrSlowTapsAreIgnored) {
  struct Case {
    const char* what;
    float pressZ, releaseZ;  // the player's z at press and at release; the cabinet is at z = -4
    float hold;              // seconds
  };
  // Each case breaks one condition and keeps the others, so a pass cannot come from the wrong
  // check. The first is back within 4 m at the release, the second is 4.5 m away only by then, and
  // the third stays in reach but holds too long.
  const Case cases[] = {
      {"pressed from 4.01 m", 0.01f, 0.0f, 0.1f},
      {"walked away before the release", 0.0f, 0.5f, 0.1f},
      {"released after 0.31 s", 0.0f, 0.0f, 0.31f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t_.Frames(1, 0.5f);
    player_->transform().SetPosition({0.0f, 0.905f, c.pressZ});
    Press(cabinet_);
    t_.Frames(1, c.hold);
    player_->transform().SetPosition({0.0f, 0.905f, c.releaseZ});
    Release(cabinet_);
    EXPECT_FALSE(Hidden());
    EXPECT_EQ(t_.Find("icoShowMe"), nullptr);
    EXPECT_FALSE(CabinetCamera()->enabled());
    EXPECT_EQ(t_.Find("infobox"), nullptr) << "silently";
  }
}

TEST_F(HidingTest, OneHidingInThreeCallsTheOldWomanToWhereThePlayerWentIn) {
  constexpr int kHidings = 60;
  // The same seed is used twice: first to write down the expected draws, then for the real
  // hidings. The two agree only if each hiding takes exactly one draw and nothing else draws in
  // between.
  engine::Random::Seed(1234);
  std::vector<bool> calls;
  for (int i = 0; i < kHidings; ++i) calls.push_back(engine::Random::Range(0, CameraHide::kCallChance) == 0);
  const auto called = std::count(calls.begin(), calls.end(), true);
  // One in three of 60 is about 20. The bounds make sure the sequence holds plenty of both
  // outcomes, so the loop below really tests each.
  ASSERT_GT(called, 10);
  ASSERT_LT(called, 30);

  engine::Random::Seed(1234);
  for (int i = 0; i < kHidings; ++i) {
    SCOPED_TRACE(i);
    HumanMa::PositionGo = kNowhere;
    t_.Frames(1, 0.5f);
    Press(cabinet_);
    // x grows by 1 cm per hiding, so her target can be told apart from the one of an earlier
    // hiding. The farthest point, x = 0.59, is still only about 3.55 m from the cabinet.
    const engine::Vec3 atRelease{0.01f * static_cast<float>(i), 0.905f, -0.5f};
    player_->transform().SetPosition(atRelease);  // still in reach: she comes to where the player is now
    t_.Frames(1, 0.1f);
    Release(cabinet_);
    ASSERT_TRUE(Hidden());
    const bool sent = HumanMa::PositionGo.x != kNowhere.x;
    EXPECT_EQ(sent, calls[static_cast<size_t>(i)]);
    if (sent) {
      // The press was made at the previous position, so matching this x shows that the place is
      // taken at the release.
      EXPECT_NEAR(HumanMa::PositionGo.x, atRelease.x, 1e-5f);
    }
    Leave();
  }

  cabinet_->GetComponent<CameraHide>()->CallGrandMA = false;
  HumanMa::PositionGo = kNowhere;
  // At one call in three, 30 hidings without any would happen about five times in a million, so
  // silence here comes from the flag.
  for (int i = 0; i < 30; ++i) {
    t_.Frames(1, 0.5f);
    Tap(cabinet_);
    ASSERT_TRUE(Hidden());
    Leave();
  }
  EXPECT_EQ(HumanMa::PositionGo.x, kNowhere.x) << "never called from here";
}

TEST_F(HidingTest, WhileHiddenNoOtherCabinetTakesThePlayer) {
  // About 2.8 m from the player and so within reach: only the hiding already under way can make it
  // refuse.
  engine::GameObject* other = t_.Build(R"({"name": "Cabinet2", "position": [2, 0.905, -2],
    "components": [{"type": "CameraHide"}, {"type": "Camera", "depth": 2}]})");
  t_.Frames(1, 0.5f);
  Tap(cabinet_);
  ASSERT_TRUE(Hidden());
  t_.Frames(1, 0.5f);
  Tap(other);
  EXPECT_FALSE(other->GetComponent<engine::Camera>()->enabled());
  Leave();
  EXPECT_EQ(t_.Find("icoShowMe"), nullptr) << "one leave button, and it is gone";
  EXPECT_EQ(engine::MainCamera(), PlayerCamera());
}

TEST_F(HidingTest, AHidingPlaceWithoutACameraSaysSoOnceAndNeverHides) {
  // Cleared before the object is built, so a message given as early as its start would be counted
  // as well.
  engine::log::ClearKept();
  engine::GameObject* bare = t_.Build(R"({"name": "Cabinet3", "position": [0, 0.905, -3],
    "components": [{"type": "CameraHide"}]})");
  t_.Frames(1, 0.5f);
  Tap(bare);
  t_.Frames(1, 0.5f);
  Tap(bare);
  EXPECT_FALSE(Hidden());
  EXPECT_EQ(t_.Find("icoShowMe"), nullptr);
  int lines = 0;
  // Adds 1 for each line that names the cabinet, however often the name occurs in it.
  for (const std::string& l : engine::log::Kept()) lines += l.find("Cabinet3") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(HidingTest, InTheVentTheStandButtonIsGoneUntilThePlayerCrawlsOut) {
  // Taken while the button shows, since its rectangle is looked up on the live element.
  const engine::Vec2 crouchAt = MiddleOf("IcoDown");
  auto* capsule = player_->GetComponent<engine::CharacterController>();

  // Standing, the duct's ceiling stops the player at its mouth, where the buttons still show.
  Walk({0, 1}, 1.5f);
  // 1.5 s would carry a free player 6 m, so stopping short of z = 3 is the ceiling's doing. The
  // centre halts near 2.65 and the capsule's front near 3.0, just before the trigger begins at
  // 3.05.
  EXPECT_LT(player_->transform().position().z, 3.0f);
  EXPECT_EQ(VariblesGlobal::tCanvasUpDown, 0);
  EXPECT_TRUE(Shown("icoDownUp"));

  Finger(crouchAt);
  ASSERT_FALSE(VariblesGlobal::PositionUP);
  // Remembered before the crawl, because inside the duct the button is hidden but its place is
  // still pressed.
  const engine::Vec2 standAt = MiddleOf("IcoUp");
  // At the crouched speed of 2 m/s this covers about 4 m, from z = 2.65 to roughly 6.65, well
  // between the two mouths.
  Walk({0, 1}, 2.0f);  // crawling in
  const float inside = player_->transform().position().z;
  ASSERT_GT(inside, 3.5f);
  ASSERT_LT(inside, 8.5f);
  EXPECT_EQ(VariblesGlobal::tCanvasUpDown, 1);
  EXPECT_FALSE(Shown("icoDownUp"));
  EXPECT_FALSE(Shown("IcoUp"));

  // Tests that hiding the button really takes its press away, not just its picture.
  Finger(standAt);
  EXPECT_FALSE(VariblesGlobal::PositionUP) << "no standing up inside the duct";
  EXPECT_FLOAT_EQ(capsule->height, 0.2f);

  Walk({0, 1}, 3.0f);  // out at the far end
  // The trigger ends at 8.95 and the ceiling at 9. With the radius of 0.35 the capsule is clear of
  // both beyond 9.35, so standing up has room.
  ASSERT_GT(player_->transform().position().z, 9.4f);
  EXPECT_EQ(VariblesGlobal::tCanvasUpDown, 0);
  EXPECT_TRUE(Shown("IcoUp"));
  Finger(standAt);
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  EXPECT_FLOAT_EQ(capsule->height, 1.8f);
}

TEST_F(HidingTest, OnlyThePlayerSetsTheVentFlag) {
  // She has a character controller like the player's, so the vent cannot tell them apart by that
  // component alone.
  t_.Build(R"({"name": "GrandMA", "tag": "Bot", "position": [1, 0.905, 1],
    "components": [{"type": "CharacterController", "radius": 0.3, "height": 0.6}]})");
  t_.Frames(2);
  // Inside the trigger, which spans x from -1.5 to 1.5, y from 0 to 1.3 and z from 3.05 to 8.95.
  t_.Find("GrandMA")->transform().SetPosition({1.0f, 0.4f, 6.0f});
  t_.Frames(3);
  EXPECT_EQ(VariblesGlobal::tCanvasUpDown, 0);
}

TEST(HidingSound, TheCabinetDoorIsHeardAndOverBeforeItsObjectGoes) {
  testing_support::TestEngine t;
  engine::SoundSynth synth;
  ASSERT_TRUE(synth.LoadFile(TARNWICK_ASSETS_DIR "/sounds.json"));
  const engine::AudioSource* source = testing_support::AudibleSource(t.engine(), synth, "Sound/SoundCabinet");
  ASSERT_NE(source, nullptr);
  auto* timer = source->gameObject().GetComponent<Destroy>();
  ASSERT_NE(timer, nullptr);
  // The sound has to fit into the lifetime of its object, or the door would be cut off.
  EXPECT_LE(synth.Duration(source->clip), timer->DestroyTimer);
  const auto pcm = synth.Render(source->clip);
  EXPECT_GT(testing_support::Peak(pcm), 3000) << "too quiet to hear";
  // Fewer than one sample in a hundred may be clipped: for 50000 samples the count must stay below
  // 500.
  EXPECT_LT(testing_support::Clipped(pcm), static_cast<long>(pcm.size() / 100)) << "mix overdriven";
}

}  // namespace
