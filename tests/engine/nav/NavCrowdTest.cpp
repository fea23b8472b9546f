/*
 * Bakes a level with a gap in its wall for each test and walks NavCrowd agents over it in fixed
 * steps of 1/60 s. A test adds agents, gets integer handles back, sets destinations and then
 * advances time, since agents move during Update. The checks compare motion with paths from the
 * mesh itself and with plain arithmetic on speed and time. Handles that are out of use, places off
 * the mesh and a rebake under a live crowd are covered too.
 */
#include "engine/nav/NavCrowd.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavTestLevels.h"

namespace {

using namespace navtest;
using engine::NavCrowd;
using engine::NavMesh;
using engine::NavSettings;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kRadius = 0.35f, kHeight = 1.8f, kAccel = 20.0f;

class NavCrowdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(mesh.Bake(Build(WallWithGap()), NavSettings{}, &error)) << error;
  }
  void Run(NavCrowd& crowd, float seconds) {
    // Adding 0.5 rounds to the nearest step. The cast alone would drop a step whenever the
    // division lands just below a whole number. Half a second is 30 steps.
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) crowd.Update(kDt);
  }
  NavMesh mesh;
};

TEST_F(NavCrowdTest, AgentArrivesInTheTimeItsSpeedAllows) {
  const Vec3 from(-5, 0, 0), to(5, 0, 0);
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.FindPath(from, to, corners));
  // The expected time comes from the planned path round the wall, not from the 10 m straight line.
  const float length = PathLength(corners);
  for (float speed : {2.0f, 5.0f}) {
    SCOPED_TRACE(speed);
    NavCrowd crowd(mesh);
    const int agent = crowd.AddAgent(from, kRadius, kHeight, speed, kAccel);
    ASSERT_GE(agent, 0);
    ASSERT_TRUE(crowd.SetDestination(agent, to));
    float t = 0, fastest = 0;
    Vec3 last = crowd.Position(agent);
    // The time limit ends the loop if the agent never arrives. The bounds on t below then fail.
    while (t < 30 && Across(last, to) > 0.15f) {
      crowd.Update(kDt);
      t += kDt;
      fastest = std::max(fastest, glm::length(crowd.Velocity(agent)));
      for (const Box& b : WallWithGap())
        if (!b.walkable) {
          // Tests the stretch between two positions, not just the end point, so a step that jumps
          // across the wall is caught.
          ASSERT_FALSE(CrossesFootprint(last, crowd.Position(agent), b)) << "through the wall at " << t;
        }
      last = crowd.Position(agent);
    }
    const float expected = length / speed;
    EXPECT_GT(t, expected * 0.9f);
    // The extra second leaves room for speeding up, which takes 5 / 20 = 0.25 s at the higher
    // speed, and for slowing near the goal.
    EXPECT_LT(t, expected + 1.0f);
    EXPECT_LE(fastest, speed * 1.01f);
    EXPECT_TRUE(crowd.HasPath(agent));
    EXPECT_LT(crowd.RemainingDistance(agent), 0.2f);
  }
}

TEST_F(NavCrowdTest, RemainingDistanceFollowsThePathNotTheStraightLine) {
  NavCrowd crowd(mesh);
  const int agent = crowd.AddAgent({-5, 0, 0}, kRadius, kHeight, 3, kAccel);
  EXPECT_FALSE(crowd.HasPath(agent));
  EXPECT_EQ(crowd.RemainingDistance(agent), 0);
  ASSERT_TRUE(crowd.SetDestination(agent, {5, 0, 0}));
  EXPECT_TRUE(crowd.HasPath(agent));
  EXPECT_GT(crowd.RemainingDistance(agent), 9.5f);  // not planned yet: never reads as arrived
  // One update is enough for the path to be planned. From here the distance is measured along its
  // corners.
  crowd.Update(kDt);
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.FindPath({-5, 0, 0}, {5, 0, 0}, corners));
  EXPECT_NEAR(crowd.RemainingDistance(agent), PathLength(corners), 0.5f);
}

