// Doors, the grate and the safe: who may open them with what in hand, what they say and play, the pose
// they take, and the hunters walking into them.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PuzzleFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene_io/Resources.h"
#include "game/puzzles/DoorBase.h"

namespace {

using Sounds = std::vector<std::string>;

// One tap on one door. The globals and the hand are set from the row before the door is built, and
// opens, sentence and sounds are what must come of it.
struct Case {
  const char* what;
  const char* component;  // the door's component entry, fields included
  // Also the index into the Euler angles, so Angle is added to that one component and the other
  // two must stay put.
  int axis;               // 0: turns about x, 1: about y
  const char* held;
  float distance;         // metres from the player
  int power;              // VariblesGlobal::game2_OpenDoor
  bool codeOpen;          // VariblesGlobal::CODEnumberGenerateOpen is "OPEN"
  bool opens;
  const char* sentence;   // "" for none
  Sounds sounds;
};

// These are the inside of a JSON object without its braces, which PlaceDoor adds. A row can
// therefore give its own fields without a helper.
const char* const kRed = R"("type":"Door","Lock":true,"LockNameKey":"KeyRed","Angle":90,"typeGO":"door")";
const char* const kPlain = R"("type":"Door","Angle":90)";
const char* const kGame2 = R"("type":"DoorGame2","Angle":90,"typeGO":"door")";
const char* const kCode = R"("type":"DoorCode","Angle":90)";
const char* const kGrate = R"("type":"DoorReshetka","Angle":-80)";
const char* const kSafe = R"("type":"DoorSafe","Angle":90)";
const char* const kFlap = R"("type":"DoorV2","Angle":60)";
const char* const kFlapLocked = R"("type":"DoorV2","Lock":true,"Angle":60)";

// Reach is 4 m inclusive for a plain door: 4 opens, 4.1 does nothing. A locked or unpowered door
// still answers from 20 m, but the right key from 5 m gets silence. Grate and safe give their hint
// only within reach. A lock with no LockNameKey opens to empty hands, while a locked flap stays
// shut without a word. A typeGO of "door" picks SoundDoor2; "wood" or none picks doorOpen.
const Case kCases[] = {
    {"red door, its key", kRed, 1, "KeyRed", 2, 0, false, true, "", {"Sound/SoundDoor2"}},
    {"red door, another key", kRed, 1, "KeyGreen", 2, 0, false, false, "", {"Sound/doorClose"}},
    {"red door, empty hands from 20 m", kRed, 1, "", 20, 0, false, false, "", {"Sound/doorClose"}},
    {"red door, its key from 5 m", kRed, 1, "KeyRed", 5, 0, false, false, "", {}},
    {"plain door, anything", kPlain, 1, "Axe", 4, 0, false, true, "", {"Sound/doorOpen"}},
    {"plain door from 4.1 m", kPlain, 1, "", 4.1f, 0, false, false, "", {}},
    {"wooden door", R"("type":"Door","Angle":90,"typeGO":"wood")", 1, "", 1, 0, false, true, "", {"Sound/doorOpen"}},
    {"keyless lock, empty hands", R"("type":"Door","Lock":true,"Angle":90)", 1, "", 1, 0, false, true, "",
     {"Sound/doorOpen"}},
    {"powered door, from 20 m", kGame2, 1, "Kusachki", 20, 0, false, false, "follow the wires", {"Sound/doorClose"}},
    {"powered door, up close", kGame2, 1, "", 1, 0, false, false, "follow the wires", {"Sound/doorClose"}},
    {"de-energised door", kGame2, 1, "", 1, 1, false, true, "", {"Sound/SoundDoor2"}},
    {"code door, no code", kCode, 1, "Code", 1, 0, false, false, "", {}},
    {"code door, code typed", kCode, 1, "", 1, 0, true, true, "", {"Sound/SoundDoor2"}},
    {"grate, crowbar", kGrate, 0, "Crowbar", 3, 0, false, true, "", {"Sound/OpenMetal"}},
    {"grate, no crowbar", kGrate, 0, "Axe", 3, 0, false, false, "crowbar", {}},
    {"grate, no crowbar from 5 m", kGrate, 0, "", 5, 0, false, false, "", {}},
    {"safe, screwdriver", kSafe, 1, "Screwdriver", 2, 0, false, true, "", {"Sound/safeclick"}},
    {"safe, no screwdriver", kSafe, 1, "Knife", 2, 0, false, false, "break the safe", {}},
    {"safe, no screwdriver from 5 m", kSafe, 1, "", 5, 0, false, false, "", {}},
    {"flap", kFlap, 0, "", 2, 0, false, true, "", {}},
    {"locked flap", kFlapLocked, 0, "KeyRed", 2, 0, false, false, "", {}},
};

class DoorTest : public PuzzleFixture {
 protected:
  // The door's own component goes last, after the collider, and the table test relies on that to
  // find it with back(). The rotation is passed as JSON array text.
  engine::GameObject* PlaceDoor(const std::string& component, float x, const char* rotation,
                                const std::string& name = "Door") {
    return t_.Build(R"({"name":")" + name + R"(","position":[)" + std::to_string(x) + R"(,0,0],"rotation":)" +
                    rotation + R"(,"components":[{"type":"BoxCollider","size":[1,2,0.1]},{)" + component + "}]}");
  }
  static engine::Vec3 Euler(engine::GameObject* o) { return o->transform().localEulerAngles(); }
};

// Degrees apart, the short way round: -180 and 180 are one pose.
float AngleGap(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

TEST_F(DoorTest, EachKindWithAndWithoutItsKeyOrTool) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    VariblesGlobal::game2_OpenDoor = c.power;
    // Both strings are set for every row, so a code typed in one case cannot open the door of the
    // next.
    VariblesGlobal::CODEnumberGenerateOpen = c.codeOpen ? "OPEN" : "CLOSE";
    VariblesGlobal::SelectObject = c.held;
    const char* rotation = c.axis == 1 ? "[0,30,0]" : "[10,20,0]";
    engine::GameObject* door = PlaceDoor(c.component, c.distance, rotation);
    t_.Frames(1);
    // Read after the first frame, since a door may take up another pose as it starts.
    const engine::Vec3 rest = Euler(door);
    created_.Clear();
    Tap(door);

    // Found by position and cast to the base, so one check serves every kind of door. A null here
    // means the last component is not a door at all.
    auto* base = dynamic_cast<DoorBase*>(door->components().back().get());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Open, c.opens);
    const engine::Vec3 now = Euler(door);
    engine::Vec3 expected = rest;
    // The red door goes from 30 to 30 + 90 = 120 about y, the grate from 10 to 10 - 80 = -70 about
    // x. A reading of 290 for the grate is the same pose, which is why the angles are compared by
    // AngleGap.
    if (c.opens) expected[c.axis] += base->Angle;
    for (int i = 0; i < 3; ++i) EXPECT_LT(AngleGap(now[i], expected[i]), 1e-3f) << "angle " << i;
    EXPECT_EQ(TakeMessage(), c.sentence);
    EXPECT_EQ(created_.Sounds(), c.sounds);
    EXPECT_EQ(VariblesGlobal::SelectObject, c.held);  // no door uses its key up
    // Removed at once, because many rows place their door on the same spot.
    t_.engine().DestroyImmediate(door);
  }
}

