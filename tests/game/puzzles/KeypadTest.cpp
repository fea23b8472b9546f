// The code-lock keypad: the window of the last four digits, the lamps, the key's travel, and the code door.
#include <algorithm>
#include <string>
#include <vector>

#include "PuzzleFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/puzzles/DoorBase.h"

namespace {

using Sounds = std::vector<std::string>;

// The window and the open flag are static fields of VariblesGlobal, not parts of the scene.
// Rebuilding the keypad gives fresh keys and lamps but leaves both as they were, so a case that
// needs a clean lock resets them itself.
class KeypadTest : public PuzzleFixture {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    VariblesGlobal::CODEnumberGenerate = "1234";
    BuildKeypad();
  }
  // Ten keys, the two lamps and the code door, all under one "Keypad" so a case can start afresh.
  void BuildKeypad() {
    // The old tree has to be gone at once: keys and lamps are looked up by name, and two sets
    // would share the same names.
    if (engine::GameObject* old = t_.Find("Keypad")) t_.engine().DestroyImmediate(old);
    std::string keys;
    // Key d sits at z = d * 0.1 and is 0.08 wide, so neighbours keep a gap of 0.02. Each entry
    // ends in a comma, which is valid JSON only because the lamps and the door follow.
    for (int d = 0; d < 10; ++d) {
      keys += R"({"name":"CodeKey)" + std::to_string(d) + R"(","position":[1,1,)" + std::to_string(d * 0.1f) +
              R"(],"components":[{"type":"BoxCollider","size":[0.02,0.08,0.08]},{"type":"CODE","NameB":")" +
              std::to_string(d) + R"("}]},)";
    }
    t_.Build(R"({"name":"Keypad","children":[)" + keys + R"(
      {"name":"CodeColorRed","position":[1,1.3,0],"components":[{"type":"MeshRenderer"}]},
      {"name":"CodeColorGreen","position":[1,1.3,0.2],"components":[{"type":"MeshRenderer"}]},
      {"name":"DoorStore","position":[2,0,2],"components":[{"type":"BoxCollider"},{"type":"DoorCode","Angle":90}]}
    ]})");
    // The components get one frame to start, and the log is emptied after it so that the cases
    // count only what their own taps create.
    t_.Frames(1);
    created_.Clear();
  }
  engine::GameObject* Key(char digit) { return t_.Find(std::string("CodeKey") + digit); }
  void Type(const std::string& digits) {
    for (char d : digits) Tap(Key(d));
  }
  bool Lit(const char* lamp) { return t_.Find(lamp)->GetComponent<engine::MeshRenderer>()->enabled(); }
  bool LockOpen() { return VariblesGlobal::CODEnumberGenerateOpen == "OPEN"; }
};

TEST_F(KeypadTest, TheLastFourDigitsOpenTheLockTheMomentTheyMatch) {
  struct Case {
    const char* typed;
    // In "99912340" the seventh digit completes 1234. The eighth pushes the window on to 2340, yet
    // the lock stays open.
    int opensAt;  // 1-based digit that opens the lock; 0 for never
    const char* window;
  };
  const Case cases[] = {
      {"1234", 4, "1234"},
      {"51234", 5, "1234"},  // a wrong digit first needs no clearing
      {"123", 0, "123"},
      {"1243", 0, "1243"},
      {"99912340", 7, "2340"},
      {"12312341", 7, "2341"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Without this the digits of the case before would stay in the window: "123" typed after a
    // leftover "1234" would end as "4123", and the lock would start out open.
    VariblesGlobal::CODEnumber.clear();
    VariblesGlobal::CODEnumberGenerateOpen = "CLOSE";
    BuildKeypad();  // fresh keys and lamps, as a new scene would give
    for (int i = 0; c.typed[i]; ++i) {
      Tap(Key(c.typed[i]));
      // For 0 the left side of the && is false, so the lock must stay closed after each digit.
      // Otherwise it must be closed before digit opensAt and open from there on, digits typed
      // later included.
      EXPECT_EQ(LockOpen(), c.opensAt && i + 1 >= c.opensAt) << "after digit " << i + 1;
    }
    EXPECT_EQ(VariblesGlobal::CODEnumber, c.window);
    EXPECT_EQ(Lit("CodeColorGreen"), c.opensAt != 0);
    EXPECT_EQ(Lit("CodeColorRed"), c.opensAt == 0);
    const Sounds sounds = created_.Sounds();
    // Each digit beeps, the solving one too, while the opening sound comes once however many
    // digits follow.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Sound/soundBeep"),
              static_cast<long>(std::string(c.typed).size()));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Sound/openCode"), c.opensAt ? 1 : 0);
  }
}

