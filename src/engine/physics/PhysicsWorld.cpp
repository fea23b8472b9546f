/*
 * Owns a Bullet world and its bodies, which callers reach by id. AddBody builds the shape and
 * rigid body; Impl::Insert then gives it an id, sets its flags and mass, and adds it to the world
 * under a group and mask that decide which pairs exist. Later calls find the body by id and change
 * it. Step simulates one fixed time and then has the contact tracker fill the event list, which
 * stands until the next Step. Bullet holds raw pointers, so a body has to leave the world before
 * it is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsShapes.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Broadphase groups. A pair exists only where the masks below agree, which keeps out everything that can never
// matter: two fixed things, two triggers, a trigger and a static solid, a kinematic and a static solid.
enum Group : int {
  kStaticSolid = 1 << 0,
  kKinematicSolid = 1 << 1,
  kDynamicSolid = 1 << 2,
  kCharacter = 1 << 3,
  kStaticTrigger = 1 << 4,
  kMovingTrigger = 1 << 5,
};
constexpr int kMovers = kDynamicSolid | kCharacter;

// The order of the tests matters: a character is a character whatever its motion, and a trigger
// with dynamic motion lands in kMovingTrigger, not among the solids.
int GroupOf(const PhysicsBody& body) {
  if (body.character) return kCharacter;
  if (body.trigger) return body.motion == Motion::Static ? kStaticTrigger : kMovingTrigger;
  switch (body.motion) {
    case Motion::Static: return kStaticSolid;
    case Motion::Kinematic: return kKinematicSolid;
    case Motion::Dynamic: break;
  }
  return kDynamicSolid;
}

// The masks must stay symmetric, because a pair needs both sides to agree. For example
// kStaticSolid lists kMovingTrigger and kMovingTrigger lists kStaticSolid; dropping either entry
// would end the pair.
int MaskOf(int group) {
  switch (group) {
    case kStaticSolid: return kMovers | kMovingTrigger;
    case kKinematicSolid: return kMovers | kMovingTrigger | kStaticTrigger;
    case kStaticTrigger: return kMovers | kKinematicSolid;
    case kMovingTrigger: return kMovers | kKinematicSolid | kStaticSolid;
    default: return kMovers | kStaticSolid | kKinematicSolid | kStaticTrigger | kMovingTrigger;
  }
}

btTransform MakeTransform(Vec3 position, Quat rotation) {
  const float length = glm::length(rotation);
  // A zero, tiny or non-finite quaternion becomes the identity instead of spreading NaN through
  // the division; (2, 0, 0, 0) is scaled to (1, 0, 0, 0). The position is not checked here:
  // AddBody and SetTransform do that before they call.
  if (!(std::isfinite(length) && length > 1e-6f)) rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f);
  else rotation /= length;
  return btTransform(ToBt(rotation), ToBt(position));
}

// Flags, mass and sleeping for the body's motion. The body must be out of the world while this changes.
void ApplyMotion(PhysicsBody& body) {
  btRigidBody& rigid = *body.rigid;
  const btVector3 zero(0, 0, 0);
  // Old motion bits are cleared first, so a body switched from kinematic to dynamic does not stay
  // kinematic.
  int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                            btCollisionObject::CF_KINEMATIC_OBJECT |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (body.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (body.motion == Motion::Dynamic) {
    btVector3 inertia(0, 0, 0);
    body.shape->calculateLocalInertia(body.mass, inertia);
    rigid.setMassProps(body.mass, inertia);
    rigid.setCollisionFlags(flags);
    rigid.forceActivationState(ACTIVE_TAG);
  } else {
    rigid.setMassProps(0, zero);  // sets the static flag; replaced just below
    const bool kinematic = body.motion == Motion::Kinematic || body.character;
    rigid.setCollisionFlags(flags | (kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                               : btCollisionObject::CF_STATIC_OBJECT));
    // Kinematic bodies never sleep: Bullet skips sleeping pairs, and a moving door must still wake what it touches.
    rigid.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  }
  rigid.setDeactivationTime(0);
  // setMassProps changes only the local inertia; the world-space tensor has to be derived from it
  // again.
  rigid.updateInertiaTensor();
  rigid.setLinearVelocity(zero);
  rigid.setAngularVelocity(zero);
  rigid.setInterpolationLinearVelocity(zero);
  rigid.setInterpolationAngularVelocity(zero);
  // Bullet takes a kinematic body's speed from the gap between this transform and the current one,
  // so closing the gap makes the body start at rest.
  rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
  rigid.clearForces();
}

// Decides who takes forces, velocities and wake-ups. A trigger with dynamic motion counts too.
bool Dynamic(const PhysicsBody& body) { return body.motion == Motion::Dynamic && !body.character; }

}  // namespace

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool PhysicsWorld::Impl::OwnerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  // An installed filter callback replaces Bullet's own group and mask test, so that test has to be
  // made here as well.
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const PhysicsBody* x = BodyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
  const PhysicsBody* y = BodyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
  return !(x && y && x->owner != 0 && x->owner == y->owner);
}

PhysicsWorld::Impl::Impl() {
  world.getPairCache()->setOverlapFilterCallback(&ownerFilter);
  world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Only awake bodies move; everything moved from outside updates its own box (SetTransform, MoveCharacter).
  world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
  // `bodies` is declared after `world` and so is destroyed before it; without this loop the
  // world's destructor would reach into freed bodies.
  for (auto& entry : bodies)
    if (entry.second->enabled) world.removeRigidBody(entry.second->rigid.get());
}

PhysicsBody* PhysicsWorld::Impl::Find(BodyId id, const char* caller) const {
  auto found = bodies.find(id);
  if (found != bodies.end()) return found->second.get();
  PhysicsLog("%s: no body %u", caller, id);
  return nullptr;
}

PhysicsBody& PhysicsWorld::Impl::Insert(std::unique_ptr<PhysicsBody> body) {
  PhysicsBody& ref = *body;
  ref.id = nextId++;
  // The pointer stays good after the move into the map below, since only the unique_ptr moves and
  // the body stays where it is on the heap.
  ref.rigid->setUserPointer(&ref);
  // Must come before AddToWorld: addRigidBody reads the motion flags to decide whether the body
  // gets gravity and is simulated.
  ApplyMotion(ref);
  AddToWorld(ref);
  bodies.emplace(ref.id, std::move(body));
  return ref;
}

void PhysicsWorld::Impl::AddToWorld(PhysicsBody& body) {
  const int group = GroupOf(body);
  // No pair with a character at all: no contact events either, as if it were not there for the capsule.
  const int mask = body.walkThrough ? MaskOf(group) & ~kCharacter : MaskOf(group);
  world.addRigidBody(body.rigid.get(), group, mask);
  // A body that was asleep when it was taken out would otherwise come back asleep and could hang
  // in the air.
  if (Dynamic(body)) body.rigid->activate(true);
  body.enabled = true;
}

void PhysicsWorld::Impl::RemoveFromWorld(PhysicsBody& body) {
  world.removeRigidBody(body.rigid.get());
  body.rigid->clearForces();  // a force meant for a step it sat out must not arrive later
  body.enabled = false;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::AddBody(const BodyDesc& desc) {
  auto body = std::make_unique<PhysicsBody>();
  body->motion = desc.motion;
  body->trigger = desc.trigger;
  body->walkThrough = desc.walkThrough;
  body->user = desc.user;
  body->owner = desc.owner;
  body->mass = desc.mass;
  // Checked for static and kinematic bodies too, since the mass is kept and comes into use if
  // SetMotion makes the body dynamic.
  if (!(std::isfinite(desc.mass) && desc.mass > 0.0f)) {
    PhysicsLog("AddBody: mass %g is not positive; using 1 kg", static_cast<double>(desc.mass));
    body->mass = 1.0f;
  }
  BuiltShape built = BuildShape(desc.shape, Finite(desc.scale) ? desc.scale : Vec3(1.0f));
  body->shape = std::move(built.shape);
  body->childShape = std::move(built.child);
  // Mass 0 is only a placeholder until Insert applies the real motion and mass. There is no motion
  // state, so the transform is set directly on the body.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body->shape.get());
  body->rigid = std::make_unique<btRigidBody>(info);
  body->rigid->setWorldTransform(MakeTransform(Finite(desc.position) ? desc.position : Vec3(0.0f), desc.rotation));
  return impl_->Insert(std::move(body)).id;
}

void PhysicsWorld::RemoveBody(BodyId id) {
  PhysicsBody* body = impl_->Find(id, "RemoveBody");
  if (!body) return;
  if (body->enabled) impl_->RemoveFromWorld(*body);
  impl_->bodies.erase(id);
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
  PhysicsBody* body = impl_->Find(id, "SetEnabled");
  // The early return keeps a body from being added to Bullet's world twice or removed twice.
  if (!body || body->enabled == enabled) return;
  if (enabled) impl_->AddToWorld(*body);
  else impl_->RemoveFromWorld(*body);
}

void PhysicsWorld::SetTransform(BodyId id, Vec3 position, Quat rotation) {
  PhysicsBody* body = impl_->Find(id, "SetTransform");
  if (!body) return;
  if (!Finite(position)) {
    PhysicsLog("SetTransform: body %u given a non-finite position; ignored", id);
    return;
  }
  btRigidBody& rigid = *body->rigid;
  const btTransform transform = MakeTransform(position, body->character ? Quat(1.0f, 0.0f, 0.0f, 0.0f) : rotation);
  // A dynamic body keeps its velocity through the teleport, and is woken so that it does not go on
  // sleeping in a place without support.
  if (Dynamic(*body)) {
    rigid.setCenterOfMassTransform(transform);
    rigid.activate(true);
  } else {
    rigid.setWorldTransform(transform);
    // Bullet derives a kinematic body's velocity from where it was at the last step; anything else just jumps.
    if (body->character || body->motion != Motion::Kinematic || !body->enabled)
      rigid.setInterpolationWorldTransform(transform);
  }
  // With the update of all boxes turned off in Impl's constructor, a static body would keep its
  // old box and be missed at its new place. A disabled body has no box; adding it back makes one
  // from the current transform.
  if (body->enabled) impl_->world.updateSingleAabb(&rigid);
}

bool PhysicsWorld::GetTransform(BodyId id, Vec3& position, Quat& rotation) const {
  const PhysicsBody* body = impl_->Find(id, "GetTransform");
  if (!body) return false;
  const btTransform& transform = body->rigid->getWorldTransform();
  position = ToVec3(transform.getOrigin());
  rotation = ToQuat(transform.getRotation());
  return true;
}

void PhysicsWorld::SetMotion(BodyId id, Motion motion) {
  PhysicsBody* body = impl_->Find(id, "SetMotion");
  // Asking for the motion a body already has changes nothing, so its velocity survives; a real
  // switch resets it to zero.
  if (!body || body->motion == motion) return;
  if (body->character) {
    PhysicsLog("SetMotion: body %u is a character; characters stay kinematic", id);
    return;
  }
  // Remembered because RemoveFromWorld clears the flag; a disabled body gets its new motion but
  // stays out.
  const bool enabled = body->enabled;
  if (enabled) impl_->RemoveFromWorld(*body);
  body->motion = motion;
  ApplyMotion(*body);
  if (enabled) impl_->AddToWorld(*body);
}

void PhysicsWorld::AddForce(BodyId id, Vec3 force) {
  PhysicsBody* body = impl_->Find(id, "AddForce");
  if (!body || !Dynamic(*body) || !body->enabled || !Finite(force)) return;
  // Bullet integrates the summed force over the next step and clears it afterwards: exactly force x dt.
  body->rigid->applyCentralForce(ToBt(force));
  body->rigid->activate(true);
}

void PhysicsWorld::AddImpulse(BodyId id, Vec3 impulse, Vec3 worldPoint) {
  PhysicsBody* body = impl_->Find(id, "AddImpulse");
  if (!body || !Dynamic(*body) || !body->enabled || !Finite(impulse) || !Finite(worldPoint)) return;
  btRigidBody& rigid = *body->rigid;
  // Bullet wants the point relative to the centre of mass: a hit 1 m above the centre passes (0,
  // 1, 0), and a sideways impulse there also spins the body.
  rigid.applyImpulse(ToBt(impulse), ToBt(worldPoint) - rigid.getCenterOfMassPosition());
  rigid.activate(true);
}

Vec3 PhysicsWorld::Velocity(BodyId id) const {
  const PhysicsBody* body = impl_->Find(id, "Velocity");
  if (!body) return Vec3(0.0f);
  if (body->character) return body->moveVelocity;
  return ToVec3(body->rigid->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(BodyId id, Vec3 velocity) {
  PhysicsBody* body = impl_->Find(id, "SetVelocity");
  // Unlike a force, a velocity is accepted while the body is disabled and is still there when it
  // returns.
  if (!body || !Dynamic(*body) || !Finite(velocity)) return;
  body->rigid->setLinearVelocity(ToBt(velocity));
  body->rigid->activate(true);
}

void* PhysicsWorld::User(BodyId id) const {
  // Looks in the map directly instead of through Find, so asking for a removed body's id logs
  // nothing.
  auto found = impl_->bodies.find(id);
  return found == impl_->bodies.end() ? nullptr : found->second->user;
}

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }

void PhysicsWorld::SetGravity(Vec3 gravity) {
  if (!Finite(gravity)) return;
  // Bullet hands new gravity only to awake bodies, so wake them all first.
  for (auto& entry : impl_->bodies)
    if (entry.second->enabled && Dynamic(*entry.second)) entry.second->rigid->activate(true);
  // Disabled bodies can be left out above, as addRigidBody gives them the world's current gravity
  // when they return.
  impl_->world.setGravity(ToBt(gravity));
}

void PhysicsWorld::Step(float dt) {
  // Cleared before the check, so a refused step leaves an empty list and not the previous step's
  // events again.
  impl_->events.clear();
  if (!(std::isfinite(dt) && dt > 0.0f)) {
    PhysicsLog("Step: dt %g is not a positive time; nothing simulated", static_cast<double>(dt));
    return;
  }
  // No substeps: the caller's fixed step is the only clock, which keeps runs reproducible.
  impl_->world.stepSimulation(dt, 0, dt);
  // Runs after the simulation, when the dispatcher holds this step's contacts.
  impl_->contacts.Update(impl_->dispatcher, impl_->events);
}

const std::vector<ContactEvent>& PhysicsWorld::Events() const { return impl_->events; }

}  // namespace engine