TEST_F(DoorTest, TogglesOpenAndShutWithTheSameSoundAndBackToItsRestAngle) {
  engine::GameObject* door = PlaceDoor(R"("type":"Door","Angle":-90,"typeGO":"door")", 2, "[0,45,0]");
  t_.Frames(1);
  // Rest is 45 and Angle is -90, so open is -45 and shut is 45 again. Two full rounds would show
  // an angle that builds up from tap to tap.
  for (float y : {-45.0f, 45.0f, -45.0f, 45.0f}) {
    Tap(door);
    EXPECT_NEAR(Euler(door).y, y, 1e-3f);
  }
  EXPECT_EQ(created_.Sounds(), Sounds(4, "Sound/SoundDoor2"));
  EXPECT_NEAR(SoundPosition("Sound/SoundDoor2").x, 2.0f, 1e-5f);  // placed at the door
}

TEST_F(DoorTest, TheKeyTurnsOnThePressEvenWhenTheReleaseComesTooLate) {
  engine::GameObject* door = PlaceDoor(kRed, 2, "[0,0,0]");
  auto* d = door->GetComponent<DoorBase>();
  t_.Frames(1);
  VariblesGlobal::SelectObject = "KeyRed";
  // Held for 0.5 s, too long for the release to open the door, but the press with the right key
  // has already cleared Lock.
  Tap(door, 0.5f);
  EXPECT_FALSE(d->Lock);
  EXPECT_FALSE(d->Open);
  // Any item will do now, since the lock stays off once turned and the key is not asked for again.
  VariblesGlobal::SelectObject = "Saw";
  Tap(door);
  EXPECT_TRUE(d->Open);
}

