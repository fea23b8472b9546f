// The runner's world commands: presses through the drawn camera, turning the view, and the walking autopilot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene_io/Registry.h"
#include "frontend/headless/Runner.h"

using namespace engine;

namespace {

// Feeds text commands to a headless runner on a small written-out room and checks what each does
// to the scene, the stick and the error text. The fixture writes the scenes to a temporary folder,
// registers the components below, starts the runner and lets the player settle before each test.
// Presses that reach an object come back through the shared g_presses, which therefore has to be
// emptied between checks. Walking closes a loop: walkto moves the stick, StickWalker turns the
// stick into motion, and the tests measure where the player ends up.
std::vector<std::string> g_presses;

struct PressLog : Component {
  void OnPointerDown() override { g_presses.push_back("down:" + gameObject().name); }
  void OnPointerUp() override { g_presses.push_back("up:" + gameObject().name); }
};

// Walks the capsule with the stick at 4 m/s along where the object faces, falling onto the floor.
struct StickWalker : Component {
  void FixedUpdate() override {
    const Vec2 stick = Engine::Get().input().KeyAxis();
    // The factor 4 applies to the horizontal part only; the fall is a constant 2 m/s, added
    // afterwards, with no acceleration.
    const Vec3 move = (transform().forward() * stick.y + transform().right() * stick.x) * 4.0f + Vec3(0, -2, 0);
    gameObject().GetComponent<CharacterController>()->Move(move * Time::deltaTime());
  }
};

// Takes the player out of the scene once they come within 5 m, as a catch or an ending does.
struct Ambush : Component {
  // The distance is in 3D: with the player's centre 0.9 m above the goal's origin, 5 m means about
  // 4.92 m along the floor. The null check covers scenes without a player.
  void Update() override {
    GameObject* p = Engine::Get().FindWithTag("Player");
    if (p && glm::distance(p->transform().position(), transform().position()) < 5.0f) Engine::Get().LoadScene("elsewhere");
  }
};

// A 20 x 20 m floor with a wall along x = 0 open at z = 5..7, a player at (-5, 0, 0) looking along +z, and things
// to press.
constexpr const char* kRoom = R"({"objects":[
  {"name":"floor","position":[0,-0.1,0],"components":[{"type":"BoxCollider","size":[20,0.2,20],"nav":"walkable"}]},
  {"name":"wallA","position":[0,1.25,-2.5],"components":[{"type":"BoxCollider","size":[0.4,2.5,15],"nav":"obstacle"}]},
  {"name":"wallB","position":[0,1.25,8.5],"components":[{"type":"BoxCollider","size":[0.4,2.5,3],"nav":"obstacle"}]},
  {"name":"player","tag":"Player","position":[-5,0.9,0],
   "components":[{"type":"CharacterController","radius":0.4,"height":1.8},{"type":"StickWalker"}],
   "children":[{"name":"head","position":[0,0.7,0],"components":[{"type":"Camera"}]}]},
  {"name":"radio","position":[-5,1,3],"components":[{"type":"BoxCollider","size":[0.4,0.4,0.4]},{"type":"PressLog"}]},
  {"name":"crate","position":[-5,1,6],"components":[{"type":"BoxCollider"},{"type":"PressLog"}]},
  {"name":"hidden","position":[-5,1,8],"components":[{"type":"BoxCollider","size":[0.4,0.4,0.4]},{"type":"PressLog"}]},
  {"name":"lamp","position":[-2,3,1],"components":[{"type":"SphereCollider","radius":0.2},{"type":"PressLog"}]},
  {"name":"marker","position":[-5,3,6]},
  {"name":"goal","position":[5,0,0]}]})";

class RunnerWorldCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_presses.clear();
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-runner-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string, and its
    // result is read back from there.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    assets_ = pattern;
    std::filesystem::create_directories(assets_ / "scenes");
    std::ofstream(assets_ / "scenes" / "build.json") << R"({"scenes": ["room", "elsewhere"]})";
    std::ofstream(assets_ / "scenes" / "room.json") << kRoom;
    std::ofstream(assets_ / "scenes" / "elsewhere.json") << R"({"objects": []})";
    headless::RunnerOptions options;
    options.scene = "room";
    options.assetsDir = assets_.string();
    runner_ = std::make_unique<headless::Runner>(options, out_);
    // Registered before Start, because the room that Start loads names PressLog and StickWalker in
    // its JSON. Ambush is in no scene file; a test attaches it.
    runner_->engine().registry().Register<PressLog>("PressLog");
    runner_->engine().registry().Register<StickWalker>("StickWalker");
    runner_->engine().registry().Register<Ambush>("Ambush");
    ASSERT_TRUE(runner_->Start()) << runner_->error();
    runner_->RunFrames(30);  // stand on the floor
  }
  // The runner goes before the folder it was started on. The error_code overload keeps a failed
  // removal from throwing.
  void TearDown() override {
    runner_.reset();
    std::error_code ec;
    std::filesystem::remove_all(assets_, ec);
  }
  bool Run(const std::string& line) { return runner_->RunLine(line); }
  // World position. Find gives null for an unknown name and this does not check, so the name must
  // be in the active scene.
  Vec3 Position(const char* name) { return runner_->Find(name)->transform().position(); }

  std::filesystem::path assets_;
  std::ostringstream out_;
  std::unique_ptr<headless::Runner> runner_;
};

TEST_F(RunnerWorldCommandsTest, TapPressesThroughTheCameraAndReleasesOneFrameLater) {
  const long long before = runner_->engine().frame();
  ASSERT_TRUE(Run("tap radio")) << runner_->error();
  EXPECT_EQ(g_presses, (std::vector<std::string>{"down:radio", "up:radio"}));
  // One frame for the press and one for the release.
  EXPECT_EQ(runner_->engine().frame() - before, 2);

  g_presses.clear();
  // The eye is at about y = 1.6, so its line to the crate's centre passes z = 3 at y = 1.3, just
  // over the radio's top at 1.2.
  ASSERT_TRUE(Run("press crate")) << runner_->error();
  ASSERT_TRUE(Run("wait 0.5"));
  ASSERT_TRUE(Run("release crate"));
  EXPECT_EQ(g_presses, (std::vector<std::string>{"down:crate", "up:crate"}));
}

TEST_F(RunnerWorldCommandsTest, PressFailsWhereAPersonCouldNotReachTheObject) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The line to "hidden" crosses z = 6 at y = 1.15, inside the crate. The lamp is in front of the
  // eye but about 72 degrees to the right, hence off screen rather than behind.
  for (const Case& c : {Case{"tap hidden", "tap: \"hidden\" is covered by \"crate\""},
                        Case{"press lamp", "press: \"lamp\" is off screen"},
                        Case{"tap marker", "tap: nothing to press at \"marker\" (no collider under its point)"},
                        Case{"tap nobody", "tap: no active object named \"nobody\""}}) {
    EXPECT_FALSE(Run(c.line)) << c.line;
    EXPECT_EQ(runner_->error(), c.error);
  }
  runner_->Find("player")->transform().SetEulerAngles({0, 180, 0});
  EXPECT_FALSE(Run("tap radio"));
  EXPECT_EQ(runner_->error(), "tap: \"radio\" is behind the camera");
  // A refused command must not deliver even half a press.
  EXPECT_TRUE(g_presses.empty());
}