TEST_F(NavCrowdTest, WarpMovesAtOnceAndKeepsTheHandle) {
  NavCrowd crowd(mesh);
  const int agent = crowd.AddAgent({-5, 0, 0}, kRadius, kHeight, 3, kAccel);
  const int other = crowd.AddAgent({-5, 0, -5}, kRadius, kHeight, 3, kAccel);
  ASSERT_TRUE(crowd.SetDestination(agent, {5, 0, 0}));
  Run(crowd, 1);
  ASSERT_TRUE(crowd.Warp(agent, {7, 0, -7}));
  EXPECT_LT(Across(crowd.Position(agent), Vec3(7, 0, -7)), 0.05f);
  EXPECT_FALSE(crowd.HasPath(agent));
  EXPECT_LT(Across(crowd.Position(other), Vec3(-5, 0, -5)), 0.05f);
  // Time passes again to show that the old destination is gone and the agent doesn't set off back
  // towards it.
  Run(crowd, 0.5f);
  EXPECT_LT(Across(crowd.Position(agent), Vec3(7, 0, -7)), 0.05f);
  // Keeps its speed: it still crosses 4 m in about 4 / 3 s.
  ASSERT_TRUE(crowd.SetDestination(agent, {7, 0, -3}));
  Run(crowd, 4.0f / 3 + 0.6f);
  EXPECT_LT(Across(crowd.Position(agent), Vec3(7, 0, -3)), 0.2f);

  EXPECT_FALSE(crowd.Warp(agent, {100, 0, 100}));  // off the mesh: stays put
  EXPECT_LT(Across(crowd.Position(agent), Vec3(7, 0, -3)), 0.2f);
}

TEST_F(NavCrowdTest, ResetPathStopsOnTheSpot) {
  NavCrowd crowd(mesh);
  const int agent = crowd.AddAgent({-5, 0, -5}, kRadius, kHeight, 4, kAccel);
  ASSERT_TRUE(crowd.SetDestination(agent, {-5, 0, 5}));
  Run(crowd, 1);
  // At 20 m/s² the agent reaches 4 m/s in 0.2 s, and the 10 m walk takes at least 2.5 s, so after
  // 1 s it is in full stride.
  ASSERT_GT(glm::length(crowd.Velocity(agent)), 3.5f);
  crowd.ResetPath(agent);
  const Vec3 stopped = crowd.Position(agent);
  EXPECT_EQ(glm::length(crowd.Velocity(agent)), 0);
  EXPECT_FALSE(crowd.HasPath(agent));
  EXPECT_EQ(crowd.RemainingDistance(agent), 0);
  // Without this run the test would miss an agent that has zero velocity now but moves off again
  // on the next update.
  Run(crowd, 1);
  EXPECT_LT(Across(crowd.Position(agent), stopped), 1e-3f);
}

TEST_F(NavCrowdTest, SetSpeedChangesPaceAndZeroHolds) {
  NavCrowd crowd(mesh);
  const int agent = crowd.AddAgent({-5, 0, -5}, kRadius, kHeight, 4, kAccel);
  ASSERT_TRUE(crowd.SetDestination(agent, {-5, 0, 5}));
  // The speed is changed after the destination was set, so it must act on a walk already ordered.
  crowd.SetSpeed(agent, 1);
  Run(crowd, 1);
  EXPECT_NEAR(glm::length(crowd.Velocity(agent)), 1, 0.05f);
  crowd.SetSpeed(agent, 0);
  // Gives the agent time to brake before its place is noted. The next second must then show no
  // movement.
  Run(crowd, 0.5f);
  const Vec3 held = crowd.Position(agent);
  Run(crowd, 1);
  EXPECT_LT(Across(crowd.Position(agent), held), 1e-3f);
}