TEST_F(DoorTest, PressesThatDidNotCountLeaveTheReleaseNothingToAnswer) {
  engine::GameObject* door = PlaceDoor(kPlain, 2, "[0,0,0]");
  auto* d = door->GetComponent<DoorBase>();
  t_.Frames(1);
  Press(door);
  // The press counted from 2 m, but the release is made from 12 m. Reach is checked at both ends,
  // so a quick release alone is not enough.
  player_->transform().SetPosition({-10, 0, 0});  // walks away before letting go
  t_.Frames(1, 0.1f);
  Release(door);
  EXPECT_FALSE(d->Open);
  t_.Frames(1, 0.3f);
  Press(door);  // from 12 m: not counted, and the counted one is 0.4 s old
  player_->transform().SetPosition({0, 0, 0});
  t_.Frames(1, 0.1f);
  // This release comes 0.1 s after the far press and 0.5 s after the one that counted. Had the far
  // press been recorded, the door would open here.
  Release(door);
  EXPECT_FALSE(d->Open);
}

TEST_F(DoorTest, TheGrateDropsLosesItsColliderAndCannotBeTappedAgain) {
  engine::GameObject* grate = PlaceDoor(kGrate, 3, "[0,0,0]", "Grate");
  auto* g = grate->GetComponent<DoorBase>();
  t_.Frames(1);
  VariblesGlobal::SelectObject = "Crowbar";
  Press(grate);
  VariblesGlobal::SelectObject = "Axe";  // swapped in the hand before the quick release
  t_.Frames(1, 0.1f);
  // The grate looks at the hand again on release, so the crowbar must still be held then. The red
  // door differs: its key does its work on the press.
  Release(grate);
  EXPECT_FALSE(g->Open);

  VariblesGlobal::SelectObject = "Crowbar";
  Tap(grate);
  EXPECT_TRUE(g->Open);
  // The grate was placed at y 0 and drops by 0.62 as it opens.
  EXPECT_NEAR(grate->transform().position().y, -0.62f, 1e-5f);
  // With its collider off, the opened grate no longer blocks the way or takes a ray.
  EXPECT_FALSE(grate->GetComponent<engine::Collider>()->enabled());
  // The sound is at the lowered height too, so the grate has to be moved before the sound is
  // placed at it.
  EXPECT_NEAR(SoundPosition("Sound/OpenMetal").y, -0.62f, 1e-5f);
}

