/*
 * Checks which contact events a PhysicsWorld reports, how often, and in what order it names the
 * two bodies. Scenes are stepped with StepAll, which returns the events gathered over its steps,
 * while world.Events() is read directly after a single Step. Most checks compare the total number
 * of events too, so an extra one fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace physics_test;

TEST(PhysicsEvents, BallFallingThroughATriggerEntersThenExitsThenLands) {
  PhysicsWorld world;
  const BodyId floor = AddFloor(world);
  // The zone spans y = 4 to 6 and the ball's lowest point starts at 8.75, so it begins clear of
  // the trigger and has to cross it before landing.
  const BodyId zone = AddBox(world, {0, 5, 0}, {1, 1, 1}, Motion::Static, true);
  const BodyId ball = AddSphere(world, {0, 9, 0}, 0.25f);
  const std::vector<ContactEvent> events = StepAll(world, 200);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, ContactEvent::TriggerEnter);
  EXPECT_EQ(events[1].kind, ContactEvent::TriggerExit);
  for (int i : {0, 1}) {
    EXPECT_EQ(events[i].a, zone);  // the trigger first
    EXPECT_EQ(events[i].b, ball);
  }
  EXPECT_EQ(events[2].kind, ContactEvent::CollisionEnter);
  EXPECT_EQ(events[2].a, floor);
  EXPECT_EQ(events[2].b, ball);
}

TEST(PhysicsEvents, CollisionEnterOnceNamesTheLowerIdFirstWhoeverMoves) {
  for (bool floorFirst : {true, false}) {
    SCOPED_TRACE(floorFirst ? "floor added first" : "box added first");
    PhysicsWorld world;
    BodyId floor = 0, box = 0;
    if (floorFirst) floor = AddFloor(world);
    box = AddBox(world, {0, 2, 0}, Vec3(0.5f), Motion::Dynamic);
    if (!floorFirst) floor = AddFloor(world);
    const std::vector<ContactEvent> events = StepAll(world, 300);  // lands, settles and sleeps: still one event
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ContactEvent::CollisionEnter);
    // Both orders of adding are tried, and the expected pair comes from the ids alone, so being
    // the moving body must not decide who is named first.
    EXPECT_EQ(events[0].a, std::min(floor, box));
    EXPECT_EQ(events[0].b, std::max(floor, box));
  }
}

TEST(PhysicsEvents, TwoDynamicBodiesMeetingGiveOneEnter) {
  PhysicsWorld world;
  world.SetGravity(Vec3(0.0f));
  const BodyId left = AddSphere(world, {-2, 0, 0}, 0.5f);
  const BodyId right = AddSphere(world, {2, 0, 0}, 0.5f);
  // The surfaces are 3 apart and close at 6 per second, so the spheres meet after half a second,
  // within the 60 steps.
  world.SetVelocity(left, {3, 0, 0});
  world.SetVelocity(right, {-3, 0, 0});
  const std::vector<ContactEvent> events = StepAll(world, 60);
  EXPECT_EQ(Count(events, ContactEvent::CollisionEnter, left, right), 1);
  EXPECT_EQ(events.size(), 1u);
}

TEST(PhysicsEvents, FixedThingsNeverReportEachOther) {
  PhysicsWorld world;
  AddFloor(world);
  AddBox(world, {0, 0, 0}, Vec3(1.0f), Motion::Static, true);  // static trigger sunk in the floor
  AddBox(world, {0, 0.4f, 0}, Vec3(0.5f), Motion::Kinematic);  // kinematic resting in the floor, inside the trigger
  // Three pairs overlap here: floor and trigger, floor and kinematic body, trigger and kinematic
  // body. Only the last may report, though neither of its bodies is dynamic.
  const std::vector<ContactEvent> events = StepAll(world, 5);
  ASSERT_EQ(events.size(), 1u);  // only the kinematic body entering the trigger
  EXPECT_EQ(events[0].kind, ContactEvent::TriggerEnter);
}

TEST(PhysicsEvents, LeavingATriggerByRemovalOrDisablingGivesAnExit) {
  for (bool remove : {true, false}) {
    SCOPED_TRACE(remove ? "removed" : "disabled");
    PhysicsWorld world;
    AddFloor(world);
    const BodyId zone = AddBox(world, {0, 1, 0}, {2, 1, 2}, Motion::Static, true);
    const BodyId box = AddBox(world, {0, 0.5f, 0}, Vec3(0.5f), Motion::Dynamic);
    EXPECT_EQ(Count(StepAll(world, 5), ContactEvent::TriggerEnter, zone, box), 1);
    EXPECT_EQ(Count(StepAll(world, 100), ContactEvent::TriggerExit, zone, box), 0);  // asleep inside, still in

    // Neither call is expected to deliver the exit itself; it appears in the events of the next
    // step. After a removal it still names the id of the body that is gone.
    if (remove) world.RemoveBody(box);
    else world.SetEnabled(box, false);
    world.Step(kDt);
    ASSERT_EQ(world.Events().size(), 1u);
    EXPECT_EQ(Count(world.Events(), ContactEvent::TriggerExit, zone, box), 1);
    if (!remove) {
      // The exit closed the earlier visit, so coming back in the same place counts as a new entry.
      world.SetEnabled(box, true);
      EXPECT_EQ(Count(StepAll(world, 1), ContactEvent::TriggerEnter, zone, box), 1);
    }
  }
}

TEST(PhysicsEvents, OffAndOnBetweenStepsChangesNothing) {
  PhysicsWorld world;
  AddFloor(world);
  AddBox(world, {0, 1, 0}, {2, 1, 2}, Motion::Static, true);
  const BodyId box = AddBox(world, {0, 0.5f, 0}, Vec3(0.5f), Motion::Dynamic);
  StepAll(world, 5);
  // No step runs between the two calls, so the world must not treat the body as having left. The
  // change to kinematic must likewise keep the existing contact and not report it again.
  world.SetEnabled(box, false);
  world.SetEnabled(box, true);
  world.SetMotion(box, Motion::Kinematic);
  EXPECT_TRUE(StepAll(world, 3).empty());
}

TEST(PhysicsEvents, BodiesOfOneOwnerNeverMeet) {
  // A hunter's kinematic body inside its own trigger: nothing between them; a stranger's trigger still counts.
  PhysicsWorld world;
  BodyDesc body;
  body.shape.kind = ShapeKind::Box;
  body.shape.halfExtents = Vec3(0.3f);
  body.motion = Motion::Kinematic;
  body.owner = 7;
  const BodyId solid = world.AddBody(body);
  BodyDesc own = body;
  own.motion = Motion::Static;
  own.trigger = true;
  own.shape.halfExtents = Vec3(0.5f);
  world.AddBody(own);  // its own trigger
  // This copy differs from the silent trigger only in its owner and shares its position, so the
  // single event can only come from the owners being different.
  own.owner = 8;
  const BodyId theirs = world.AddBody(own);
  world.Step(kDt);
  ASSERT_EQ(world.Events().size(), 1u);
  EXPECT_EQ(world.Events()[0].a, theirs);
  EXPECT_EQ(world.Events()[0].b, solid);
}
