/*
 * Taps a car with different items in hand and follows the escape from missing parts to the ending
 * scene. The fixture builds a fresh car with two wheel models, and each tap goes through the tap
 * helpers with SelectObject naming the held item. Results are read back from the VariblesGlobal
 * statics, the wheel models, the message box and a recorder of created objects. Because the
 * counters are static and reset only when a car starts, a car has to run one frame before it is
 * tapped.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "EscapeHelpers.h"
#include "WorldRecorder.h"
#include "game/items/TapFixture.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

// Three distinct sentences go into Text5 to Text7, so the text alone tells which requirement the
// car stopped at.
constexpr const char* kWheels = "find the wheels";
constexpr const char* kPetrol = "need petrol";
constexpr const char* kKeys = "find the keys";

class ActionCarTest : public TapFixture {
 protected:
  void SetUp() override {
    TapFixture::SetUp();
    VariblesGlobalText::Text5 = kWheels;
    VariblesGlobalText::Text6 = kPetrol;
    VariblesGlobalText::Text7 = kKeys;
    BuildCar();
  }

  // A car with its two wheel models, started.
  void BuildCar() {
    t_.Build(R"({"objects": [
      {"name": "NormalCar1", "position": [5, 0, 0], "components": [{"type": "ActionCar"}]},
      {"name": "NormalCar1_FrontLeftWheel"},
      {"name": "NormalCar1_FrontRightWheel"}
    ]})");
    car_ = t_.Find("NormalCar1");
    left_ = t_.Find("NormalCar1_FrontLeftWheel");
    right_ = t_.Find("NormalCar1_FrontRightWheel");
    VariblesGlobal::carKoleso = 5;  // left over from an earlier run: the car starts from nothing
    VariblesGlobal::carBenzin = 5;
    // The car starts in this frame, which zeroes both counters and hides the wheels. The pointers
    // above are taken first, so no test has to look up a hidden wheel.
    t_.Frames(1);
  }

  // Taps the car holding an item; returns the sentence shown ("" for none) and closes the box.
  std::string TapWith(const std::string& held) {
    VariblesGlobal::SelectObject = held;
    VariblesGlobal::infoboxText.clear();
    Tap(car_);
    const std::string said = MessageShown() ? VariblesGlobal::infoboxText : "";
    // A box left open would swallow the sentence of the next tap, so every call ends with none on
    // screen.
    CloseMessage();
    return said;
  }

  std::string SaveText() { return ::SaveText(t_.engine()); }

  // Built from the engine in the base class, which is constructed before this member and destroyed
  // after it.
  WorldRecorder rec_{t_.engine()};
  engine::GameObject* car_ = nullptr;
  engine::GameObject* left_ = nullptr;
  engine::GameObject* right_ = nullptr;
};

TEST_F(ActionCarTest, StartsWithoutWheelsOrPetrolAndSaysWhatIsMissingFirst) {
  EXPECT_FALSE(left_->activeSelf());
  EXPECT_FALSE(right_->activeSelf());
  EXPECT_EQ(VariblesGlobal::carKoleso, 0);
  EXPECT_EQ(VariblesGlobal::carBenzin, 0);
  EXPECT_EQ(TapWith(""), kWheels);
  EXPECT_EQ(TapWith("keycar"), kWheels);  // the key does nothing before the repair
  EXPECT_EQ(VariblesGlobal::SelectObject, "keycar");
  EXPECT_EQ(rec_.Count("Sound/SoundComplete"), 0);
}

TEST_F(ActionCarTest, PartsGoOnInAnyOrderEachEmptyingTheHandAndTheKeyComesLast) {
  // Must start in sorted order: next_permutation stops after the last ordering, so only a sorted
  // start visits all six.
  std::array<std::string, 3> parts = {"jerrycan", "wheel1", "wheel2"};
  // The car from SetUp goes first, or the loop's BuildCar would put a second set of objects with
  // the same names beside it.
  t_.engine().DestroyImmediate(car_);
  t_.engine().DestroyImmediate(left_);
  t_.engine().DestroyImmediate(right_);
  do {
    SCOPED_TRACE(parts[0] + " " + parts[1] + " " + parts[2]);
    BuildCar();  // a fresh car: the counters are the game's, reset when the car starts
    for (const std::string& part : parts) {
      SCOPED_TRACE(part);
      rec_.Clear();
      const std::string said = TapWith(part);
      EXPECT_EQ(VariblesGlobal::SelectObject, "");
      EXPECT_EQ(rec_.Count("Sound/SoundComplete"), 1);
      // What is still missing after this part, said on the same tap.
      const bool wheels = VariblesGlobal::carKoleso >= 2;
      // Wheels are asked for before petrol. The order wheel1, wheel2, jerrycan gives wheels,
      // petrol, keys; jerrycan, wheel1, wheel2 gives wheels, wheels, keys.
      EXPECT_EQ(said, !wheels ? kWheels : VariblesGlobal::carBenzin == 0 ? kPetrol : kKeys);
      // Compares addresses inside parts, so part has to stay a reference. The left wheel shows
      // once wheel1 is at or before the current part: for jerrycan, wheel1, wheel2 that is false,
      // true, true.
      EXPECT_EQ(left_->activeSelf(), std::find(parts.begin(), parts.end(), "wheel1") <= &part);
    }
    EXPECT_TRUE(left_->activeSelf());
    EXPECT_TRUE(right_->activeSelf());
    EXPECT_EQ(VariblesGlobal::carKoleso, 2);
    EXPECT_EQ(VariblesGlobal::carBenzin, 1);
    // An item the car has no use for stays in the hand and does not trigger the escape.
    EXPECT_EQ(TapWith("Axe"), kKeys);
    EXPECT_EQ(VariblesGlobal::SelectObject, "Axe");
    EXPECT_EQ(VariblesGlobal::Achievement1, 0);
    t_.engine().DestroyImmediate(car_);
    t_.engine().DestroyImmediate(left_);
    t_.engine().DestroyImmediate(right_);
  } while (std::next_permutation(parts.begin(), parts.end()));
}

// Each wheel adds one to carKoleso whatever its name; the name only picks the model that appears.
TEST_F(ActionCarTest, TheCountDecidesNotWhichWheel) {
  EXPECT_EQ(TapWith("wheel2"), kWheels);
  EXPECT_FALSE(left_->activeSelf());
  EXPECT_TRUE(right_->activeSelf());
  EXPECT_EQ(TapWith("wheel2"), kPetrol);  // a second wheel2 still makes two
  EXPECT_EQ(VariblesGlobal::carKoleso, 2);
}

TEST_F(ActionCarTest, TapsOutOfReachOrTooLongDoNothing) {
  VariblesGlobal::SelectObject = "wheel1";
  player_->transform().SetPosition({-0.01f, 0.0f, 0.0f});  // 5.01 m
  Tap(car_);
  player_->transform().SetPosition({0.0f, 0.0f, 0.0f});  // exactly 5 m
  Tap(car_, 0.31f);
  EXPECT_EQ(VariblesGlobal::SelectObject, "wheel1");
  EXPECT_EQ(VariblesGlobal::carKoleso, 0);
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(rec_.Count("Sound/SoundComplete"), 0);
  // The same spot with a hold of 0.3 s works, so both limits are inclusive and the refusals above
  // came from distance and time alone.
  Tap(car_, 0.3f);
  EXPECT_EQ(VariblesGlobal::carKoleso, 1);
}

TEST_F(ActionCarTest, AMessageOnScreenOnlyDropsTheSentence) {
  VariblesGlobal::SelectObject = "wheel1";
  Tap(car_);
  // Overwritten by hand so that a sentence written by the second tap would show up; the petrol
  // still has to go in.
  VariblesGlobal::infoboxText = "something else";
  VariblesGlobal::SelectObject = "jerrycan";
  Tap(car_);  // the first box is still up
  EXPECT_EQ(VariblesGlobal::carBenzin, 1);
  EXPECT_EQ(rec_.Count("Sound/SoundComplete"), 2);
  EXPECT_EQ(VariblesGlobal::infoboxText, "something else");
}

struct EscapeCase {
  int levelBefore;
  int levelAfter;  // the escape raises the level to at least 1 and never lowers it
};

class ActionCarEscapeTest : public ActionCarTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(ActionCarEscapeTest, TheKeyOnARepairedCarSavesTheEscapeAndDrivesToTheEnding) {
  const EscapeCase c = GetParam();
  VariblesGlobal::Level = c.levelBefore;
  for (const char* part : {"wheel1", "wheel2", "jerrycan"}) TapWith(part);
  t_.Frames(1);  // the chimes of the parts have played
  rec_.Clear();
  VariblesGlobal::SelectObject = "keycar";
  Press(car_);
  // The release happens inside the frame, so the tap and the scene change fall within one Frames
  // call; after a plain TapWith the ending has not loaded yet.
  car_->AddComponent<ReleaseInFrame>();
  t_.Frames(1, 0.1f);
  EXPECT_EQ(t_.engine().activeScene().name(), "final");
  EXPECT_FALSE(MessageShown());

  EXPECT_EQ(VariblesGlobal::Level, c.levelAfter);
  EXPECT_EQ(VariblesGlobal::Achievement1, 1);
  EXPECT_EQ(VariblesGlobal::SelectObject, "keycar");
  const std::string save = SaveText();
  // The closing comma keeps a level of 1 from matching 10 or more.
  EXPECT_NE(save.find("\"Level\":" + std::to_string(c.levelAfter) + ","), std::string::npos) << save;
  EXPECT_NE(save.find("\"Achievement1\":1"), std::string::npos) << save;
  ASSERT_EQ(rec_.made.size(), 2u);
  EXPECT_EQ(rec_.made[0].path, "UI/PanelLoad");  // the panel, then the chime
  EXPECT_EQ(rec_.made[1].path, "Sound/SoundComplete");
  // The chime was made in the frame the scene changed, and is still heard in the ending.
  t_.Frames(1);
  ASSERT_FALSE(rec_.sounds.empty());
  EXPECT_EQ(rec_.sounds.back().path, "Sound/SoundComplete");
  t_.Seconds(2.0f);
  EXPECT_EQ(t_.Find("SoundComplete"), nullptr) << "and then goes";
}

TEST_F(ActionCarTest, TheLoadingPanelIsOnTheCanvasBeforeTheEndingLoads) {
  for (const char* part : {"wheel1", "wheel2", "jerrycan"}) TapWith(part);
  // The scene change is still pending after this tap, which leaves the panel in place to be
  // examined.
  TapWith("keycar");
  engine::GameObject* panel = t_.Find("PanelLoad");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->transform().parent(), nullptr);
  EXPECT_EQ(panel->transform().parent()->gameObject().name, "Canvas");
  EXPECT_NE(t_.engine().activeScene().name(), "final");
}

// Below, at and above the level the escape grants: 0 rises to 1, while 1 and 2 stay.
INSTANTIATE_TEST_SUITE_P(Levels, ActionCarEscapeTest,
                         ::testing::Values(EscapeCase{0, 1}, EscapeCase{1, 1}, EscapeCase{2, 2}),
                         [](const auto& info) { return "FromLevel" + std::to_string(info.param.levelBefore); });

}  // namespace