TEST_F(DoorTest, TheSafeSlidesAlongWorldXAsItTurnsAndComesBackWhereItStarted) {
  engine::GameObject* safe = PlaceDoor(kSafe, 1, "[0,90,0]", "SafeDoor");
  // Moved before the first frame, so the safe starts from this place and not from the one
  // PlaceDoor gave it.
  safe->transform().SetPosition({1, 0.5f, 2});
  t_.Frames(1);
  VariblesGlobal::SelectObject = "Screwdriver";
  Tap(safe);
  // Opening adds 1.34 to x: 1 + 1.34 = 2.34. The safe is turned 90 degrees, so a slide along its
  // own x axis would have changed z instead.
  EXPECT_NEAR(safe->transform().position().x, 2.34f, 1e-5f);
  EXPECT_NEAR(safe->transform().position().z, 2.0f, 1e-5f);  // world x, whichever way the safe faces
  EXPECT_LT(AngleGap(Euler(safe).y, 180.0f), 1e-3f);
  // Shut, open, shut. The slide must be taken off again each time, or x would end above 1. Opened,
  // the safe is about 3.1 m from the player, still near enough to tap.
  Tap(safe);
  Tap(safe);
  Tap(safe);
  EXPECT_NEAR(safe->transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(Euler(safe).y, 90.0f, 1e-3f);
  EXPECT_EQ(created_.Sounds(), Sounds(4, "Sound/safeclick"));
}

TEST_F(DoorTest, APoweredDoorStartsInItsOpenPoseWhenPlacedOpen) {
  engine::GameObject* door = PlaceDoor(R"("type":"DoorGame2","Open":true,"Angle":70)", 1, "[0,10,0]");
  engine::GameObject* plain = PlaceDoor(R"("type":"Door","Open":true,"Angle":70)", 1, "[0,10,0]", "Plain");
  t_.Frames(1);
  // Placed open at 10, it is turned by its Angle as it starts: 10 + 70 = 80. Open alone does not
  // tell which pose a door is in, as the plain door stays at 10 with the same flag.
  EXPECT_NEAR(Euler(door).y, 80.0f, 1e-3f);
  EXPECT_NEAR(Euler(plain).y, 10.0f, 1e-3f);  // the others keep the pose they were placed in
}

TEST_F(DoorTest, EveryFlapPressIsLogged) {
  // Locked and 30 m away, so the log line has to come before any check of lock or reach.
  engine::GameObject* flap = PlaceDoor(kFlapLocked, 30, "[0,0,0]");
  t_.Frames(1);
  engine::log::ClearKept();
  Press(flap);
  ASSERT_FALSE(engine::log::Kept().empty());
  EXPECT_EQ(engine::log::Kept().back(), "Click");
}

// A hunter's collider walking through the door's trigger volume.
class DoorHunterTest : public DoorTest {
 protected:
  // Two boxes on one object: a thin solid one for the door leaf and a wider trigger around it that
  // notices whoever walks in. The door component follows both.
  engine::GameObject* PlaceHunterDoor(const std::string& component, const char* name = "Door") {
    return t_.Build(R"({"name":")" + std::string(name) + R"(","position":[2,1,0],"components":[
      {"type":"BoxCollider","size":[0.1,2,1]},
      {"type":"BoxCollider","size":[1.6,2,1],"isTrigger":true},{)" + component + "}]}");
  }
  // The tag is what marks a hunter. The body is kinematic, so the test moves it by hand and the
  // solid leaf does not stop it.
  engine::GameObject* PlaceWalker(const char* tag) {
    return t_.Build(R"({"name":"Walker","tag":")" + std::string(tag) + R"(","position":[2,1,6],"components":[
      {"type":"CapsuleCollider","radius":0.3,"height":1.7},{"type":"Rigidbody","isKinematic":true}]})");
  }
  // Walks straight through the doorway along -z.
  void WalkThrough(engine::GameObject* walker) {
    // Steps of 0.1 m in 0.02 s make 5 m/s. The walker touches the trigger from about z 0.8 to
    // -0.8, some 16 steps, so it cannot jump across between two frames.
    for (float z = 6.0f; z > -4.0f; z -= 0.1f) {
      walker->transform().SetPosition({2, 1, z});
      t_.Frames(1, 0.02f);
    }
  }
};

TEST_F(DoorHunterTest, AHunterOpensALockedDoorThatStaysLockedForThePlayer) {
  engine::GameObject* door = PlaceHunterDoor(kRed);
  auto* d = door->GetComponent<DoorBase>();
  t_.Frames(1);
  WalkThrough(PlaceWalker("Bot"));
  EXPECT_TRUE(d->Open);
  // A hunter needs no key and leaves Lock as it was, unlike the player's key, which clears it.
  EXPECT_TRUE(d->Lock);
  // A single sound for the whole walk: the door answers the hunter once, not on every frame spent
  // inside the trigger.
  EXPECT_EQ(created_.Sounds(), Sounds{"Sound/SoundDoor2"});
  created_.Clear();
  Tap(door);  // empty hands
  // Lock is checked even while the door stands open, so a player without the key cannot shut it
  // either.
  EXPECT_TRUE(d->Open);
  EXPECT_EQ(created_.Sounds(), Sounds{"Sound/doorClose"});
}

