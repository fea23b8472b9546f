#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/nav/NavTestLevels.h"

namespace {

using namespace navtest;
using engine::NavMesh;
using engine::NavSettings;

NavMesh& Baked(NavMesh& mesh, const std::vector<Box>& boxes) {
  std::string error;
  EXPECT_TRUE(mesh.Bake(Build(boxes), NavSettings{}, &error)) << error;
  return mesh;
}

void ExpectClearOf(const std::vector<Vec3>& corners, const std::vector<Box>& boxes) {
  for (size_t i = 1; i < corners.size(); ++i)
    for (const Box& b : boxes)
      if (!b.walkable) {
        EXPECT_FALSE(CrossesFootprint(corners[i - 1], corners[i], b)) << "segment " << i;
      }
}

TEST(NavMesh, PathAroundWallGoesThroughTheGap) {
  NavMesh mesh;
  const auto level = WallWithGap();
  Baked(mesh, level);
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.FindPath({-5, 0, 0}, {5, 0, 0}, corners));
  ASSERT_GE(corners.size(), 3u);
  EXPECT_LT(Across(corners.front(), Vec3(-5, 0, 0)), 0.01f);
  EXPECT_LT(Across(corners.back(), Vec3(5, 0, 0)), 0.01f);
  ExpectClearOf(corners, level);
  bool throughGap = false;
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vec3 a = corners[i - 1], b = corners[i];
    if ((a.x < 0) != (b.x < 0)) {
      const float z = a.z + (b.z - a.z) * (0 - a.x) / (b.x - a.x);
      throughGap = throughGap || (z > kGapMinZ && z < kGapMaxZ);
    }
  }
  EXPECT_TRUE(throughGap);
  // Round the wall end: two legs of about sqrt(5^2 + 5.4^2) each.
  EXPECT_NEAR(PathLength(corners), 14.7f, 0.7f);
}

TEST(NavMesh, ClosedRoomIsUnreachableButWalkableInside) {
  NavMesh mesh;
  Baked(mesh, ClosedRoom());
  struct Case {
    Vec3 from, to;
    bool reachable;
  } cases[] = {
      {{-5, 0, -5}, {5, 0, 5}, false},  // into the room
      {{5, 0, 5}, {-5, 0, -5}, false},  // out of it
      {{4, 0, 4}, {6, 0, 6}, true},     // within it
      {{-5, 0, -5}, {-5, 0, 5}, true},  // outside it
  };
  for (const Case& c : cases) {
    std::vector<Vec3> corners{Vec3(1)};
    EXPECT_EQ(mesh.FindPath(c.from, c.to, corners), c.reachable);
    EXPECT_EQ(corners.empty(), !c.reachable);
  }
}

TEST(NavMesh, SolidsAreNeverWalkableWhateverTheirHeight) {
  // Tall crate, one low enough to step onto, and a mat barely thicker than the floor.
  for (float height : {1.0f, 0.3f, 0.04f}) {
    SCOPED_TRACE(height);
    const Box solid{{0, height / 2, 0}, {3, height, 3}, false};
    NavMesh mesh;
    Baked(mesh, {Floor(), solid});
    std::vector<Vec3> corners;
    ASSERT_TRUE(mesh.FindPath({-5, 0, 0.2f}, {5, 0, -0.2f}, corners));
    ExpectClearOf(corners, {solid});
    Vec3 out;
    EXPECT_FALSE(mesh.ClosestPoint({0, height, 0}, out, 0.8f));
  }
}

