#include <cmath>
#include <string>
#include <vector>

#include "EscapeHelpers.h"
#include "TestEngine.h"
#include "WorldRecorder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/VariblesGlobal.h"
#include "game/ui/MenuFixture.h"

namespace {

// The far end of chapter two in small: the player on the near deck of a bridge whose middle is
// missing, with the hand and the HUD as the chapter has them. Forward (+z) leads over the gap
// (z 3 to 6) to the far deck and its end volume; the boat lies beside the near deck.
class RiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t_.Build(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"prefab": "UI/HUD"}]},
      {"name": "NearDeck", "position": [0, -0.5, -2], "components": [{"type": "BoxCollider", "size": [4, 1, 10]}]},
      {"name": "FarDeck", "position": [0, -0.5, 10], "components": [{"type": "BoxCollider", "size": [4, 1, 8]}]},
      {"name": "RiverBed", "position": [0, -4, 4.5], "components": [{"type": "BoxCollider", "size": [4, 1, 3]}]},
      {"name": "set_wood", "active": false, "position": [0, -0.05, 4.5], "components": [{"type": "BoxCollider", "size": [1.2, 0.1, 3.4]}]},
      {"name": "BridgeFall", "position": [0, -1.5, 4.5], "components": [{"type": "game2MostDeathTtrigger"},
        {"type": "MeshRenderer"}, {"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 3]}]},
      {"name": "BridgeEnd", "position": [0, 1, 12], "components": [{"type": "Game2FinishMost"},
        {"type": "MeshRenderer"}, {"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 1]}]},
      {"name": "Canoe", "position": [2, 0.5, 0], "components": [{"type": "canoe"}, {"type": "BoxCollider", "size": [1, 0.5, 3]}]},
      {"name": "SpawnPoint", "position": [0, 0.905, -5]},
      {"prefab": "player/FPSController", "position": [0, 0.905, 0]},
      {"name": "gm_wood", "position": [1, 0.05, -1]},
      {"name": "Hunter", "tag": "Bot", "position": [-1, 1, -3], "components": [{"type": "BoxCollider"}]},
      {"name": "Crate", "position": [1, 1, -3], "components": [{"type": "BoxCollider"}]},
      {"name": "Hand", "components": [{"type": "MeHuman"}]}
    ]})");
    player_ = t_.Find("FPSController");
    t_.Seconds(0.5f);  // started, and standing on the deck
  }
  void TearDown() override { t_.engine().input().SetKeyAxis({0, 0}); }

  engine::GameObject* Any(const std::string& name) { return t_.engine().activeScene().FindAny(name); }
  bool Shown(const std::string& name) {
    engine::GameObject* o = Any(name);
    return o && o->activeInHierarchy();
  }
  std::string Scene() { return t_.engine().activeScene().name(); }
  // What the physics step hands a volume when one of these colliders walks in.
  void Enter(const std::string& volume, const std::string& who) {
    engine::Collider* c = t_.Find(who)->GetComponent<engine::Collider>();
    t_.engine().SendToComponents(*t_.Find(volume), [c](engine::Component& comp) { comp.OnTriggerEnter(*c); });
  }
  // Walks forward until the ending loads or the time is up; true if it loaded.
  bool WalkToTheEnding(float seconds) {
    t_.engine().input().SetKeyAxis({0, 1});
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      t_.Frames(1);
      if (Scene() == "final2") return true;
    }
    return false;
  }
  // The escape's own resources, in the order made (the walk makes footsteps besides).
  std::vector<std::string> EscapeMade() {
    std::vector<std::string> out;
    for (const auto& m : rec_.made)
      if (m.path == "UI/PanelLoad" || m.path == "Sound/SoundComplete") out.push_back(m.path);
    return out;
  }

  testing_support::TestEngine t_;
  WorldRecorder rec_{t_.engine()};
  engine::GameObject* player_ = nullptr;
};