TEST_F(DoorHunterTest, OnlyHuntersOpenDoorsAndTheyLeaveOpenOnesOpen) {
  struct Row {
    const char* component;
    const char* tag;
    bool openAtStart;
    bool openAfter;
  };
  // A hunter only ever opens these doors, where a tap would toggle them, so the two placed open
  // must stay open. Power does not matter to a hunter, but code doors and safes stay shut. The
  // "Player" row shows that the tag decides, not the touch.
  const Row rows[] = {
      {kPlain, "Player", false, false},
      {kPlain, "Bot", false, true},
      {R"("type":"Door","Open":true,"Angle":90)", "Bot", true, true},
      {R"("type":"DoorGame2","Open":true,"Angle":90)", "Bot", true, true},
      {kGame2, "Bot", false, true},  // power or not
      {kCode, "Bot", false, false},
      {kSafe, "Bot", false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.component) + " " + r.tag);
    engine::GameObject* door = PlaceHunterDoor(r.component);
    t_.Frames(1);
    // If the door did not start as the row says, the check after the walk would prove nothing, so
    // the test stops here.
    ASSERT_EQ(door->GetComponent<DoorBase>()->Open, r.openAtStart);
    engine::GameObject* walker = PlaceWalker(r.tag);
    WalkThrough(walker);
    EXPECT_EQ(door->GetComponent<DoorBase>()->Open, r.openAfter);
    t_.engine().DestroyImmediate(door);
    t_.engine().DestroyImmediate(walker);
    // A frame with both gone lets the physics drop their contact before the next pair is put in
    // the same doorway.
    t_.Frames(1);
  }
}

TEST_F(DoorHunterTest, AHunterBumpingIntoAnOpenFlapShutsIt) {
  // The flap has only a solid box and no trigger, so it reacts to a real collision. That needs a
  // walker moved by forces, not the kinematic one used above.
  engine::GameObject* flap = t_.Build(R"({"name":"Flap","position":[2,1,0],"components":[
    {"type":"BoxCollider","size":[2,2,0.2]},{"type":"DoorV2","Open":true,"Angle":60}]})");
  auto* f = flap->GetComponent<DoorBase>();
  engine::GameObject* bot = t_.Build(R"({"name":"Dog","tag":"Bot","position":[2,1,3],"components":[
    {"type":"SphereCollider","radius":0.3},{"type":"Rigidbody","useGravity":false}]})");
  t_.Frames(1, 0.02f);
  // At 1 kg this gives 4 m/s. From z 3, less the 0.3 radius and the flap's 0.1 half thickness,
  // there are 2.6 m to cross, about 0.65 s of the 1.5 s simulated. Without gravity the body flies
  // level.
  bot->GetComponent<engine::Rigidbody>()->AddImpulse({0, 0, -4});
  t_.Seconds(1.5f, 0.02f);
  // Here contact shuts an open door, the reverse of what a hunter does to the doors with triggers.
  EXPECT_FALSE(f->Open);
}

}  // namespace

namespace {

// Tries all 5 keys on all 6 kinds, one key per build: 22 of the 30 are accepted and 8 refused. A
// key accepted by the wrong kind would let a scene carry a setting that the door ignores.
TEST(DoorFields, EachKindTakesItsOwnEditorKeysAndRefusesTheOthers) {
  testing_support::TestEngine t;
  struct Row {
    const char* type;
    const char* keys;  // the keys it takes
  };
  const Row rows[] = {
      {"Door", "Lock LockNameKey Open Angle typeGO"},
      {"DoorGame2", "Lock LockNameKey Open Angle typeGO"},
      {"DoorCode", "Lock LockNameKey Open Angle"},
      {"DoorSafe", "Lock Open Angle"},
      {"DoorV2", "Lock Open Angle"},
      {"DoorReshetka", "Open Angle"},
  };
  // Each value has the right type for its key, so a refusal can only be about the key.
  const std::pair<const char*, const char*> values[] = {
      {"Lock", "true"}, {"LockNameKey", "\"KeyDark\""}, {"Open", "false"}, {"Angle", "-75"}, {"typeGO", "\"door\""}};
  for (const Row& r : rows) {
    for (const auto& [key, value] : values) {
      SCOPED_TRACE(std::string(r.type) + "." + key);
      // Spaces on both ends make this a whole-word search, so "Lock" cannot match the start of
      // "LockNameKey".
      const bool takes = (" " + std::string(r.keys) + " ").find(" " + std::string(key) + " ") != std::string::npos;
      std::vector<engine::GameObject*> created;
      std::string error;
      const std::string json = R"({"name":"D","components":[{"type":")" + std::string(r.type) + R"(",")" + key +
                               "\":" + value + "}]}";
      EXPECT_EQ(t.engine().resources().BuildFromText(json, "doors.json", t.engine().activeScene(), created, &error),
                takes)
          << error;
      if (!takes) {
        // The error has to name the key, so that whoever edits the scene can find it.
        EXPECT_NE(error.find(key), std::string::npos) << error;
      }
      for (engine::GameObject* o : created) t.engine().DestroyImmediate(o);
    }
  }
}

}  // namespace
