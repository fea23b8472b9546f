// Agents as components: baked from the scene's marked boxes, walking their objects around what is in the way.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavRuntime.h"

using namespace engine;

namespace {

// A 20 x 20 m floor (top at y = 0) and a wall along x = 0 with a gap at z = 5..7.
constexpr const char* kLevel = R"({"objects":[
  {"name":"floor","position":[0,-0.1,0],"components":[{"type":"BoxCollider","size":[20,0.2,20],"nav":"walkable"}]},
  {"name":"wallA","position":[0,1.25,-2.5],"components":[{"type":"BoxCollider","size":[0.4,2.5,15],"nav":"obstacle"}]},
  {"name":"wallB","position":[0,1.25,8.5],"components":[{"type":"BoxCollider","size":[0.4,2.5,3],"nav":"obstacle"}]}]})";

class NavMeshAgentTest : public ::testing::Test {
 protected:
  void Bake() { t.engine().nav()->OnSceneLoaded(t.engine().activeScene()); }
  GameObject* Walker(Vec3 at) {
    GameObject* o = t.Build(R"({"name":"walker","components":[{"type":"NavMeshAgent","speed":3,"acceleration":20}]})");
    o->transform().SetPosition(at);
    return o;
  }
  int LogLinesWith(const std::string& text) {
    int n = 0;
    for (const auto& l : log::Kept()) n += l.find(text) != std::string::npos;
    return n;
  }
  testing_support::TestEngine t;
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationThroughTheGapAndFacesWhereItGoes) {
  t.Build(kLevel);
  Bake();
  GameObject* o = Walker({-5, 0, 0});
  auto* agent = o->GetComponent<NavMeshAgent>();
  t.Frames(1);
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  EXPECT_TRUE(agent->hasPath());
  bool crossedInGap = true;
  float lastX = -5;
  for (int i = 0; i < 60 * 12; ++i) {
    t.Frames(1);
    const Vec3 p = o->transform().position();
    if ((lastX < 0) != (p.x < 0)) crossedInGap = crossedInGap && p.z > 5 && p.z < 7;
    lastX = p.x;
  }
  const Vec3 p = o->transform().position();
  EXPECT_NEAR(p.x, 5.0f, 0.3f);
  EXPECT_NEAR(p.z, 0.0f, 0.3f);
  EXPECT_TRUE(crossedInGap);
  EXPECT_LT(agent->remainingDistance(), 0.3f);

  // Facing: walking on towards -z turns the object round to look along -z.
  ASSERT_TRUE(agent->SetDestination({5, 0, -6}));
  t.Seconds(1.0f);
  EXPECT_LT(o->transform().forward().z, -0.9f);
}

TEST_F(NavMeshAgentTest, StoppedAgentHoldsStillUntilCleared) {
  t.Build(kLevel);
  Bake();
  GameObject* o = Walker({-5, 0, 0});
  auto* agent = o->GetComponent<NavMeshAgent>();
  ASSERT_TRUE(agent->SetDestination({-5, 0, -8}));
  t.Seconds(0.5f);
  agent->isStopped = true;
  t.Seconds(0.5f);  // brakes
  const Vec3 held = o->transform().position();
  t.Seconds(1.0f);
  EXPECT_LT(glm::distance(o->transform().position(), held), 1e-3f);
  EXPECT_TRUE(agent->hasPath());
  agent->isStopped = false;
  t.Seconds(4.0f);
  EXPECT_NEAR(o->transform().position().z, -8.0f, 0.3f);
}

