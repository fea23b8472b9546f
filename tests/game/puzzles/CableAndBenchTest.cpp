// The red cable in "game", "game2" and any other scene, and the workbench with fewer than two parts and two.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PuzzleFixture.h"
#include "SceneAssets.h"
#include "game/puzzles/DoorBase.h"

namespace {

namespace fs = std::filesystem;
using Sounds = std::vector<std::string>;

// The cable reads the name of the scene it starts in, so each case is a real scene load: a scratch assets
// folder with the same small scene under three names, and the game's own resources.
constexpr const char* kCableScene = R"({"objects":[
  {"name":"FPSController"},
  {"name":"Canvas","components":[{"type":"Canvas"}]},
  {"name":"RedCabel","position":[2,1,0],"components":[{"type":"BoxCollider","size":[0.05,0.5,0.05]},{"type":"RedCabel"}]},
  {"name":"CodeDoorGreen","position":[3,1,0],"children":[{"name":"GreenLight"}]},
  {"name":"DoorOut","position":[1,0,1],"components":[{"type":"BoxCollider"},{"type":"DoorGame2","Angle":90}]}
]})";

// The process id keeps test processes running side by side from writing to, or deleting, each
// other's folder.
fs::path CableDir() { return fs::temp_directory_path() / ("tarnwick-cable-" + std::to_string(::getpid())); }

// Called from the initializer of t_, so the scenes are on disk before the engine that loads them
// is built.
engine::EngineConfig CableAssets() {
  const fs::path dir = CableDir();
  testing_support::WriteSceneAssets(dir, {{"game", kCableScene}, {"game2", kCableScene}, {"yard", kCableScene}});
  engine::EngineConfig c;
  c.assetsDir = dir.string();
  return c;
}

class CableTest : public ::testing::Test {
 protected:
  // Runs once after the last cable test. The error_code form reports a failed removal there
  // instead of throwing.
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(CableDir(), ec);  // the link goes, the game's resources stay
  }
  void SetUp() override { t_.engine().AddListener(&created_); }
  // created_ is declared after t_ and so destroyed before it; unhooking it here keeps the engine
  // from holding a listener that is gone.
  void TearDown() override { t_.engine().RemoveListener(&created_); }
  // Clearing comes after the first frame, so whatever loading and starting the scene created is
  // not counted as the work of a tap.
  void Start(const std::string& scene) {
    ASSERT_TRUE(t_.Load(scene));
    t_.Frames(1, 0.5f);
    created_.Clear();
  }
  // Calls the handlers directly with a 0.1 s hold, with no ray cast at the object. The last frame
  // lets a destroyed object leave the scene before a test looks for it.
  void Tap(engine::GameObject* o) {
    t_.engine().SendToComponents(*o, [](engine::Component& c) { c.OnPointerDown(); });
    t_.Frames(1, 0.1f);
    t_.engine().SendToComponents(*o, [](engine::Component& c) { c.OnPointerUp(); });
    t_.Frames(1);
  }
  // A missing object and a hidden one both give false.
  bool Shown(const char* name) {
    engine::GameObject* o = t_.engine().activeScene().FindAny(name);
    return o && o->activeInHierarchy();
  }

  testing_support::TestEngine t_{CableAssets()};
  CreatedLog created_;
};

