/*
 * Runs the GameLoad start-up in shipped chapter scenes and in small scenes built from JSON, then
 * checks what it leaves in the scene, the log and the static VariblesGlobal fields. A test sets
 * the globals, clock or random seed first, loads or builds a scene, and lets one frame run the
 * start-up before it reads results. The fixture's listener counts dog barks for the tests that
 * step through the bark cycle. Because the globals are static, a value from one load is still
 * there at the next, and the mode test depends on that.
 */
#include "game/state/GameLoad.h"

#include <cstdint>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/core/Random.h"
#include "engine/render/TextMesh.h"
#include "game/state/VariblesGlobal.h"

namespace {

// One tag for each group of spawn points. After the start-up no object may be found under these
// tags, whether its point was chosen or not.
const char* const kTags[] = {"GreenKey", "RedKey", "SpawnScrewdriver", "Kusachki", "SpawnWheel"};

// Counts the barks: each one is a sound made from the dog's voice resource.
struct BarkCounter : engine::EngineListener {
  // A running total that is not cleared between steps, so the tests expect 1, 2, 3 rather than the
  // barks since the last check.
  int barks = 0;
  void OnInstantiated(std::string_view path, engine::GameObject&) override { barks += path == "sound/soundDogVoice"; }
};

class GameLoadTest : public ::testing::Test {
 protected:
  // The engine gets the address of `counter`, which is declared after `t` and so destroyed before
  // it. TearDown therefore has to take the listener out while both still exist.
  void SetUp() override { t.engine().AddListener(&counter); }
  void TearDown() override {
    t.engine().RemoveListener(&counter);
    // The replacement clock is set through a static call and would otherwise carry over into the
    // next test.
    engine::SystemClock::Set(nullptr);
  }

  testing_support::TestEngine t;
  BarkCounter counter;
};

// A scene with everything the start-up looks for; three green-key points, one point for the others.
constexpr const char* kSmallScene = R"({"objects": [
  {"name": "GameLoad", "components": [{"type": "GameLoad"}]},
  {"name": "CameraFPS", "components": [{"type": "Camera"}]},
  {"name": "textcode", "components": [{"type": "TextMesh"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "PanelBlock"}]},
  {"name": "gm_KeyGreen", "rotation": [0, 30, 0]}, {"name": "gm_KeyRed"}, {"name": "gm_screwdriver"},
  {"name": "gm_kusachki"}, {"name": "gm_wheel1"},
  {"name": "g1", "tag": "GreenKey", "position": [1, 0, 0]},
  {"name": "g2", "tag": "GreenKey", "position": [2, 0, 0]},
  {"name": "g3", "tag": "GreenKey", "position": [3, 0, 0]},
  {"name": "r1", "tag": "RedKey", "position": [0, 1, 5]},
  {"name": "s1", "tag": "SpawnScrewdriver", "position": [0, 2, 5]},
  {"name": "k1", "tag": "Kusachki", "position": [0, 3, 5]},
  {"name": "w1", "tag": "SpawnWheel", "position": [0, 4, 5]}
]})";