TEST_F(RunnerWorldCommandsTest, AimTurnsTheBodyAndTheCameraToFaceTheObject) {
  ASSERT_TRUE(Run("aim lamp")) << runner_->error();
  Transform& eye = runner_->Find("head")->transform();
  // Measured after the turn and from the eye, not from the body's centre 0.7 m lower, since the
  // camera is what must face the lamp.
  const Vec3 toLamp = glm::normalize(Position("lamp") - eye.position());
  EXPECT_NEAR(glm::dot(eye.forward(), toLamp), 1.0f, 1e-4f);
  // The body only turns about Y; the pitch is the camera's.
  EXPECT_NEAR(runner_->Find("player")->transform().forward().y, 0.0f, 1e-5f);
  // No yaw is left on the head: all of it went into the body, so walking forward follows the view.
  EXPECT_NEAR(eye.localEulerAngles().y, 0.0f, 1e-3f);
  ASSERT_TRUE(Run("tap lamp")) << runner_->error();
  EXPECT_EQ(g_presses, (std::vector<std::string>{"down:lamp", "up:lamp"}));
}

TEST_F(RunnerWorldCommandsTest, WalktoSteersRoundTheWallUntilWithinReach) {
  // The straight line along z = 0 is blocked: wallA covers z = -10 to 5 and wallB 7 to 10, so the
  // only way is the gap between them. Without a number, the reach is 1.5 m.
  ASSERT_TRUE(Run("walkto goal")) << runner_->error();
  const Vec3 p = Position("player");
  EXPECT_LE(glm::length(Vec2(p.x - 5, p.z)), 1.5f);
  EXPECT_GT(glm::length(Vec2(p.x - 5, p.z)), 1.3f);  // stops as soon as it is within
  // A stick left pushed would keep StickWalker moving after the command has returned.
  EXPECT_EQ(runner_->engine().input().KeyAxis(), Vec2(0.0f));
  ASSERT_TRUE(Run("walkto radio 0.8")) << runner_->error();
  const Vec3 q = Position("player");
  EXPECT_LE(glm::length(Vec2(q.x + 5, q.z - 3)), 0.8f);
}

// A hard-mode catch on the way loads the bad ending: the script goes on from there.
TEST_F(RunnerWorldCommandsTest, WalktoEndsWithoutAnErrorWhenTheSceneChangesOnTheWay) {
  // The 5 m trigger lies outside walkto's 1.5 m reach, so the scene changes before the player can
  // arrive.
  runner_->Find("goal")->AddComponent(std::make_unique<Ambush>(), "Ambush");
  ASSERT_TRUE(Run("walkto goal")) << runner_->error();
  EXPECT_EQ(runner_->engine().activeScene().name(), "elsewhere");
  EXPECT_EQ(runner_->engine().input().KeyAxis(), Vec2(0.0f));
}

TEST_F(RunnerWorldCommandsTest, WalktoFailsWithoutAPathOrWhenItCannotArrive) {
  // The floor ends at x = 10.
  runner_->Find("goal")->transform().SetPosition({40, 0, 0});  // far off the mesh
  EXPECT_FALSE(Run("walkto goal"));
  EXPECT_EQ(runner_->error(), "walkto: no path from the player to \"goal\"");

  // A player who cannot move never gets there: the game clock runs out.
  runner_->Find("goal")->transform().SetPosition({5, 0, 0});
  // The path still exists and the stick still moves, but nothing acts on it, so the player stays
  // at x = -5, 10 m from the goal.
  runner_->Find("player")->GetComponent<StickWalker>()->SetEnabled(false);
  const float start = Time::time();
  EXPECT_FALSE(Run("walkto goal"));
  // rfind from position 0 tests for a prefix, so the message may go on with further detail.
  EXPECT_EQ(runner_->error().rfind("walkto: \"goal\" not reached in 60 s; stopped 10.0 m away", 0), 0u)
      << runner_->error();
  EXPECT_NEAR(Time::time() - start, 60.0f, 0.1f);
  // Giving up must centre the stick just as arriving does.
  EXPECT_EQ(runner_->engine().input().KeyAxis(), Vec2(0.0f));
  EXPECT_FALSE(Run("walkto goal x"));
  EXPECT_EQ(runner_->error(), "walkto: expected OBJECT [METRES]");
}

}  // namespace