TEST_F(CableTest, TheCutDoesWhatItsSceneNeedsAndTheCableIsGone) {
  struct Case {
    const char* scene;
    int camera01;
    int openDoor;
    bool greenBefore;
    Sounds sounds;
  };
  // The scene text is the same for all three, so every difference between the rows comes from the
  // scene name. "game" raises the camera flag, "game2" powers the door and plays a sound, and
  // "yard" does neither.
  const Case cases[] = {
      {"game", 1, 0, true, {}},
      {"game2", 0, 1, false, {"sound/SoundElectricalReset"}},
      {"yard", 0, 0, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Globals survive a scene load, so a flag set by the previous row would otherwise show up in
    // this one.
    VariblesGlobal::Camera01 = 0;
    VariblesGlobal::game2_OpenDoor = 0;
    Start(c.scene);
    // The light starts hidden only in "game2", where the cut has to bring it on; in the other two
    // it is lit before and after.
    EXPECT_EQ(Shown("GreenLight"), c.greenBefore);
    VariblesGlobal::SelectObject = "Kusachki";
    Tap(t_.Find("RedCabel"));
    EXPECT_EQ(t_.Find("RedCabel"), nullptr);
    EXPECT_EQ(VariblesGlobal::Camera01, c.camera01);
    EXPECT_EQ(VariblesGlobal::game2_OpenDoor, c.openDoor);
    EXPECT_TRUE(Shown("GreenLight"));
    EXPECT_EQ(created_.Sounds(), c.sounds);
    EXPECT_EQ(VariblesGlobal::SelectObject, "Kusachki");  // the cutters stay in the hand
  }
}

TEST_F(CableTest, WithoutTheCuttersOrFromAfarNothingHappens) {
  Start("game");
  engine::GameObject* cable = t_.Find("RedCabel");
  // The first tap is in reach, at sqrt(2² + 1²), about 2.24 m, with the wrong tool. The second has
  // the right tool but is 1 cm past 3 m, so each refusal has a single cause.
  VariblesGlobal::SelectObject = "Knife";
  Tap(cable);
  VariblesGlobal::SelectObject = "Kusachki";
  t_.Find("FPSController")->transform().SetPosition({-1.01f, 1, 0});  // 3.01 m
  Tap(cable);
  EXPECT_EQ(t_.Find("RedCabel"), cable);
  EXPECT_EQ(VariblesGlobal::Camera01, 0);
  EXPECT_EQ(t_.Find("infobox"), nullptr);
}

TEST_F(CableTest, CuttingTheCableOfTheSecondChapterLetsItsDoorsOpen) {
  Start("game2");
  // The same door is tapped on both sides of the cut. Cutting sets game2_OpenDoor, the flag a
  // DoorGame2 needs before it opens.
  engine::GameObject* door = t_.Find("DoorOut");
  Tap(door);
  EXPECT_FALSE(door->GetComponent<DoorBase>()->Open);
  VariblesGlobal::SelectObject = "Kusachki";
  Tap(t_.Find("RedCabel"));
  Tap(door);
  EXPECT_TRUE(door->GetComponent<DoorBase>()->Open);
}

class BenchTest : public PuzzleFixture {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    t_.Build(R"({"objects":[
      {"name":"gm_Pistol","position":[1.2,0.9,0.5],"components":[{"type":"Pistol"}]},
      {"name":"Workbench","position":[1,0.5,0.5],"components":[{"type":"BoxCollider"},{"type":"warbench"}]}
    ]})");
    // The bench hides the gun when it starts, so this frame has to run before the gun's position
    // means anything.
    t_.Frames(1);
    created_.Clear();
    bench_ = t_.Find("Workbench");
    gun_ = t_.Find("gm_Pistol");
  }
  engine::GameObject* bench_ = nullptr;
  engine::GameObject* gun_ = nullptr;
};

TEST_F(BenchTest, TheGunWaitsOutOfSightUntilBothPartsAreFound) {
  // The gun is sunk by 100 m from where the scene placed it: 0.9 - 100 = -99.1. It stays active,
  // and x and z are kept.
  EXPECT_EQ(gun_->transform().position(), engine::Vec3(1.2f, -99.1f, 0.5f));
  for (int parts : {0, 1}) {
    SCOPED_TRACE(parts);
    VariblesGlobal::PartPistol = parts;
    Tap(bench_);
    EXPECT_EQ(TakeMessage(), "two parts");
    EXPECT_LT(gun_->transform().position().y, -99.0f);
    EXPECT_TRUE(created_.Sounds().empty());
  }
  VariblesGlobal::PartPistol = 2;
  Tap(bench_);
  EXPECT_EQ(gun_->transform().position(), engine::Vec3(1.2f, 0.9f, 0.5f));
  EXPECT_EQ(created_.Sounds(), Sounds{"Sound/metalhit"});
  // The parts are counted but not spent, so a later tap still finds two of them and must not bring
  // the gun back.
  EXPECT_EQ(VariblesGlobal::PartPistol, 2);
  EXPECT_EQ(TakeMessage(), "");

  // Taken from the bench and the bench tapped again: nothing more.
  Tap(gun_);
  EXPECT_EQ(VariblesGlobal::SelectObject, "Pistol");
  // Closed first, so that the last check can only see a message from the bench.
  CloseMessage();
  Tap(bench_);
  // The list was not cleared after the first assembly, so a single entry means neither the pick-up
  // nor the second tap played anything.
  EXPECT_EQ(created_.Sounds(), Sounds{"Sound/metalhit"});
  EXPECT_FALSE(gun_->activeSelf());
  EXPECT_EQ(TakeMessage(), "");
}

TEST_F(BenchTest, ABenchWithNoGunInTheSceneSaysSoOnceAndDoesNothing) {
  // The bench from SetUp started while the gun was there. A second one, started after the gun is
  // gone, is what logs the single line naming it.
  t_.engine().DestroyImmediate(gun_);
  engine::log::ClearKept();
  engine::GameObject* bare = t_.Build(R"({"name":"Bare","position":[1,0,0],"components":[{"type":"warbench"}]})");
  t_.Frames(1);
  ASSERT_EQ(engine::log::Kept().size(), 1u);
  EXPECT_NE(engine::log::Kept()[0].find("gm_Pistol"), std::string::npos);
  // With both parts found, the missing gun is the only thing left to stop the tap.
  VariblesGlobal::PartPistol = 2;
  Tap(bare);
  EXPECT_TRUE(created_.Sounds().empty());
}

}  // namespace
