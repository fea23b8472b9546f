// Our own capsule character: collide-and-slide on convex sweeps. Bullet's kinematic character controller assumes
// another up axis, sinks into floors and reports nothing about what it touched.
#include <algorithm>
#include <array>

#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsShapes.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

constexpr float kSkin = 0.005f;          // metres kept between the capsule and whatever stops it
constexpr int kMaxSlides = 4;            // sweeps per move: a floor and two walls of a corner, with one to spare
constexpr float kMinMove = 1e-5f;        // metres; shorter rests are not worth a sweep
constexpr float kGroundNormalY = 0.7f;   // surfaces facing up at least this much (about 45 degrees) are ground
constexpr float kCeilingNormalY = -0.7f; // and facing down this much, ceiling; anything between is a side
constexpr float kPushFactor = 0.1f;      // impulse in N s per m/s of the character's velocity
constexpr float kGraze = 0.02f;          // a side the move runs along within about a degree does not stop it

void Classify(Vec3 normal, CollisionFlags& flags) {
  if (normal.y >= kGroundNormalY) flags.below = true;
  else if (normal.y <= kCeilingNormalY) flags.above = true;
  else flags.sides = true;
}

// The next direction after hitting `normal`: the part into the surface goes, the rest slides along it.
Vec3 Slide(Vec3 remaining, Vec3 normal, Vec3 previousNormal, bool hadPrevious) {
  // Ground carries the downward part, so gravity and stick-to-ground do not creep the character down slopes.
  if (normal.y >= kGroundNormalY && remaining.y < 0.0f) remaining.y = 0.0f;
  // A side is a wall however it leans (an edge under the capsule's round bottom leans a lot): sliding off it
  // must not turn the downward pull into a shove backwards, nor a walk into a climb, or the capsule rocks to
  // and fro against a kerb every step.
  if (normal.y > kCeilingNormalY && normal.y < kGroundNormalY) {
    const Vec3 flat(normal.x, 0.0f, normal.z);
    if (glm::dot(flat, flat) > 1e-8f) normal = glm::normalize(flat);
  }
  remaining -= normal * std::min(glm::dot(remaining, normal), 0.0f);
  if (hadPrevious && glm::dot(remaining, previousNormal) < 0.0f) {
    // Sliding off one plane back into the last: follow the crease between them, as in a corner.
    const Vec3 crease = glm::cross(previousNormal, normal);
    const float length2 = glm::dot(crease, crease);
    remaining = length2 > 1e-8f ? crease * (glm::dot(remaining, crease) / length2) : Vec3(0.0f);
  }
  return remaining;
}

}  // namespace

BodyId PhysicsWorld::AddCharacter(float radius, float height, Vec3 position, void* user) {
  auto body = std::make_unique<PhysicsBody>();
  body->character = true;
  body->motion = Motion::Kinematic;
  body->user = user;
  std::unique_ptr<btCapsuleShape> capsule = BuildCapsule(radius, height);
  body->radius = capsule->getRadius();
  body->height = 2.0f * (capsule->getHalfHeight() + capsule->getRadius());
  body->shape = std::move(capsule);
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body->shape.get());
  body->rigid = std::make_unique<btRigidBody>(info);
  btTransform transform;
  transform.setIdentity();
  transform.setOrigin(ToBt(Finite(position) ? position : Vec3(0.0f)));
  body->rigid->setWorldTransform(transform);
  return impl_->Insert(std::move(body)).id;
}

