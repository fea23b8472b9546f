/*
 * Checks how single bodies in a PhysicsWorld move: at rest, under forces and impulses, across
 * changes of motion kind, and when given bad input. The tests build a fresh world, advance it in
 * steps of kDt and read back positions and velocities, so no state passes from one to the next.
 * The last one plays a scripted scene twice through RecordRun and compares the recorded bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "PhysicsTestScene.h"

using namespace physics_test;

TEST(PhysicsBodies, FallingBoxComesToRestOnTheFloor) {
  PhysicsWorld world;
  AddFloor(world);
  const BodyId box = AddBox(world, {0, 3, 0}, Vec3(0.5f), Motion::Dynamic);
  StepAll(world, 150);
  const Vec3 p = PositionOf(world, box);
  // The centre settles one half extent above the floor's top, which therefore lies at y = 0.
  EXPECT_NEAR(p.y, 0.5f, 0.02f);
  EXPECT_NEAR(p.x, 0.0f, 1e-3f);
  EXPECT_LT(glm::length(world.Velocity(box)), 0.05f);
}

TEST(PhysicsBodies, AddForceIsAnImpulseOfForceTimesTheStep) {
  PhysicsWorld world;
  world.SetGravity(Vec3(0.0f));
  const BodyId box = AddBox(world, {0, 0, 0}, Vec3(0.5f), Motion::Dynamic, false, 2.0f);
  // On 2 kg, a force of 10 over one step gives 10 * kDt / 2 = 5 * kDt. The force has to be used up
  // by that step, or the second one would double the speed.
  world.AddForce(box, {10, 0, 0});
  world.Step(kDt);
  EXPECT_NEAR(world.Velocity(box).x, 10 * kDt / 2.0f, 1e-6f);
  world.Step(kDt);  // one-off: nothing more is added
  EXPECT_NEAR(world.Velocity(box).x, 10 * kDt / 2.0f, 1e-6f);

  // The impulse is applied at the body's own position, so it adds no spin; 1 / 2 kg gives the 0.5,
  // read without a step in between.
  world.AddImpulse(box, {0, 0, 1}, PositionOf(world, box));
  EXPECT_NEAR(world.Velocity(box).z, 0.5f, 1e-6f);  // an impulse acts at once
}

TEST(PhysicsBodies, ForcesOnNonDynamicBodiesDoNothing) {
  PhysicsWorld world;
  const BodyId wall = AddBox(world, {0, 0, 0}, Vec3(0.5f));
  const BodyId door = AddBox(world, {3, 0, 0}, Vec3(0.5f), Motion::Kinematic);
  for (BodyId id : {wall, door}) {
    world.AddForce(id, {100, 0, 0});
    world.AddImpulse(id, {100, 0, 0}, {0, 0, 0});
    world.SetVelocity(id, {100, 0, 0});
  }
  world.Step(kDt);
  EXPECT_EQ(PositionOf(world, wall), Vec3(0, 0, 0));
  EXPECT_EQ(PositionOf(world, door), Vec3(3, 0, 0));
}

TEST(PhysicsBodies, KinematicHangsUntilSwitchedToDynamicAndKeepsItsMass) {
  PhysicsWorld world;
  AddFloor(world);
  // The mass is given while the body is kinematic and matters only after the switch: 8 * kDt / 4 =
  // 2 * kDt. Losing it on the way would show up as a different speed.
  const BodyId box = AddBox(world, {0, 3, 0}, Vec3(0.5f), Motion::Kinematic, false, 4.0f);
  StepAll(world, 20);
  EXPECT_EQ(PositionOf(world, box), Vec3(0, 3, 0));

  world.SetMotion(box, Motion::Dynamic);
  // Twenty steps of gravity have passed by now. Had they built up speed in the hanging body, it
  // would shoot off at the switch.
  EXPECT_EQ(world.Velocity(box), Vec3(0.0f));
  world.SetGravity(Vec3(0.0f));
  world.AddForce(box, {8, 0, 0});
  world.Step(kDt);
  EXPECT_NEAR(world.Velocity(box).x, 8 * kDt / 4.0f, 1e-6f);

  world.SetGravity({0, -9.81f, 0});
  StepAll(world, 10);
  EXPECT_LT(PositionOf(world, box).y, 3.0f);

  // The body is falling and drifting along x at this moment, so the exact comparison below also
  // proves that its old velocity no longer carries it.
  world.SetMotion(box, Motion::Kinematic);  // stops where it is
  const Vec3 held = PositionOf(world, box);
  StepAll(world, 10);
  EXPECT_EQ(PositionOf(world, box), held);
}

TEST(PhysicsBodies, MovingKinematicBodyPushesADynamicOne) {
  PhysicsWorld world;
  AddFloor(world);
  const BodyId pusher = AddBox(world, {-1.2f, 0.5f, 0}, Vec3(0.5f), Motion::Kinematic);
  const BodyId box = AddBox(world, {0, 0.5f, 0}, Vec3(0.5f), Motion::Dynamic);
  StepAll(world, 10);
  // The pusher's front face starts at -0.7 and the box's near face at -0.5, so the first ten moves
  // only close the gap. After 50 moves the pusher's centre is at -0.2, and a box pushed cleanly
  // ahead of it lies about 1.0 further on; the last check allows 0.1 of overlap.
  for (int i = 1; i <= 50; ++i) {
    world.SetTransform(pusher, {-1.2f + i * 0.02f, 0.5f, 0}, engine::Quat(1, 0, 0, 0));
    world.Step(kDt);
  }
  EXPECT_NEAR(world.Velocity(pusher).x, 1.0f, 1e-3f);  // 2 cm a step
  EXPECT_GT(PositionOf(world, box).x, 0.5f);
  EXPECT_GT(PositionOf(world, box).x, PositionOf(world, pusher).x + 0.9f);  // in front of it, not run through
}

TEST(PhysicsBodies, UnknownIdsAndBadDataAreHarmless) {
  PhysicsWorld world;
  testing::internal::CaptureStderr();
  world.RemoveBody(42);
  world.SetTransform(42, {1, 2, 3}, engine::Quat(1, 0, 0, 0));
  Vec3 p(0.0f);
  engine::Quat q;
  EXPECT_FALSE(world.GetTransform(42, p, q));
  EXPECT_EQ(world.User(42), nullptr);
  // Several fields are bad at once: a negative mass, a zero and a negative half extent, and a
  // rotation of zero length. AddBody must still give a usable id, whose position stays finite
  // through a step of zero length and a normal one.
  BodyDesc desc;
  desc.motion = Motion::Dynamic;
  desc.mass = -3;
  desc.shape.halfExtents = {0, -1, 0.5f};
  desc.rotation = engine::Quat(0, 0, 0, 0);
  const BodyId odd = world.AddBody(desc);
  world.Step(0.0f);
  world.Step(kDt);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("RemoveBody: no body 42"), std::string::npos);
  EXPECT_NE(log.find("mass -3"), std::string::npos);
  EXPECT_TRUE(world.GetTransform(odd, p, q));
  EXPECT_TRUE(std::isfinite(p.y));
}

namespace {

// A busy little scene: a stack that topples, a character pushing through it, a trigger it walks into.
std::vector<unsigned char> RecordRun() {
  PhysicsWorld world;
  AddFloor(world);
  std::vector<BodyId> boxes;
  for (int i = 0; i < 6; ++i) boxes.push_back(AddBox(world, {0.1f * i, 0.5f + i * 1.01f, 2}, Vec3(0.5f), Motion::Dynamic));
  AddSphere(world, {0.3f, 8, 2.2f}, 0.4f);
  AddBox(world, {0, 1, 5}, {1, 1, 1}, Motion::Static, true);
  // Unhindered, 300 moves of 0.06 would take the player from z = -1 to 17, past the stack at 2 and
  // the trigger between 4 and 6. The downward 0.1 in each move keeps pressing it to the floor.
  const BodyId player = world.AddCharacter(0.4f, 1.8f, {0, 0.95f, -1}, nullptr);

  std::vector<unsigned char> bytes;
  // Raw bytes are kept instead of rounded values, so a difference in the last bit of a float
  // counts.
  auto record = [&bytes](const void* data, std::size_t size) {
    const auto* b = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), b, b + size);
  };
  for (int step = 0; step < 300; ++step) {
    const engine::CollisionFlags flags = world.MoveCharacter(player, {0.01f, -0.1f, 0.06f}, kDt);
    record(&flags, sizeof flags);
    world.Step(kDt);
    // Events go in as they are listed, so a change in their order fails the comparison as much as
    // a change in their number.
    for (const ContactEvent& e : world.Events()) record(&e, sizeof e);
    for (BodyId id : boxes) {
      Vec3 p(0.0f);
      engine::Quat q;
      world.GetTransform(id, p, q);
      record(&p, sizeof p);
      record(&q, sizeof q);
    }
    const Vec3 c = PositionOf(world, player);
    record(&c, sizeof c);
  }
  return bytes;
}

}  // namespace

TEST(PhysicsBodies, IdenticalRunsAreBitIdentical) {
  const std::vector<unsigned char> first = RecordRun();
  const std::vector<unsigned char> second = RecordRun();
  // The only part of a recording that can vary in length is the events. The size check must stop
  // the test here, because memcmp would otherwise read past the end of a shorter second run.
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size()), 0);
}