TEST_F(NavCrowdTest, MissingAgentsAndBadPlacesAreRefused) {
  NavCrowd crowd(mesh);
  EXPECT_EQ(crowd.AddAgent({100, 0, 100}, kRadius, kHeight, 3, kAccel), -1);
  const int agent = crowd.AddAgent({-5, 0, 0}, kRadius, kHeight, 3, kAccel);
  ASSERT_GE(agent, 0);
  // A refused destination leaves the agent in the crowd. It is removed separately below.
  EXPECT_FALSE(crowd.SetDestination(agent, {100, 0, 100}));
  crowd.RemoveAgent(agent);
  const int next = crowd.AddAgent({-5, 0, 0}, kRadius, kHeight, 3, kAccel);
  EXPECT_NE(next, agent);  // a stale handle must not reach the new agent
  engine::log::ClearKept();
  crowd.SetDestination(agent, {5, 0, 0});
  ASSERT_EQ(engine::log::Kept().size(), 1u);
  // The message names handle 0, so the refused AddAgent above did not use up a number.
  EXPECT_NE(engine::log::Kept()[0].find("no agent 0"), std::string::npos) << engine::log::Kept()[0];
  // Covers a removed agent, the -1 that a failed AddAgent returns, and a number never given out.
  // Queries answer false or the origin, and the other calls must leave the living agent alone.
  for (int stale : {agent, -1, 999}) {
    EXPECT_FALSE(crowd.SetDestination(stale, {5, 0, 0}));
    EXPECT_FALSE(crowd.Warp(stale, {5, 0, 0}));
    EXPECT_FALSE(crowd.HasPath(stale));
    EXPECT_EQ(crowd.Position(stale), Vec3(0));
    crowd.SetSpeed(stale, 1);
    crowd.ResetPath(stale);
    crowd.RemoveAgent(stale);
  }
  EXPECT_LT(Across(crowd.Position(next), Vec3(-5, 0, 0)), 0.05f);

  // A mesh that was never baked takes no agents, but updating a crowd on it must still work.
  NavMesh empty;
  NavCrowd none(empty);
  EXPECT_EQ(none.AddAgent({0, 0, 0}, kRadius, kHeight, 3, kAccel), -1);
  none.Update(kDt);
}

TEST_F(NavCrowdTest, CrowdOutlivesARebakeOfItsMesh) {
  NavCrowd crowd(mesh);
  const int agent = crowd.AddAgent({-5, 0, -5}, kRadius, kHeight, 3, kAccel);
  ASSERT_TRUE(crowd.SetDestination(agent, {-5, 0, 5}));
  std::string error;
  // Replaces the mesh while the agent is walking on it. The crowd has to carry on with the new
  // one.
  ASSERT_TRUE(mesh.Bake(Build(ClosedRoom()), NavSettings{}, &error)) << error;
  Run(crowd, 1);
  // From z = -5 at 3 m/s the agent covers up to 3 m in a second, so passing -3.5 shows it kept
  // walking after the rebake.
  EXPECT_GT(crowd.Position(agent).z, -3.5f);
}

TEST_F(NavCrowdTest, SameInputsSameMotion) {
  // Two agents walking at each other exercise avoidance, the part most likely to drift.
  auto play = [&] {
    // Each run builds its own crowd, so nothing carries over from the first run to the second.
    NavCrowd crowd(mesh);
    const int a = crowd.AddAgent({-8, 0, -5}, kRadius, kHeight, 3, kAccel);
    const int b = crowd.AddAgent({-2, 0, -5}, kRadius, kHeight, 3, kAccel);
    // Each agent heads for the other's starting point, so they meet head-on halfway.
    crowd.SetDestination(a, {-2, 0, -5});
    crowd.SetDestination(b, {-8, 0, -5});
    Run(crowd, 3);
    return std::vector<Vec3>{crowd.Position(a), crowd.Position(b)};
  };
  const auto first = play();
  // Compared exactly, without a tolerance: equal inputs must give identical positions.
  EXPECT_EQ(first, play());
  // The agents' centres must end at least 2 x 0.35 x 0.9 = 0.63 m apart, which allows a tenth of
  // overlap.
  EXPECT_GT(glm::distance(first[0], first[1]), 2 * kRadius * 0.9f);
}

}  // namespace