CollisionFlags PhysicsWorld::MoveCharacter(BodyId id, Vec3 displacement, float dt) {
  PhysicsBody* body = impl_->Find(id, "MoveCharacter");
  if (!body) return {};
  if (!body->character || !body->enabled || !Finite(displacement)) {
    PhysicsLog("MoveCharacter: body %u is not an enabled character or the move is not finite; not moved", id);
    return {};
  }
  btRigidBody& rigid = *body->rigid;
  const btConvexShape& capsule = static_cast<const btConvexShape&>(*body->shape);
  const Vec3 start = ToVec3(rigid.getWorldTransform().getOrigin());
  const bool mayPush = dt > 0.0f && !body->flags.OnlyBelow();  // what the last move touched decides, not this one
  const Vec3 pushImpulse = dt > 0.0f ? displacement * (kPushFactor / dt) : Vec3(0.0f);
  std::array<BodyId, kMaxSlides> pushed{};
  int pushedCount = 0;

  Vec3 position = start;
  Vec3 remaining = displacement;
  Vec3 previousNormal(0.0f);
  CollisionFlags flags;
  for (int i = 0; i < kMaxSlides; ++i) {
    const float length = glm::length(remaining);
    if (length < kMinMove) break;
    const Vec3 direction = remaining / length;
    // A skin further than the move, so a surface resting against the capsule still counts as touched.
    const std::optional<SweepHit> hit =
        impl_->Sweep(capsule, position, direction, length + kSkin, id, QueryHits::Blocking);
    if (!hit) {
      position += remaining;
      break;
    }
    const float travel = std::clamp(hit->distance - kSkin, 0.0f, length);
    position += direction * travel;
    Classify(hit->normal, flags);
    PhysicsBody& other = *hit->body;
    if (mayPush && other.motion == Motion::Dynamic && !other.character &&
        std::find(pushed.begin(), pushed.begin() + pushedCount, other.id) == pushed.begin() + pushedCount) {
      pushed[pushedCount++] = other.id;  // once per body per move, however many slides touch it
      other.rigid->applyImpulse(ToBt(pushImpulse), ToBt(hit->point) - other.rigid->getCenterOfMassPosition());
      other.rigid->activate(true);
    }
    const bool side = hit->normal.y > kCeilingNormalY && hit->normal.y < kGroundNormalY;
    if (side && travel <= kMinMove && glm::dot(direction, hit->normal) > -kGraze) {
      // Resting against a side the move only runs along (a wall's end met edge-on): the sweep still reports it
      // at no distance, and sliding leaves the move as it was, so it would stop here for good. Step off it by
      // the skin and make the same move again.
      position += hit->normal * kSkin;
      previousNormal = hit->normal;
      continue;
    }
    remaining = Slide(direction * (length - travel), hit->normal, previousNormal, i > 0);
    previousNormal = hit->normal;
  }

  btTransform transform = rigid.getWorldTransform();
  transform.setOrigin(ToBt(position));
  // Moved, not driven: with no step velocity the solver treats the capsule as a wall, and pushing stays ours.
  rigid.setWorldTransform(transform);
  rigid.setInterpolationWorldTransform(transform);
  impl_->world.updateSingleAabb(&rigid);
  body->flags = flags;
  body->moveVelocity = dt > 0.0f ? (position - start) / dt : Vec3(0.0f);
  return flags;
}

bool PhysicsWorld::IsGrounded(BodyId id) const {
  const PhysicsBody* body = impl_->Find(id, "IsGrounded");
  return body && body->flags.below;
}

void PhysicsWorld::SetCharacterSize(BodyId id, float radius, float height) {
  PhysicsBody* body = impl_->Find(id, "SetCharacterSize");
  if (!body) return;
  if (!body->character) {
    PhysicsLog("SetCharacterSize: body %u is not a character", id);
    return;
  }
  // Bullet caches per-shape data on the pairs; out of the world and back clears it without touching events.
  const bool enabled = body->enabled;
  if (enabled) impl_->RemoveFromWorld(*body);
  std::unique_ptr<btCapsuleShape> capsule = BuildCapsule(radius, height);
  body->radius = capsule->getRadius();
  body->height = 2.0f * (capsule->getHalfHeight() + capsule->getRadius());
  body->rigid->setCollisionShape(capsule.get());
  body->shape = std::move(capsule);
  if (enabled) impl_->AddToWorld(*body);
}

}  // namespace engine
