#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"

using engine::CollisionFlags;
using namespace physics_test;

namespace {

constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr float kStand = kHeight / 2;  // centre height when standing on the floor

struct PhysicsCharacterScene : testing::Test {
  PhysicsWorld world;
  BodyId floor = AddFloor(world);
  BodyId player = world.AddCharacter(kRadius, kHeight, {0, kStand + 0.05f, 0}, nullptr);  // just above the floor

  // A controller's step: walk at `velocity` with a little pull to the ground, then simulate.
  CollisionFlags Walk(Vec3 velocity) {
    const CollisionFlags flags = world.MoveCharacter(player, (velocity + Vec3(0, -2, 0)) * kDt, kDt);
    world.Step(kDt);
    return flags;
  }
};

}  // namespace

TEST_F(PhysicsCharacterScene, FallsUntilGroundedAndRestsOnTheFloor) {
  world.SetTransform(player, {0, 4, 0}, engine::Quat(1, 0, 0, 0));
  float vy = 0;
  int steps = 0;
  for (; steps < 200 && !world.IsGrounded(player); ++steps) {
    vy -= 9.81f * kDt;
    world.MoveCharacter(player, {0, vy * kDt, 0}, kDt);
  }
  EXPECT_LT(steps, 60);  // about 0.8 s of falling
  EXPECT_NEAR(PositionOf(world, player).y, kStand, 0.01f);
  EXPECT_GE(PositionOf(world, player).y, kStand);

  const CollisionFlags flags = world.MoveCharacter(player, {0, -0.2f, 0}, kDt);
  EXPECT_TRUE(flags.OnlyBelow());
  EXPECT_NEAR(PositionOf(world, player).y, kStand, 0.01f);
  world.MoveCharacter(player, {0, 0.5f, 0}, kDt);  // off the ground again
  EXPECT_FALSE(world.IsGrounded(player));
}

