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

// 60 x 40 m at the finest cells: some five tiles across and four deep. A fence crosses most of it at z = 0 with
// a 1.4 m gate off-centre, so the way between the far corners goes through tile seams on both sides of it.
std::vector<Box> SeveralTilesWide() {
  return {{{0, -0.1f, 0}, {60, 0.2f, 40}, true},
          {{-13.3f, 1.1f, 0}, {33.4f, 2.2f, 0.1f}, false},  // fence west of the gate at x 3.4..4.8
          {{17.4f, 1.1f, 0}, {25.2f, 2.2f, 0.1f}, false}};  // and east of it
}

TEST(NavMesh, PathsCrossTileSeamsStraight) {
  NavMesh mesh;
  const auto level = SeveralTilesWide();
  Baked(mesh, level);
  struct Case {
    const char* name;
    Vec3 from, to;
    float shortest;  // metres, round the fence's ends where it is in the way
  } cases[] = {
      {"along the open half", {-28, 0, 2}, {28, 0, 18}, Across({-28, 0, 2}, {28, 0, 18})},
      {"diagonal through the gate", {-26, 0, -18}, {26, 0, 18},
       Across({-26, 0, -18}, {4.1f, 0, 0}) + Across({4.1f, 0, 0}, {26, 0, 18})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vec3> corners;
    ASSERT_TRUE(mesh.FindPath(c.from, c.to, corners));
    ExpectClearOf(corners, level);
    // Seams add no corners: the open walk is one leg, the gate bends it once on each of its posts at most.
    EXPECT_LE(corners.size(), 4u);
    EXPECT_LT(PathLength(corners), c.shortest * 1.01f);
  }
}

// A chapter-sized yard still bakes at cells fine enough for a house's doors: a wall across it with one 1 m door.
TEST(NavMesh, LargeYardKeepsAOneMetreDoorOpen) {
  const std::vector<Box> yard = {
      {{0, -0.1f, 0}, {90, 0.2f, 90}, true},
      {{-22.2f, 1.25f, 10}, {45.6f, 2.5f, 0.2f}, false},  // wall west of the door at x 0.6..1.6
      {{23.3f, 1.25f, 10}, {43.4f, 2.5f, 0.2f}, false},   // and east of it
  };
  NavMesh mesh;
  std::string error;
  ASSERT_TRUE(mesh.Bake(Build(yard), NavSettings{}, &error)) << error;
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.FindPath({1.1f, 0, 2}, {1.1f, 0, 18}, corners));
  ExpectClearOf(corners, yard);
  EXPECT_LT(PathLength(corners), 16.5f);
}

TEST(NavMesh, SameInputSameMeshAcrossTiles) {
  NavMesh a, b;
  Baked(a, SeveralTilesWide());
  Baked(b, SeveralTilesWide());
  for (Vec3 to : {Vec3(28, 0, 18), Vec3(-28, 0, 18), Vec3(20, 0, -5), Vec3(5, 0, 1)}) {
    std::vector<Vec3> ca, cb;
    ASSERT_TRUE(a.FindPath({-27, 0, -17}, to, ca));
    ASSERT_TRUE(b.FindPath({-27, 0, -17}, to, cb));
    EXPECT_EQ(ca, cb);
    Vec3 pa, pb;
    ASSERT_TRUE(a.ClosestPoint(to + Vec3(0.3f, 0.5f, 0.2f), pa, 1));
    ASSERT_TRUE(b.ClosestPoint(to + Vec3(0.3f, 0.5f, 0.2f), pb, 1));
    EXPECT_EQ(pa, pb);
  }
}

}  // namespace

namespace {

// A 120 m yard (past the bake's cell budget, so its cells grow) split by a fence with a 1.4 m gate, a raised
// platform reached by nothing, and a tree far off the ground, which the grid leaves out.
TEST(NavMesh, LargeYardKeepsItsGateAndItsIslandAtCoarserCells) {
  const std::vector<Box> yard = {
      {{0, -0.1f, 0}, {120, 0.2f, 120}, true},
      {{-30.7f, 1.1f, 0}, {58.6f, 2.2f, 0.1f}, false},  // fence west of the gate at x -1.4..0
      {{29.3f, 1.1f, 0}, {58.6f, 2.2f, 0.1f}, false},   // fence east of it
      {{30, 5.9f, 30}, {7, 0.2f, 9}, true},              // a loft floor nobody walks up to
      {{0, 2, 200}, {1, 4, 1}, false},                   // a tree on a far bank, off the ground
  };
  NavMesh mesh;
  std::string error;
  ASSERT_TRUE(mesh.Bake(Build(yard), NavSettings{}, &error)) << error;
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.FindPath({-20, 0, -20}, {20, 0, 20}, corners));
  ExpectClearOf(corners, yard);
  EXPECT_FALSE(mesh.FindPath({-20, 0, -20}, {30, 6, 30}, corners));
  EXPECT_TRUE(mesh.FindPath({29, 6, 29}, {32, 6, 33}, corners));
}

}  // namespace
