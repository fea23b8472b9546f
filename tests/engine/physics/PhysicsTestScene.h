/*
 * Fills in a BodyDesc for a box, sphere or floor, adds it to a PhysicsWorld, then steps that world
 * and gathers its contact events. A test adds its bodies first, keeps the returned ids, calls
 * StepAll and passes the events and ids to Count, or reads a body's place back with PositionOf.
 * The helpers keep no state of their own: everything lives in the world they are given.
 */
#pragma once
// Small builders for physics tests: a floor at y = 0 and boxes, spheres and triggers placed by centre.
#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace physics_test {

using engine::BodyDesc;
using engine::BodyId;
using engine::ContactEvent;
using engine::Motion;
using engine::PhysicsWorld;
using engine::ShapeKind;
using engine::Vec3;

constexpr float kDt = 0.02f;

inline BodyId AddBox(PhysicsWorld& world, Vec3 position, Vec3 half, Motion motion = Motion::Static,
                     bool trigger = false, float mass = 1.0f) {
  BodyDesc desc;
  desc.shape.kind = ShapeKind::Box;
  desc.shape.halfExtents = half;
  desc.motion = motion;
  desc.trigger = trigger;
  desc.mass = mass;
  desc.position = position;
  return world.AddBody(desc);
}

inline BodyId AddSphere(PhysicsWorld& world, Vec3 position, float radius, Motion motion = Motion::Dynamic) {
  BodyDesc desc;
  desc.shape.kind = ShapeKind::Sphere;
  desc.shape.radius = radius;
  desc.motion = motion;
  desc.position = position;
  return world.AddBody(desc);
}

// Top face at y = 0.
inline BodyId AddFloor(PhysicsWorld& world) { return AddBox(world, {0, -0.5f, 0}, {50, 0.5f, 50}); }

inline Vec3 PositionOf(const PhysicsWorld& world, BodyId id) {
  Vec3 p(0.0f);
  engine::Quat q;
  world.GetTransform(id, p, q);
  return p;
}

// The pair is matched in order: an event that holds the same two bodies swapped is not counted, so
// pass the ids as the event stores them.
inline int Count(const std::vector<ContactEvent>& events, ContactEvent::Kind kind, BodyId a, BodyId b) {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const ContactEvent& e) {
    return e.kind == kind && e.a == a && e.b == b;
  }));
}

// Steps n times and returns every event, in order.
inline std::vector<ContactEvent> StepAll(PhysicsWorld& world, int steps) {
  std::vector<ContactEvent> all;
  for (int i = 0; i < steps; ++i) {
    world.Step(kDt);
    all.insert(all.end(), world.Events().begin(), world.Events().end());
  }
  return all;
}

}  // namespace physics_test