TEST_F(PhysicsCharacterScene, FlagsSayWhereTheCapsuleTouched) {
  AddBox(world, {1.5f, 2, 0}, {0.5f, 2, 5});          // wall, face at x = 1
  AddBox(world, {0, kHeight + 0.3f + 0.5f, -3}, {3, 0.5f, 1});  // low ceiling over z -4..-2, 0.3 above the head

  struct Case {
    const char* name;
    Vec3 start, move;
    bool below, sides, above;
  } cases[] = {
      {"in the open air", {0, 3, 0}, {0, 0, 0.1f}, false, false, false},
      {"onto the floor", {0, 1.2f, 0}, {0, -0.5f, 0}, true, false, false},
      {"into the wall", {0, 1.2f, 0}, {1, 0, 0}, false, true, false},
      {"down into floor and wall", {0.5f, kStand + 0.05f, 0}, {0.3f, -0.3f, 0}, true, true, false},
      {"up under the ceiling", {0, kStand + 0.01f, -3}, {0, 1, 0}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.SetTransform(player, c.start, engine::Quat(1, 0, 0, 0));
    const CollisionFlags flags = world.MoveCharacter(player, c.move, kDt);
    EXPECT_EQ(flags.below, c.below);
    EXPECT_EQ(flags.sides, c.sides);
    EXPECT_EQ(flags.above, c.above);
    EXPECT_EQ(world.IsGrounded(player), c.below);
  }
}

TEST_F(PhysicsCharacterScene, SlidesAlongAWallKeepingTheParallelPart) {
  AddBox(world, {1.5f, 2, 0}, {0.5f, 2, 20});  // wall face at x = 1
  world.SetTransform(player, {1 - kRadius - 0.2f, kStand + 0.005f, 0}, engine::Quat(1, 0, 0, 0));
  // Into the wall at 45 degrees: 2 m/s along it, 2 m/s into it.
  CollisionFlags flags;
  for (int i = 0; i < 50; ++i) flags = Walk({2, 0, 2});
  const Vec3 p = PositionOf(world, player);
  EXPECT_TRUE(flags.sides && flags.below);
  EXPECT_LT(p.x, 1 - kRadius);
  EXPECT_GT(p.x, 1 - kRadius - 0.02f);
  EXPECT_NEAR(p.z, 50 * 2 * kDt, 0.01f);
  EXPECT_NEAR(p.y, kStand, 0.01f);
}

TEST_F(PhysicsCharacterScene, CannotPassThroughAThinBoard) {
  const BodyId board = AddBox(world, {0, 1, 2}, {2, 1, 0.01f});  // 2 cm thick, face at z = 1.99
  struct Case {
    const char* name;
    int moves;
    float step;
  } cases[] = {{"one long move", 1, 5.0f}, {"many short moves", 200, 0.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.SetTransform(player, {0, kStand + 0.005f, 0}, engine::Quat(1, 0, 0, 0));
    for (int i = 0; i < c.moves; ++i) world.MoveCharacter(player, {0, -0.01f, c.step}, kDt);
    EXPECT_LT(PositionOf(world, player).z, 1.99f - kRadius);
    EXPECT_GT(PositionOf(world, player).z, 1.99f - kRadius - 0.02f);
  }
  EXPECT_EQ(world.Raycast({0, 1, 5}, {0, 0, -1}, 10)->body, board);  // still solid for others
}

TEST_F(PhysicsCharacterScene, PushesADynamicBoxItWalksInto) {
  world.SetGravity(Vec3(0.0f));
  const BodyId box = AddBox(world, {0, kStand, 1}, Vec3(0.3f), Motion::Dynamic, false, 2.0f);
  const Vec3 move{0, 0, 0.1f};  // 5 m/s
  // The capsule hits the box centre-on, so the impulse 0.1 x 5 m/s moves 2 kg at 0.25 m/s.
  EXPECT_TRUE(world.MoveCharacter(player, move * 5.0f, kDt).sides);
  EXPECT_NEAR(world.Velocity(box).z, 0.1f * 5 * 5 / 2.0f, 1e-3f);
  EXPECT_NEAR(world.Velocity(box).x, 0.0f, 1e-4f);
  world.Step(kDt);  // the solver must not add a shove of its own from the capsule's move
  EXPECT_NEAR(world.Velocity(box).z, 0.1f * 5 * 5 / 2.0f, 1e-3f);
}

TEST_F(PhysicsCharacterScene, WalkingPushesABoxAcrossTheFloor) {
  const BodyId box = AddBox(world, {0, 0.3f, 1.2f}, Vec3(0.3f), Motion::Dynamic, false, 0.5f);
  StepAll(world, 10);
  for (int i = 0; i < 100; ++i) Walk({0, 0, 2});
  EXPECT_GT(PositionOf(world, box).z, 2.5f);
  EXPECT_GT(PositionOf(world, box).z - PositionOf(world, player).z, kRadius + 0.3f - 0.01f);
}

TEST_F(PhysicsCharacterScene, StandingOnABoxDoesNotPushIt) {
  world.SetGravity(Vec3(0.0f));  // nothing but the character may move it
  const BodyId box = AddBox(world, {0, 0.3f, 3}, Vec3(0.3f), Motion::Dynamic);
  world.SetTransform(player, {0, 0.6f + kStand + 0.005f, 3}, engine::Quat(1, 0, 0, 0));
  ASSERT_TRUE(world.MoveCharacter(player, {0, -0.1f, 0}, kDt).OnlyBelow());
  world.SetVelocity(box, Vec3(0.0f));  // the first landing may push; only-ground moves after it must not
  for (int i = 0; i < 5; ++i) world.MoveCharacter(player, {0.005f, -0.1f, 0}, kDt);
  EXPECT_EQ(world.Velocity(box), Vec3(0.0f));
}

TEST_F(PhysicsCharacterScene, SetsOffTriggersAndReportsTouchingBodies) {
  const BodyId zone = AddBox(world, {0, 1, 3}, {1, 1, 0.5f}, Motion::Static, true);
  std::vector<ContactEvent> events = StepAll(world, 1);
  ASSERT_EQ(events.size(), 0u);  // 5 cm above the floor is not touching yet
  for (int i = 0; i < 100; ++i) {
    Walk({0, 0, 3});
    events.insert(events.end(), world.Events().begin(), world.Events().end());
  }
  EXPECT_EQ(Count(events, ContactEvent::CollisionEnter, floor, player), 1);
  EXPECT_EQ(Count(events, ContactEvent::TriggerEnter, zone, player), 1);
  EXPECT_EQ(Count(events, ContactEvent::TriggerExit, zone, player), 1);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(PhysicsCharacterScene, DisabledCharacterIsGoneUntilTeleportedAndEnabled) {
  const BodyId zone = AddBox(world, {10, 1, 10}, Vec3(1.0f), Motion::Static, true);
  world.Step(kDt);
  world.SetEnabled(player, false);
  EXPECT_FALSE(world.Raycast({0, 5, 0}, {0, -1, 0}, 10)->body == player);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(world.MoveCharacter(player, {1, 0, 0}, kDt).Any());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("MoveCharacter"), std::string::npos);

  world.SetTransform(player, {10, kStand + 0.005f, 10}, engine::Quat(1, 0, 0, 0));
  world.SetEnabled(player, true);
  EXPECT_EQ(PositionOf(world, player), Vec3(10, kStand + 0.005f, 10));
  EXPECT_EQ(world.Raycast({10, 5, 10}, {0, -1, 0}, 10)->body, player);
  world.Step(kDt);
  EXPECT_EQ(Count(world.Events(), ContactEvent::TriggerEnter, zone, player), 1);
}

TEST_F(PhysicsCharacterScene, CrouchingKeepsTheCentreAndShrinksTheCapsule) {
  world.SetCharacterSize(player, kRadius, 0.2f);  // shorter than its width: a sphere
  const Vec3 centre = PositionOf(world, player);
  EXPECT_NEAR(centre.y, kStand + 0.05f, 1e-6f);
  EXPECT_NE(world.Raycast({0, centre.y + 0.5f, 1}, {0, 0, -1}, 2)->body, player);
  EXPECT_EQ(world.Raycast({0, centre.y + 0.3f, 1}, {0, 0, -1}, 2)->body, player);
  // Now the bottom is 0.55 above the floor: it falls that far before it stands again.
  world.MoveCharacter(player, {0, -1, 0}, kDt);
  EXPECT_NEAR(PositionOf(world, player).y, kRadius, 0.01f);
  EXPECT_TRUE(world.IsGrounded(player));
}

TEST_F(PhysicsCharacterScene, StandsStillOnARampAndWalksUpIt) {
  // A 30 degree ramp rising towards +Z, its surface through (0, 0, 0).
  BodyDesc ramp;
  ramp.shape.halfExtents = {3, 0.5f, 6};
  ramp.rotation = glm::angleAxis(glm::radians(-30.0f), Vec3(1, 0, 0));
  ramp.position = ramp.rotation * Vec3(0, -0.5f, 0) + Vec3(0, 0, 10);
  world.AddBody(ramp);
  const float rise = std::tan(glm::radians(30.0f));
  world.SetTransform(player, {0, 2 * rise + kStand / std::cos(glm::radians(30.0f)) + 0.2f, 12}, engine::Quat(1, 0, 0, 0));
  for (int i = 0; i < 20; ++i) Walk(Vec3(0.0f));
  const Vec3 rest = PositionOf(world, player);
  ASSERT_TRUE(world.IsGrounded(player));
  for (int i = 0; i < 50; ++i) Walk(Vec3(0.0f));
  EXPECT_NEAR(PositionOf(world, player).z, rest.z, 1e-3f);  // gravity does not creep it downhill

  for (int i = 0; i < 50; ++i) Walk({0, 0, 2});
  const Vec3 up = PositionOf(world, player);
  EXPECT_GT(up.z, rest.z + 1.0f);
  EXPECT_NEAR(up.y - rest.y, (up.z - rest.z) * rise, 0.02f);
  EXPECT_TRUE(world.IsGrounded(player));
}
