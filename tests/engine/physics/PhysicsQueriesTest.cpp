/*
 * Checks ray and sphere casts against a PhysicsWorld: what they hit, what they pass through, and
 * the distance, point and normal they return. Most tests share the row of bodies in
 * PhysicsQueryScene, built anew for each test, and the others place shapes of their own. Nothing
 * here steps the world, so queries must see bodies as soon as they are added, enabled or disabled.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"

using namespace physics_test;

namespace {

// Along +X from the origin: a trigger at 2, a box with its near face at 4.5, another at 9.5.
struct PhysicsQueryScene : testing::Test {
  PhysicsWorld world;
  BodyId trigger = AddBox(world, {2, 0, 0}, Vec3(0.5f), Motion::Static, true);
  BodyId near = AddBox(world, {5, 0, 0}, Vec3(0.5f));
  // This body is dynamic, but without a step it stays at x = 10, and the distances below rely on
  // that.
  BodyId far = AddBox(world, {10, 0, 0}, Vec3(0.5f), Motion::Dynamic);
};

}  // namespace

TEST_F(PhysicsQueryScene, RayHitsTheFirstSolidAndSkipsTriggers) {
  // The distance must come out in world units: 4.5 to the near face, not 2.25 lengths of this
  // direction.
  const auto hit = world.Raycast({0, 0, 0}, {2, 0, 0}, 100);  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, near);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
}

TEST_F(PhysicsQueryScene, RaySkipsIgnoredAndDisabledBodiesAndStopsAtItsLength) {
  EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, 100, near)->body, far);
  world.SetEnabled(near, false);
  EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, 100)->body, far);
  world.SetEnabled(near, true);
  EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, 100)->body, near);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 4.4f));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {-1, 0, 0}, 100));
  EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, INFINITY)->body, near);
}

TEST_F(PhysicsQueryScene, RayStartingInsideAColliderPassesOutOfIt) {
  // The ray starts at the centre of the near box, whose own far side at 0.5 must not count. The
  // 4.5 runs from x = 5 to the next box's face at 9.5.
  const auto hit = world.Raycast({5, 0, 0}, {1, 0, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, far);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsQueryScene, BadQueriesReturnNothing) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 100));
  EXPECT_FALSE(world.Raycast({NAN, 0, 0}, {1, 0, 0}, 100));
  EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, -1));
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST_F(PhysicsQueryScene, SphereCastStopsWhereTheSphereTouches) {
  const auto hit = world.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, near);
  // The distance is how far the sphere's centre travels, 4.5 - 0.5 = 4.0, while the point lies on
  // the box's surface at 4.5.
  EXPECT_NEAR(hit->distance, 4.0f, 2e-3f);
  EXPECT_NEAR(hit->point.x, 4.5f, 2e-3f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
}

TEST_F(PhysicsQueryScene, SphereCastIsWiderThanARay) {
  // 0.8 to the side: the ray passes the box, the 0.5 sphere clips its edge.
  EXPECT_FALSE(world.Raycast({0, 0.8f, 0}, {1, 0, 0}, 7, far));
  const auto hit = world.SphereCast({0, 0.8f, 0}, 0.5f, {1, 0, 0}, 7, far);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, near);
  // The centre passes 0.3 above the box's edge, so it touches sqrt(0.5² - 0.3²) = 0.4 before the
  // face, at about 4.1.
  EXPECT_GT(hit->distance, 4.0f);
  EXPECT_LT(hit->distance, 4.5f);
}

TEST_F(PhysicsQueryScene, SphereStartingAgainstAColliderHitsOnlyWhenMovingIntoIt) {
  // With radius 0.5 the sphere's surface lies exactly on the face at 4.5. Reporting a hit on the
  // way out as well would pin a sphere that is merely touching.
  const Vec3 touching{4.0f, 0, 0};
  const auto into = world.SphereCast(touching, 0.5f, {1, 0, 0}, 1);
  ASSERT_TRUE(into);
  EXPECT_EQ(into->body, near);
  EXPECT_NEAR(into->distance, 0.0f, 2e-3f);
  EXPECT_FALSE(world.SphereCast(touching, 0.5f, {-1, 0, 0}, 1));
}

TEST(PhysicsQueries, ShapesFollowScaleOffsetAndRotation) {
  PhysicsWorld world;
  BodyDesc desc;
  desc.shape.kind = ShapeKind::Box;
  desc.shape.halfExtents = {0.5f, 0.5f, 0.5f};
  desc.shape.center = {0, 1, 0};
  desc.scale = {1, 2, 1};                                   // box 1 x 2 x 1, centred 2 above the origin
  desc.position = {0, 0, 5};
  desc.rotation = glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1));  // now lying along -X
  const BodyId id = world.AddBody(desc);
  // Scale applies first, then rotation, then position: the centre goes from (0, 1, 0) to (0, 2, 0)
  // to (-2, 0, 0) and ends at z = 5. The box then spans x = -3 to -1, with its near face at z =
  // 4.5, so this ray hits and the one at x = 0.5 misses.
  const auto hit = world.Raycast({-2, 0, 0}, {0, 0, 1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, id);
  EXPECT_NEAR(hit->distance, 4.5f, 2e-3f);
  EXPECT_FALSE(world.Raycast({0.5f, 0, 0}, {0, 0, 1}, 10));
  Vec3 p(0.0f);
  engine::Quat q;
  ASSERT_TRUE(world.GetTransform(id, p, q));
  EXPECT_EQ(p, desc.position);  // the body's origin, not the shape's centre
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::fabs(glm::dot(q, desc.rotation)), 1.0f, 1e-6f);

  BodyDesc capsule;
  capsule.shape.kind = ShapeKind::Capsule;
  capsule.shape.radius = 0.5f;
  capsule.shape.height = 3;
  capsule.position = {20, 0, 0};
  world.AddBody(capsule);
  // The height of 3 includes both caps, so the top is 1.5 above the centre and not 1.5 plus the
  // radius.
  EXPECT_NEAR(world.Raycast({20, 5, 0}, {0, -1, 0}, 10)->distance, 3.5f, 2e-3f);  // top cap at y = 1.5
}

TEST_F(PhysicsQueryScene, RayPassesEveryListedBody) {
  const BodyId both[] = {near, far};
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 100, std::span<const BodyId>(both)));
  // The span covers only the first entry, so the near box is passed and the far one is hit. An
  // empty span ignores nothing.
  EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, 100, std::span<const BodyId>(both, 1))->body, far);
  EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, 100, std::span<const BodyId>())->body, near);
}