TEST_F(RiverTest, BothVolumesAreInvisibleTriggersThatOnlyThePlayerSetsOff) {
  for (const char* volume : {"BridgeFall", "BridgeEnd"}) {
    SCOPED_TRACE(volume);
    EXPECT_FALSE(t_.Find(volume)->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(t_.Find(volume)->GetComponent<engine::Collider>()->enabled());
    const engine::Vec3 before = player_->transform().position();
    for (const char* other : {"Hunter", "Crate", "PlayerHead"}) {
      SCOPED_TRACE(other);
      Enter(volume, other);
      t_.Frames(2);
      EXPECT_NE(Scene(), "final2");
      EXPECT_EQ(t_.Find("PanelLoad"), nullptr);
      EXPECT_EQ(VariblesGlobal::Achievement2, 0);
      EXPECT_EQ(VariblesGlobal::Level, 0);
      EXPECT_NEAR(glm::length(player_->transform().position() - before), 0.0f, 1e-3f);
    }
  }
  EXPECT_EQ(SaveText(t_.engine()), "") << "nothing was saved";
}

TEST_F(RiverTest, SteppingIntoTheGapPutsThePlayerBackAtTheSpawnPointEveryTimeWithTheBoardInHand) {
  VariblesGlobal::SelectObject = "Wood";
  t_.Frames(2);
  ASSERT_TRUE(Shown("FPS_wood"));
  ASSERT_FALSE(Shown("gm_wood"));
  rec_.Clear();
  t_.engine().input().SetKeyAxis({0, 1});
  int returns = 0;
  engine::Vec3 last = player_->transform().position();
  for (int i = 0; i < 8 * 60 && returns < 3; ++i) {
    t_.Frames(1);
    const engine::Vec3 now = player_->transform().position();
    if (now.z < last.z - 3.0f) {
      ++returns;
      SCOPED_TRACE(returns);
      EXPECT_NEAR(now.x, 0.0f, 0.01f);
      EXPECT_NEAR(now.y, 0.905f, 0.1f);
      EXPECT_NEAR(now.z, -5.0f, 0.1f);
      EXPECT_GT(last.y, -2.5f) << "caught in the gap, not at the bottom of the river";
    }
    last = now;
  }
  EXPECT_EQ(returns, 3);
  // Nothing else happens: the board is still in the hand, nothing dropped, no death, no escape.
  EXPECT_EQ(VariblesGlobal::SelectObject, "Wood");
  EXPECT_TRUE(Shown("FPS_wood"));
  EXPECT_FALSE(Shown("gm_wood"));
  EXPECT_EQ(rec_.Count("Sound/SoundPut"), 0);
  EXPECT_EQ(VariblesGlobal::Death, 0);
  EXPECT_NE(Scene(), "final2");
}

TEST_F(RiverTest, WithoutASpawnPointTheGapSaysSoAndLeavesThePlayer) {
  t_.engine().DestroyImmediate(t_.Find("SpawnPoint"));
  engine::log::ClearKept();
  const engine::Vec3 before = player_->transform().position();
  Enter("BridgeFall", "FPSController");
  ASSERT_EQ(engine::log::Kept().size(), 1u);
  EXPECT_NE(engine::log::Kept()[0].find("SpawnPoint"), std::string::npos);
  EXPECT_NEAR(glm::length(player_->transform().position() - before), 0.0f, 1e-4f);
}

TEST_F(RiverTest, TheLoadingPanelGoesOnTheCanvasBeforeTheEndingLoads) {
  for (int route = 0; route < 2; ++route) {
    SCOPED_TRACE(route == 0 ? "boat" : "bridge");
    if (route == 0) {
      VariblesGlobal::SelectObject = "canoePaddle";
      t_.engine().SendToComponents(*t_.Find("Canoe"), [](engine::Component& c) { c.OnPointerDown(); });
      t_.engine().SendToComponents(*t_.Find("Canoe"), [](engine::Component& c) { c.OnPointerUp(); });
    } else {
      Enter("BridgeEnd", "FPSController");
    }
    engine::GameObject* panel = t_.Find("PanelLoad");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->transform().parent(), nullptr);
    EXPECT_EQ(panel->transform().parent()->gameObject().name, "Canvas");
    EXPECT_NE(Scene(), "final2");
    t_.engine().DestroyImmediate(panel);
  }
}