TEST_F(KeypadTest, TheGreenLampStartsDarkAndTheRedOneAsPlaced) {
  EXPECT_FALSE(Lit("CodeColorGreen"));
  EXPECT_TRUE(Lit("CodeColorRed"));
}

TEST_F(KeypadTest, AKeySinksWhileHeldAndALateReleaseTypesNothing) {
  engine::GameObject* key = Key('7');
  const engine::Vec3 rest = key->transform().position();
  Press(key);
  const engine::Vec3 down = key->transform().position();
  EXPECT_NEAR(down.x, rest.x + 0.015f, 1e-6f);
  EXPECT_EQ(down.y, rest.y);
  EXPECT_EQ(down.z, rest.z);
  // Half a second is too long for a tap: the key comes back up, but neither a digit nor a beep
  // results.
  t_.Frames(1, 0.5f);
  Release(key);
  EXPECT_EQ(key->transform().position(), rest);
  EXPECT_EQ(VariblesGlobal::CODEnumber, "");
  EXPECT_TRUE(created_.Sounds().empty());

  player_->transform().SetPosition({-2.5f, 1, 0});  // 3.5 m from the key
  Tap(key);
  EXPECT_EQ(key->transform().position(), rest);
  EXPECT_EQ(VariblesGlobal::CODEnumber, "");
}

TEST_F(KeypadTest, AfterTheCodeTheSolvingKeyOnlyBeepsTheOthersTypeAndTheDoorOpens) {
  engine::GameObject* door = t_.Find("DoorStore");
  auto* d = door->GetComponent<DoorBase>();
  Tap(door);
  EXPECT_FALSE(d->Open);
  EXPECT_TRUE(created_.Sounds().empty());  // a closed lock gives no feedback at all

  Type("1234");
  ASSERT_TRUE(LockOpen());
  created_.Clear();
  // The window would become "2344" if this digit were taken.
  Tap(Key('4'));
  EXPECT_EQ(VariblesGlobal::CODEnumber, "1234");
  EXPECT_EQ(created_.Sounds(), Sounds{"Sound/soundBeep"});
  Tap(Key('5'));
  EXPECT_EQ(VariblesGlobal::CODEnumber, "2345");
  EXPECT_TRUE(LockOpen());  // nothing closes it again
  EXPECT_TRUE(Lit("CodeColorGreen"));

  created_.Clear();
  // The window now reads "2345", so the door must go by the open flag and not by the digits.
  Tap(door);
  EXPECT_TRUE(d->Open);
  Tap(door);
  EXPECT_FALSE(d->Open);
  EXPECT_EQ(created_.Sounds(), Sounds(2, "Sound/SoundDoor2"));
}

TEST_F(KeypadTest, KeysWithoutLampsStillType) {
  t_.engine().DestroyImmediate(t_.Find("CodeColorRed"));
  t_.engine().DestroyImmediate(t_.Find("CodeColorGreen"));
  // The fixture's own keys have already run a frame with the lamps in place, so a new key is
  // needed that starts without them.
  engine::GameObject* key = t_.Build(R"({"name":"Lone","position":[1,1,-0.5],"components":[{"type":"CODE","NameB":"4"}]})");
  t_.Frames(1);
  VariblesGlobal::CODEnumber = "123";
  Tap(key);
  EXPECT_TRUE(LockOpen());
}

}  // namespace