TEST(NavMesh, WalkableBoxTopsAreFloorsUnderAnyPlacement) {
  // A low platform; mirrored and rotated placements must still wind its top upwards.
  struct Case {
    const char* name;
    Mat4 world;
  } cases[] = {
      {"plain", Place({{0, 0.15f, 0}, {4, 0.3f, 4}, true})},
      {"mirrored", glm::scale(Place({{0, 0.15f, 0}, {4, 0.3f, 4}, true}), Vec3(-1, 1, 1))},
      {"upside down", glm::rotate(Place({{0, 0.15f, 0}, {4, 0.3f, 4}, true}), glm::radians(180.0f), Vec3(1, 0, 0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavBuildInput in;
    engine::AddBox(in, c.world, true);
    ASSERT_EQ(in.indices.size(), 36u);
    ASSERT_EQ(in.walkable.size(), 12u);
    NavMesh mesh;
    std::string error;
    ASSERT_TRUE(mesh.Bake(in, NavSettings{}, &error)) << error;
    Vec3 out;
    ASSERT_TRUE(mesh.ClosestPoint({0, 0.3f, 0}, out, 0.2f));
    EXPECT_NEAR(out.y, 0.3f, 0.15f);
  }
}

TEST(NavMesh, BadInputFailsWithAReasonAndLeavesTheMeshEmpty) {
  const NavBuildInput floor = Build({Floor()});
  auto with = [&](auto change) {
    NavBuildInput in = floor;
    change(in);
    return in;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    NavBuildInput input;
    NavSettings settings;
  } cases[] = {
      {"empty", {}, {}},
      {"ragged indices", with([](NavBuildInput& in) { in.indices.pop_back(); }), {}},
      {"index out of range", with([](NavBuildInput& in) { in.indices[4] = 999; }), {}},
      {"negative index", with([](NavBuildInput& in) { in.indices[0] = -1; }), {}},
      {"walkable count", with([](NavBuildInput& in) { in.walkable.pop_back(); }), {}},
      {"not finite", with([&](NavBuildInput& in) { in.vertices[2].y = nan; }), {}},
      {"all solid", Build({{{0, -0.1f, 0}, {20, 0.2f, 20}, false}}), {}},
      {"floor faces down", {{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 1, 2, 0, 2, 3}, {1, 1}}, {}},
      {"floor smaller than the agent", Build({{{0, -0.1f, 0}, {0.5f, 0.2f, 0.5f}, true}}), {}},
      {"grid past the cell bound", Build({{{0, -0.1f, 0}, {1e6f, 0.2f, 1e6f}, true}}), {}},
      {"zero cell size", floor, NavSettings{.cellSize = 0}},
      {"slope of 90", floor, NavSettings{.agentMaxSlope = 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMesh mesh;
    Baked(mesh, {Floor()});
    std::string error;
    EXPECT_FALSE(mesh.Bake(c.input, c.settings, &error));
    EXPECT_NE(error, "");
    EXPECT_TRUE(mesh.Empty());
    std::vector<Vec3> corners;
    Vec3 out;
    EXPECT_FALSE(mesh.FindPath({-5, 0, 0}, {5, 0, 0}, corners));
    EXPECT_FALSE(mesh.ClosestPoint({0, 0, 0}, out, 1));
  }
}

TEST(NavMesh, ClosestPointHonoursTheSearchRadius) {
  NavMesh mesh;
  Baked(mesh, {Floor()});
  Vec3 out;
  ASSERT_TRUE(mesh.ClosestPoint({3, 0.5f, 3}, out, 1));
  EXPECT_LT(Across(out, Vec3(3, 0, 3)), 0.01f);
  EXPECT_NEAR(out.y, 0, 0.15f);
  EXPECT_FALSE(mesh.ClosestPoint({3, 5, 3}, out, 1));    // high above the floor
  EXPECT_FALSE(mesh.ClosestPoint({12, 0, 0}, out, 1));   // beyond its edge
  EXPECT_TRUE(mesh.ClosestPoint({12, 0, 0}, out, 3));
  EXPECT_LE(out.x, 10);
}

TEST(NavMesh, SameInputSamePaths) {
  NavMesh a, b;
  Baked(a, WallWithGap());
  Baked(b, WallWithGap());
  for (Vec3 to : {Vec3(5, 0, 0), Vec3(8, 0, -9), Vec3(-9, 0, 9)}) {
    std::vector<Vec3> ca, cb;
    ASSERT_TRUE(a.FindPath({-6, 0, -3}, to, ca));
    ASSERT_TRUE(b.FindPath({-6, 0, -3}, to, cb));
    EXPECT_EQ(ca, cb);
  }
}

}  // namespace
