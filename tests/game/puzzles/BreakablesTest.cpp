/*
 * Runs the same break checks over a table of breakable kinds, each with its tool, sentence, debris
 * and crash sound. The fixture fills in the two sentences and a known noise point, then each test
 * places a thing, presses and releases it, and reads back the message box, the recorded objects
 * and sounds, and HumanMa::PositionGo. These globals outlive a single case, so the loops put back
 * whatever a case has changed before the next one relies on it.
 */
#include <string>

#include "game/items/TapFixture.h"
#include "WorldRecorder.h"
#include "game/enemies/HumanMa.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

constexpr const char* kNeedTool = "need a tool";
constexpr const char* kWallTool = "wall can be broken";

struct Kind {
  const char* type;
  const char* tool;
  const char* otherTool;  // the tool of the other kinds, which does nothing here
  const char* sentence;
  const char* debris;
  engine::Vec3 offset;
  const char* sound;
  bool soundAtObject;
};

const Kind kKinds[] = {
    {"ActionBochka", "Axe", "Molotok", kNeedTool, "BochkaEmu", {1.5f, 0.6f, 1.5f}, "Sound/breakwood", true},
    {"ActionBox", "Axe", "Molotok", kNeedTool, "BoxEmu", {1.2f, 0.6f, 1.2f}, "Sound/breakwood", true},
    {"WallBreak", "Molotok", "Axe", kWallTool, "WallEmu", {0.26f, 1.5f, 0.0f}, "Sound/wallBreak", false},
};

// 3-4-5: exactly at the reach from the player at the origin.
const engine::Vec3 kAtReach{3.0f, 0.0f, 4.0f};
const engine::Vec3 kFarNoise{-40.0f, 0.0f, 0.0f};  // where the old woman was sent before

class BreakablesTest : public TapFixture {
 protected:
  void SetUp() override {
    TapFixture::SetUp();
    VariblesGlobalText::Text18 = kNeedTool;
    VariblesGlobalText::Text15 = kWallTool;
    HumanMa::PositionGo = kFarNoise;
    Begin();  // past the first 0.3 s, when a release could still count against a press time of 0
  }

  // The extra text lands right after the closing quote of the type, so it must start with its own
  // comma, as in , "SoundKick": false.
  engine::GameObject* PlaceAt(const Kind& k, engine::Vec3 p, const std::string& extra = "") {
    return t_.Build(R"({"name": "Breakable", "position": [)" + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                    std::to_string(p.z) + R"(], "components": [{"type": ")" + k.type + "\"" + extra + "}]}");
  }

  static void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }

  WorldRecorder rec_{t_.engine()};
};

TEST_F(BreakablesTest, TheToolBreaksItIntoDebrisWithItsCrashAndSendsTheOldWomanToThePlayer) {
  // The press is made from exactly 5 m. The step to x 0.5 leaves sqrt(2.5² + 4²), about 4.72 m, so
  // the release is in reach too, and the noise point can tell the player's place from the thing's.
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.type);
    rec_.Clear();
    HumanMa::PositionGo = kFarNoise;
    VariblesGlobal::SelectObject = k.tool;
    engine::ObjRef thing = PlaceAt(k, kAtReach);
    t_.Frames(1);
    Press(thing.get());
    player_->transform().SetPosition({0.5f, 0.0f, 0.0f});  // still in reach at the release
    t_.Frames(1, 0.1f);
    Release(thing.get());

    EXPECT_FALSE(MessageShown());
    ExpectNear(HumanMa::PositionGo, {0.5f, 0.0f, 0.0f});  // the player at the release, not the thing
    // Debris, crash and noise point are checked before the next frame runs, so the release itself
    // must produce them. Only the thing's own removal waits for that frame.
    ASSERT_NE(rec_.Last(k.debris), nullptr);
    ExpectNear(rec_.Last(k.debris)->transform().position(), kAtReach + k.offset);
    ASSERT_EQ(rec_.Count(k.sound), 1);
    EXPECT_EQ(VariblesGlobal::SelectObject, k.tool) << "the tool stays in the hand";
    t_.Frames(1);
    EXPECT_FALSE(thing) << "broken things go";
    // With exactly one sound recorded, index 0 below is certain to be the crash.
    ASSERT_EQ(rec_.sounds.size(), 1u);
    ExpectNear(rec_.sounds[0].position, k.soundAtObject ? kAtReach : engine::Vec3{0.0f});
    // Back to the origin, or the next kind would be pressed from 4.72 m and the exact 5 m limit
    // would go untested.
    player_->transform().SetPosition({0.0f, 0.0f, 0.0f});
  }
}