struct EscapeCase {
  const char* name;
  bool boat;            // else over the bridge
  int levelBefore;
  int finalBefore;      // game2_Final left by an earlier escape of the same run
  int levelAfter;       // raised to at least 2, never lowered
};

const EscapeCase kEscapes[] = {
    {"BoatFromNothing", true, 0, 0, 2},
    {"BoatAfterTheCar", true, 1, 0, 2},
    {"BoatAfterAnEarlierBridge", true, 2, 1, 2},
    {"BoatKeepsAHigherLevel", true, 3, 1, 3},
    {"BridgeFromNothing", false, 0, 0, 2},
    {"BridgeAfterAnEarlierBoat", false, 2, 0, 2},
    {"BridgeKeepsAHigherLevel", false, 3, 0, 3},
};

class RiverEscapeTest : public RiverTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(RiverEscapeTest, TheEscapeIsSavedAndTheChimeCarriesIntoTheEnding) {
  const EscapeCase c = GetParam();
  VariblesGlobal::Level = c.levelBefore;
  VariblesGlobal::game2_Final = c.finalBefore;
  rec_.Clear();
  if (c.boat) {
    // Within reach of the boat with the paddle; the finger comes up inside a frame, as a player's does.
    VariblesGlobal::SelectObject = "canoePaddle";
    engine::GameObject* boat = t_.Find("Canoe");
    t_.engine().SendToComponents(*boat, [](engine::Component& comp) { comp.OnPointerDown(); });
    boat->AddComponent<ReleaseInFrame>();
    t_.Frames(1, 0.1f);
    EXPECT_EQ(Scene(), "final2");
  } else {
    // The board laid over the gap, and a walk across it.
    Any("set_wood")->SetActive(true);
    ASSERT_TRUE(WalkToTheEnding(6.0f));
  }
  EXPECT_EQ(VariblesGlobal::Achievement3, c.boat ? 1 : 0);
  EXPECT_EQ(VariblesGlobal::Achievement2, c.boat ? 0 : 1);
  EXPECT_EQ(VariblesGlobal::Level, c.levelAfter);
  EXPECT_EQ(VariblesGlobal::game2_Final, c.boat ? 0 : 1);
  EXPECT_EQ(SaveText(t_.engine()), "{\"Sensitivity\":0.4,\"Level\":" + std::to_string(c.levelAfter) +
                                       ",\"Achievement1\":0,\"Achievement2\":" + (c.boat ? "0" : "1") +
                                       ",\"Achievement3\":" + (c.boat ? "1" : "0") + ",\"Achievement4\":0}");
  EXPECT_EQ(EscapeMade(), (std::vector<std::string>{"UI/PanelLoad", "Sound/SoundComplete"}));
  // Made in the frame the scene changed, and still heard in the ending.
  t_.Frames(1);
  ASSERT_FALSE(rec_.sounds.empty());
  EXPECT_EQ(rec_.sounds.back().path, "Sound/SoundComplete");
  EXPECT_NE(t_.Find("BackButon"), nullptr) << "the ending screen is up";
}

INSTANTIATE_TEST_SUITE_P(Escapes, RiverEscapeTest, ::testing::ValuesIn(kEscapes),
                         [](const auto& info) { return info.param.name; });

using Final2SceneTest = MenuFixture;

TEST_F(Final2SceneTest, TheEndingScreenLeadsBackToTheMenu) {
  engine::log::ClearKept();
  Open("final2");
  EXPECT_EQ(engine::log::Kept(), std::vector<std::string>{});
  Click("BackButon");
  T().Frames(1);
  EXPECT_EQ(SceneName(), "main");
}

}  // namespace