TEST(GameLoadRandomNumber, StaysInItsRangeAndFollowsTheClock) {
  // This gives 2858 different clock readings. The factor lifts the largest to about 20 billion
  // ticks, beyond 32 bits, so narrowing or a negative remainder would show up as a number out of
  // range.
  for (std::int64_t ticks = 0; ticks < 20000; ticks += 7) {
    engine::SystemClock::Set([ticks] { return ticks * 1'000'003; });
    const int n = GameLoad::RandomNumber(1001, 9999);
    ASSERT_GE(n, 1001) << ticks;
    // The upper bound is exclusive, so 9998 is the largest draw. With 1001 as the lowest, the
    // result has four digits without padding.
    ASSERT_LE(n, 9998) << ticks;
  }
  // With the clock held still, two calls must agree: the number may depend on the ticks but not on
  // a state that moves on between calls.
  engine::SystemClock::Set([] { return std::int64_t{638'000'000'000'000'000}; });
  EXPECT_EQ(GameLoad::RandomNumber(1001, 9999), GameLoad::RandomNumber(1001, 9999));
  EXPECT_EQ(GameLoad::RandomNumber(5, 6), 5);  // the upper bound is never drawn
  engine::SystemClock::Set(nullptr);
}

TEST_F(GameLoadTest, LockCodeIsFourDigitsOnTheRecordAndTheSign) {
  for (std::int64_t seed : {std::int64_t{1}, std::int64_t{99}, std::int64_t{638'400'000'000'000'000}}) {
    // Must come before the load, because the code is drawn during the start-up in the first frame.
    engine::SystemClock::Set([seed] { return seed; });
    ASSERT_TRUE(t.Load("game"));
    t.Frames(1);
    const std::string code = VariblesGlobal::CODEnumberGenerate;
    ASSERT_EQ(code.size(), 4u) << seed;
    // `npos` means that no character outside the digits was found; the length check above alone
    // would accept letters.
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(t.Find("textcode")->GetComponent<engine::TextMesh>()->text, code);
  }
}

TEST(GameLoadItems, GoToOneOfTheirPointsAndEveryPointIsUsedUp) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // Each seed gets its own engine and scene, since the start-up uses up the points. The seed is
    // set before the build so that it governs the draw.
    testing_support::TestEngine t;
    engine::Random::Seed(seed);
    t.Build(kSmallScene);
    t.Frames(1);
    const engine::Vec3 green = t.Find("gm_KeyGreen")->transform().position();
    EXPECT_TRUE(green.x == 1.0f || green.x == 2.0f || green.x == 3.0f) << green.x;
    // The key is built with a 30-degree turn and the points have none, so copying a point's
    // rotation along with its position would give 0 here.
    EXPECT_NEAR(t.Find("gm_KeyGreen")->transform().eulerAngles().y, 30.0f, 1e-3f);  // rotation stays
    // A single point always takes its item.
    EXPECT_EQ(t.Find("gm_KeyRed")->transform().position(), engine::Vec3(0, 1, 5));
    // The single points differ in y (1, 2, 3 and 4), so an item sent to another item's point
    // fails.
    EXPECT_EQ(t.Find("gm_screwdriver")->transform().position(), engine::Vec3(0, 2, 5));
    EXPECT_EQ(t.Find("gm_kusachki")->transform().position(), engine::Vec3(0, 3, 5));
    EXPECT_EQ(t.Find("gm_wheel1")->transform().position(), engine::Vec3(0, 4, 5));
    // For the green key this covers the two points that were not drawn as well as the one that
    // was.
    for (const char* tag : kTags) EXPECT_TRUE(t.engine().FindAllWithTag(tag).empty()) << tag;
  }
}

TEST_F(GameLoadTest, StartResetsThePerRunFieldsAndKeepsTheRest) {
  // Each field is first given a value other than the one expected later, so a field the start-up
  // skips cannot pass by already being zero.
  VariblesGlobal::PlayerHide = 1;
  VariblesGlobal::SelectObject = "canoePaddle";
  VariblesGlobal::SelectObjectOld = "Wrench";
  for (int* f : {&VariblesGlobal::Death, &VariblesGlobal::Ammo, &VariblesGlobal::BankaEnergy,
                 &VariblesGlobal::game2_OpenDoor, &VariblesGlobal::game2_PosGrandPA, &VariblesGlobal::Wrench,
                 &VariblesGlobal::Wrench2, &VariblesGlobal::Wrench3, &VariblesGlobal::Wrench4,
                 &VariblesGlobal::carKluch, &VariblesGlobal::game2_Gvozdi, &VariblesGlobal::carKoleso,
                 &VariblesGlobal::carBenzin})
    *f = 3;
  VariblesGlobal::EnergySpeed = 2.0f;
  VariblesGlobal::PauseGame = true;
  // What a new game must not touch.
  VariblesGlobal::CODEnumber = "12";
  // The start value is "CLOSE", so "OPEN" can survive only if the start-up leaves the field alone.
  VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
  VariblesGlobal::PartPistol = 2;
  VariblesGlobal::Camera01 = 1;
  VariblesGlobal::BankaEnergyTime = 30.0f;
  VariblesGlobal::MaSee = 1;
  VariblesGlobal::game2_Final = 1;

  ASSERT_TRUE(t.Load("game"));
  // Has to happen between the load and the first frame, or the countdown would already have run
  // once.
  t.Find("MeHuman")->SetActive(false);  // its drink countdown would run on from the 30 s set above
  t.Frames(1);
  EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_EQ(VariblesGlobal::SelectObjectOld, "");
  for (int f : {VariblesGlobal::Death, VariblesGlobal::Ammo, VariblesGlobal::BankaEnergy, VariblesGlobal::game2_OpenDoor,
                VariblesGlobal::game2_PosGrandPA, VariblesGlobal::Wrench, VariblesGlobal::Wrench2,
                VariblesGlobal::Wrench3, VariblesGlobal::Wrench4, VariblesGlobal::carKluch,
                VariblesGlobal::game2_Gvozdi, VariblesGlobal::carKoleso, VariblesGlobal::carBenzin})
    EXPECT_EQ(f, 0);
  EXPECT_EQ(VariblesGlobal::EnergySpeed, 0.0f);
  EXPECT_FALSE(VariblesGlobal::PauseGame);

  EXPECT_EQ(VariblesGlobal::CODEnumber, "12");
  EXPECT_EQ(VariblesGlobal::CODEnumberGenerateOpen, "OPEN");
  EXPECT_EQ(VariblesGlobal::PartPistol, 2);
  EXPECT_EQ(VariblesGlobal::Camera01, 1);
  EXPECT_EQ(VariblesGlobal::BankaEnergyTime, 30.0f);
  EXPECT_EQ(VariblesGlobal::MaSee, 1);
  EXPECT_EQ(VariblesGlobal::game2_Final, 1);
}

TEST_F(GameLoadTest, ModeSetsItsIconAndTheCatchForceCarriesOverIntoLaterGames) {
  const struct {
    int mode;
    const char* icon;  // nullptr: none
    // Modes 2 and 3 write the force, while 1 and 0 keep what they find. So mode 1 sees the start
    // value 350 in the first run but 750 after the mode 2 run, and mode 0 sees the 250 left by
    // mode 3.
    float speedKick;
  } runs[] = {{1, nullptr, 350.0f}, {2, "icoDevil", 750.0f}, {1, nullptr, 750.0f},
              {3, "IcoChick", 250.0f}, {0, "icoGhost", 250.0f}, {2, "icoDevil", 750.0f}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.mode);
    VariblesGlobal::GameMode = run.mode;
    ASSERT_TRUE(t.Load("game"));
    t.Frames(1);
    EXPECT_EQ(VariblesGlobal::SpeedKick, run.speedKick);
    for (const char* icon : {"icoGhost", "icoDevil", "IcoChick"}) {
      engine::GameObject* o = t.Find(icon);
      // The null test comes first because a std::string must not be made from a null pointer.
      // Looking for the three icons in each run also catches a wrong or extra one.
      const bool expected = run.icon && std::string(run.icon) == icon;
      ASSERT_EQ(o != nullptr, expected) << icon;
      if (o) {
        EXPECT_EQ(o->transform().parent()->gameObject().name, "Canvas");
      }
    }
  }
}

TEST_F(GameLoadTest, PanelBlockGoesAtOnceOutsideTheDogChapter) {
  for (const char* scene : {"game", "game3"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(t.Load(scene));
    // Shows that the scene does contain the panel, so its absence one frame later means it was
    // removed.
    ASSERT_NE(t.Find("PanelBlock"), nullptr);
    t.Frames(1);
    EXPECT_EQ(t.Find("PanelBlock"), nullptr);
  }
}

TEST_F(GameLoadTest, DogChapterTakesTheMeatsHome) {
  ASSERT_TRUE(t.Load("game2"));
  // Read before the first frame, so the expected value is the place the scene itself gives the
  // meat.
  const engine::Vec3 meat = t.Find("gm_meat")->transform().position();
  t.Frames(1);
  EXPECT_EQ(VariblesGlobal::game2_meatCoor, meat);
}

TEST_F(GameLoadTest, DogBarksAfterFifteenAndThirtyEightSecondsOfEachCycle) {
  VariblesGlobal::GameMode = 0;  // ghost: no bite restarts the chapter and its count of the cycle
  ASSERT_TRUE(t.Load("game2"));
  // A frame is 1/60 s here, so 899 frames are 14.98 s and the next three lead to 15.03 s. The
  // later calls subtract the frames already run: `2279 - 902` ends at frame 2279, or 37.98 s.
  t.Frames(899);  // just under 15 s
  EXPECT_EQ(counter.barks, 0);
  t.Frames(3);
  EXPECT_EQ(counter.barks, 1);
  engine::GameObject* sound = t.Find("soundDogVoice");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->transform().position(), t.Find("DogGrandPa")->transform().position());
  t.Frames(2279 - 902);  // just under 38 s
  EXPECT_EQ(counter.barks, 1);
  t.Frames(3);
  EXPECT_EQ(counter.barks, 2);
  t.Frames(3899 - 2282);  // the next cycle's first bark is 15 s after the 50-s restart
  EXPECT_EQ(counter.barks, 2);
  t.Frames(8);
  EXPECT_EQ(counter.barks, 3);
}

TEST_F(GameLoadTest, LongFramePlaysBothBarksAndTheRestartDropsTheSurplus) {
  ASSERT_TRUE(t.Load("game2"));
  // One 40-s frame passes both the 15-s and the 38-s mark, and each must still give its bark.
  t.Frames(1, 40.0f);
  EXPECT_EQ(counter.barks, 2);
  t.Frames(1, 11.0f);  // 51 s: the cycle restarts at 0, not at 1
  // The clock now stands at 14.5 s, short of the first mark. Had the 1 s beyond 50 been kept, it
  // would be 15.5 s and a third bark would already have sounded.
  t.Frames(1, 14.5f);
  EXPECT_EQ(counter.barks, 2);
  t.Frames(1, 1.0f);
  EXPECT_EQ(counter.barks, 3);
}

TEST_F(GameLoadTest, OtherChaptersNeverBark) {
  ASSERT_TRUE(t.Load("game"));
  // Makes 160 s in total, more than three full bark cycles.
  for (int i = 0; i < 4; ++i) t.Frames(1, 40.0f);
  EXPECT_EQ(counter.barks, 0);
}

TEST_F(GameLoadTest, MissingObjectsAreLoggedByNameAndTheRestStillRuns) {
  t.Build(R"({"objects": [{"name": "GameLoad", "components": [{"type": "GameLoad"}]},
                          {"name": "gm_wheel1"}, {"name": "w1", "tag": "SpawnWheel", "position": [0, 4, 5]}]})");
  t.Frames(1);
  // Searches the kept log lines for a substring. The names passed in include their quotation
  // marks, so a longer name that merely contains one does not match.
  auto logged = [](const std::string& what) {
    for (const auto& l : engine::log::Kept()) {
      if (l.find(what) != std::string::npos) return true;
    }
    return false;
  };
  for (const char* name : {"\"PanelBlock\"", "\"CameraFPS\"", "\"textcode\"", "\"GreenKey\""})
    EXPECT_TRUE(logged(name)) << name;
  // The code is still generated although there is no "textcode" sign to show it on.
  EXPECT_EQ(VariblesGlobal::CODEnumberGenerate.size(), 4u);
  EXPECT_EQ(t.Find("gm_wheel1")->transform().position(), engine::Vec3(0, 4, 5));
}

}  // namespace