TEST_F(NavMeshAgentTest, WarpAndAMoveByTheGamePlaceTheAgentThere) {
  t.Build(kLevel);
  Bake();
  GameObject* o = Walker({-5, 0, 0});
  auto* agent = o->GetComponent<NavMeshAgent>();
  t.Frames(1);
  ASSERT_TRUE(agent->Warp({6, 0, 6}));
  EXPECT_NEAR(o->transform().position().x, 6.0f, 1e-3f);
  EXPECT_FALSE(agent->Warp({60, 0, 6}));  // off the mesh: left where it was
  EXPECT_NEAR(o->transform().position().x, 6.0f, 1e-3f);

  // The game moves the object while the agent walks: it carries on from there to the same destination.
  ASSERT_TRUE(agent->SetDestination({6, 0, -6}));
  t.Seconds(0.5f);
  o->transform().SetPosition({8, 0, 0});
  t.Frames(1);
  EXPECT_NEAR(o->transform().position().x, 8.0f, 0.1f);
  t.Seconds(4.0f);
  EXPECT_NEAR(o->transform().position().z, -6.0f, 0.3f);
  EXPECT_NEAR(o->transform().position().x, 6.0f, 0.3f);
}

TEST_F(NavMeshAgentTest, SceneWithNothingMarkedHasNoNavmeshAndAgentsStand) {
  t.Build(R"({"name":"floor","position":[0,-0.1,0],"components":[{"type":"BoxCollider","size":[20,0.2,20]}]})");
  Bake();
  GameObject* o = Walker({1, 0, 1});
  auto* agent = o->GetComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
  t.Seconds(1.0f);
  EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
  EXPECT_EQ(o->transform().position(), Vec3(1, 0, 1));
  EXPECT_EQ(LogLinesWith("has no navmesh"), 1);
  std::vector<Vec3> corners;
  EXPECT_FALSE(FindNavPath({1, 0, 1}, {5, 0, 5}, corners));
}

TEST_F(NavMeshAgentTest, FindNavPathGoesRoundTheWall) {
  t.Build(kLevel);
  Bake();
  std::vector<Vec3> corners;
  ASSERT_TRUE(FindNavPath({-5, 0.9f, 0}, {5, 0.9f, 0}, corners));  // from a standing player's centre height
  ASSERT_GE(corners.size(), 3u);
  EXPECT_NEAR(corners.back().x, 5.0f, 0.1f);
  bool viaGap = false;
  for (const Vec3& c : corners) viaGap = viaGap || (std::abs(c.x) < 1.0f && c.z > 4.5f && c.z < 7.5f);
  EXPECT_TRUE(viaGap);
}

TEST_F(NavMeshAgentTest, AgentsOfALoadedSceneJoinTheNewMesh) {
  t.Build(kLevel);
  GameObject* o = Walker({-5, 0, 0});  // enabled before the bake, as a scene file's agents are
  Bake();
  ASSERT_TRUE(o->GetComponent<NavMeshAgent>()->SetDestination({-5, 0, 5}));
  t.Seconds(3.0f);
  EXPECT_NEAR(o->transform().position().z, 5.0f, 0.3f);
  EXPECT_EQ(LogLinesWith("nav:"), 0);
}

}  // namespace

// Chasers set their destination every frame. A target that creeps keeps the plan; one that jumps, or a
// plan that is gone, is planned again.
TEST_F(NavMeshAgentTest, SettingTheDestinationEveryFramePlansOnlyWhenTheTargetMovesAFairWay) {
  t.Build(kLevel);
  Bake();
  GameObject* o = Walker({-5, 0, 0});
  auto* agent = o->GetComponent<NavMeshAgent>();
  t.Frames(1);
  ASSERT_TRUE(agent->SetDestination({-5, 0, -8}));
  const int first = agent->pathRequests();
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(agent->SetDestination({-5.0f + 0.001f * i, 0, -8}));  // 6 cm over a second
    t.Frames(1);
  }
  EXPECT_EQ(agent->pathRequests(), first);
  ASSERT_TRUE(agent->SetDestination({-8, 0, -8}));  // a jump
  EXPECT_EQ(agent->pathRequests(), first + 1);
  agent->ResetPath();
  ASSERT_TRUE(agent->SetDestination({-8, 0, -8}));  // same target, but the plan was dropped
  EXPECT_EQ(agent->pathRequests(), first + 2);
  t.Seconds(3.0f);
  EXPECT_NEAR(o->transform().position().x, -8.0f, 0.3f);
  EXPECT_NEAR(o->transform().position().z, -8.0f, 0.3f);
}