TEST_F(BreakablesTest, WithoutItsToolAPressSaysSoAndNothingBreaks) {
  for (const Kind& k : kKinds) {
    for (const char* held : {"", k.otherTool, "Crowbar"}) {
      SCOPED_TRACE(std::string(k.type) + " holding '" + held + "'");
      rec_.Clear();
      VariblesGlobal::SelectObject = held;
      engine::ObjRef thing = PlaceAt(k, kAtReach);
      t_.Frames(1);
      Tap(thing.get());
      EXPECT_EQ(VariblesGlobal::infoboxText, k.sentence);
      EXPECT_TRUE(MessageShown());
      // Removal happens at the end of a frame, so the thing has to outlast one before it counts as
      // unbroken.
      t_.Frames(1);
      EXPECT_TRUE(thing);
      EXPECT_EQ(rec_.Count(k.debris), 0);
      EXPECT_EQ(HumanMa::PositionGo, kFarNoise);
      CloseMessage();
      // A sentence left over here would let the next case pass without a message of its own.
      VariblesGlobal::infoboxText.clear();
      t_.engine().DestroyImmediate(thing.get());
    }
  }
}

TEST_F(BreakablesTest, OutOfReachOrLateNothingHappensAndNothingIsSaid) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.type);
    VariblesGlobal::SelectObject = "";
    // 1 cm past the 5 m reach. The other thing stands at 2 m, so only its 0.31 s hold can be what
    // stops it.
    engine::ObjRef far = PlaceAt(k, {5.01f, 0.0f, 0.0f});
    VariblesGlobal::SelectObject = k.tool;
    engine::ObjRef late = PlaceAt(k, {0.0f, 0.0f, 2.0f});
    t_.Frames(1);
    VariblesGlobal::SelectObject = "";
    Tap(far.get());  // too far even to be told about the tool
    EXPECT_FALSE(MessageShown());
    VariblesGlobal::SelectObject = k.tool;
    Tap(far.get());
    Tap(late.get(), 0.31f);
    t_.Frames(1);
    EXPECT_TRUE(far);
    EXPECT_TRUE(late);
    EXPECT_EQ(rec_.Count(k.debris), 0);
    t_.engine().DestroyImmediate(far.get());
    t_.engine().DestroyImmediate(late.get());
  }
}

TEST_F(BreakablesTest, BarrelsAndBoxesPlacedQuietBreakWithoutDrawingHer) {
  // PositionGo is not reset between the two, since neither may move it from the value given in
  // SetUp.
  for (const Kind& k : {kKinds[0], kKinds[1]}) {
    SCOPED_TRACE(k.type);
    rec_.Clear();
    VariblesGlobal::SelectObject = k.tool;
    engine::ObjRef thing = PlaceAt(k, kAtReach, R"(, "SoundKick": false)");
    t_.Frames(1);
    Tap(thing.get());
    t_.Frames(1);
    EXPECT_FALSE(thing);
    EXPECT_EQ(rec_.Count(k.debris), 1);
    EXPECT_EQ(HumanMa::PositionGo, kFarNoise);
  }
}

TEST_F(BreakablesTest, OneToolBreaksOneThingAfterAnother) {
  // The axe is put in the hand once, so the second thing breaks only if the first did not use it
  // up.
  VariblesGlobal::SelectObject = "Axe";
  engine::ObjRef a = PlaceAt(kKinds[1], {1.0f, 0.0f, 0.0f});
  engine::ObjRef b = PlaceAt(kKinds[0], {-1.0f, 0.0f, 0.0f});
  t_.Frames(1);
  Tap(a.get());
  Tap(b.get());
  t_.Frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

}  // namespace
