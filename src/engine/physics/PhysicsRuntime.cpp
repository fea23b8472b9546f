/*
 * Keeps the physics world and the game's Transforms in agreement. A step runs in a fixed order:
 * Sync pushes changes made by the game into the world, the world advances, WriteBack copies
 * dynamic bodies to their Transforms, and Deliver calls the contact callbacks. The built and
 * synced fields on each Collider record what the world was last told, and comparing against them
 * decides whether a body is moved, switched to another motion or rebuilt. Characters take their
 * own path: MoveCharacter sweeps them on request, with the bodies riding on them switched off. The
 * colliders_ map ties body ids to enabled colliders and must change together with body_.
 */
#include "engine/physics/PhysicsRuntime.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Compares floats exactly on purpose: both sides come from Shape(), so unchanged settings give
// equal values and any real edit shows.
bool SameShape(const ShapeDesc& a, const ShapeDesc& b) {
  return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius && a.height == b.height &&
         a.center == b.center;
}

// The motion and mass a collider's body should have now. A Rigidbody moves the first collider of its object;
// further colliders there ride along as kinematic bodies.
void MotionFor(const Collider& c, const Rigidbody* leaving, Motion& motion, float& mass) {
  motion = Motion::Static;
  mass = 1.0f;
  const Rigidbody* rb = c.attachedRigidbody();
  // A leaving Rigidbody counts as absent even though the lookup still finds it on the object, so
  // the body falls back to static. A disabled one has the same effect.
  if (!rb || rb == leaving || !rb->enabled()) return;
  if (rb->collider() != &c) {
    motion = Motion::Kinematic;
    return;
  }
  motion = rb->isKinematic ? Motion::Kinematic : Motion::Dynamic;
  mass = rb->mass;
}

Vec3 CharacterCentre(const CharacterController& cc) {
  const Transform& t = cc.transform();
  // The offset is scaled first, then rotated, then added to the position. MoveCharacter undoes
  // exactly this sum, so the two must change together.
  return t.position() + t.rotation() * (cc.center * t.lossyScale());
}

// Solid bodies of the character's own object and its children (a head collider, a held item): its sweeps pass
// through them, as they ride along with it.
void OwnSolids(const GameObject& o, const Collider& self, std::vector<BodyId>& out) {
  for (const auto& component : o.components()) {
    const auto* c = dynamic_cast<const Collider*>(component.get());
    // Removed components and colliders without a body are skipped, and triggers are left enabled.
    if (c && c != &self && !c->removed() && c->bodyId() != kNoBody && !c->isTrigger) out.push_back(c->bodyId());
  }
  for (const Transform* child : o.transform().children()) OwnSolids(child->gameObject(), self, out);
}

void CharacterSize(const CharacterController& cc, float& radius, float& height) {
  // The capsule stays round, so the wider horizontal scale wins: radius 0.3 under scale (1, 2,
  // 1.5) gives 0.45, and a height of 1.8 becomes 3.6. The absolute value keeps mirrored objects
  // from getting negative sizes.
  const Vec3 s = glm::abs(cc.transform().lossyScale());
  radius = cc.radius * std::max(s.x, s.z);
  height = cc.height * s.y;
}

}  // namespace

PhysicsRuntime::PhysicsRuntime() = default;

PhysicsRuntime::~PhysicsRuntime() {
  // Colliders still in the world must not hand this world's ids to the next one.
  for (auto& entry : colliders_) entry.second->body_ = kNoBody;
}

// Returns null silently when there is no engine, and with a log line naming the caller when the
// engine has another physics object or none. Every caller has to handle null.
PhysicsRuntime* PhysicsRuntime::Get(const char* caller) {
  if (!Engine::Exists()) return nullptr;
  auto* runtime = dynamic_cast<PhysicsRuntime*>(Engine::Get().physics());
  if (!runtime) log::Line(std::string("physics: ") + caller + ": this engine has no physics world");
  return runtime;
}

void PhysicsRuntime::SetGravity(Vec3 g) {
  gravity_ = g;
  world_.SetGravity(g);
}

Collider* PhysicsRuntime::ColliderOf(BodyId id) const {
  auto found = colliders_.find(id);
  return found == colliders_.end() ? nullptr : found->second;
}

// --- colliders ----------------------------------------------------------------------------------

void PhysicsRuntime::Add(Collider& c) {
  // A second call for a collider already in the world does nothing, so one collider never owns two
  // bodies.
  if (c.body_ != kNoBody) return;
  const Transform& t = c.transform();
  const Vec3 scale = t.lossyScale();
  if (auto* cc = dynamic_cast<CharacterController*>(&c)) {
    float radius = 0, height = 0;
    CharacterSize(*cc, radius, height);
    c.body_ = world_.AddCharacter(radius, height, CharacterCentre(*cc), &c);
    c.character_ = true;
    c.builtMotion_ = Motion::Kinematic;
    c.builtMass_ = 1.0f;
    c.builtTrigger_ = false;
  } else {
    BodyDesc desc;
    desc.shape = c.Shape();
    desc.trigger = c.isTrigger;
    desc.walkThrough = c.walkThrough;
    MotionFor(c, nullptr, desc.motion, desc.mass);
    desc.position = t.position();
    desc.rotation = t.rotation();
    desc.scale = scale;
    desc.user = &c;
    desc.owner = reinterpret_cast<std::uintptr_t>(&c.gameObject());  // an object's colliders never meet
    c.body_ = world_.AddBody(desc);
    c.builtMotion_ = desc.motion;
    c.builtMass_ = desc.mass;
    c.builtTrigger_ = c.isTrigger;
    c.builtWalkThrough_ = c.walkThrough;
  }
  // From here on the stored values describe the new body. Leaving one out would make the next Sync
  // see a change that did not happen, or miss one that did.
  c.builtShape_ = c.Shape();
  c.builtScale_ = scale;
  c.syncedPosition_ = t.position();
  c.syncedRotation_ = t.rotation();
  colliders_[c.body_] = &c;
}

void PhysicsRuntime::Remove(Collider& c) {
  if (c.body_ == kNoBody) return;
  auto found = colliders_.find(c.body_);
  // The body is destroyed only if the map still ties this id to this very collider, so a stale id
  // cannot take out another collider's body.
  if (found != colliders_.end() && found->second == &c) {
    colliders_.erase(found);
    world_.RemoveBody(c.body_);
  }
  c.body_ = kNoBody;
}

void PhysicsRuntime::Refresh(Collider& c, const Rigidbody* leaving) {
  // Characters are skipped because their motion does not depend on a Rigidbody.
  if (c.body_ == kNoBody || c.character_) return;
  Motion motion;
  float mass;
  MotionFor(c, leaving, motion, mass);
  // A mass change matters only for dynamic bodies. A kinematic body built with mass 2 is left
  // alone when the mass becomes 5, and is rebuilt once it turns dynamic, since 5 still differs
  // from builtMass_.
  if (motion == c.builtMotion_ && (motion != Motion::Dynamic || mass == c.builtMass_)) return;
  if (motion == Motion::Dynamic && mass != c.builtMass_) {
    // The world keeps a body's mass from its creation, so a new mass means a new body.
    Remove(c);
    Add(c);
    return;
  }
  world_.SetMotion(c.body_, motion);
  c.builtMotion_ = motion;
}

// --- characters ---------------------------------------------------------------------------------

void PhysicsRuntime::ResizeCharacter(CharacterController& cc) {
  if (cc.body_ == kNoBody) return;
  float radius = 0, height = 0;
  CharacterSize(cc, radius, height);
  world_.SetCharacterSize(cc.body_, radius, height);
  // The capsule's place depends on scale and centre offset, so it is set again along with the
  // size. Its rotation stays identity however the object turns, which keeps it upright.
  world_.SetTransform(cc.body_, CharacterCentre(cc), Quat(1.0f, 0.0f, 0.0f, 0.0f));
  cc.builtShape_ = cc.Shape();
  cc.builtScale_ = cc.transform().lossyScale();
  cc.syncedPosition_ = cc.transform().position();
  cc.syncedRotation_ = cc.transform().rotation();
}

CollisionFlags PhysicsRuntime::MoveCharacter(CharacterController& cc, Vec3 displacement, float dt) {
  if (cc.body_ == kNoBody) return {};
  Transform& t = cc.transform();
  // A resize also places the capsule from the Transform, which is why the moved-by-game case is
  // only an else branch.
  if (!SameShape(cc.Shape(), cc.builtShape_) || t.lossyScale() != cc.builtScale_) {
    ResizeCharacter(cc);
  } else if (t.position() != cc.syncedPosition_ || t.rotation() != cc.syncedRotation_) {
    // Moved by the game since the capsule last moved (a hunter, a ladder): start from there.
    world_.SetTransform(cc.body_, CharacterCentre(cc), Quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  // Without this the sweep would collide with the character's own head collider or held item. The
  // call below must follow the move, or those bodies would stay out of the world.
  SetRidersEnabled(cc, false);
  const CollisionFlags flags = world_.MoveCharacter(cc.body_, displacement, dt);
  SetRidersEnabled(cc, true);
  Vec3 centre(0.0f);
  Quat ignored;
  world_.GetTransform(cc.body_, centre, ignored);
  // Inverse of CharacterCentre. With no rotation, center (0, 0.9, 0) and scale 2, a capsule centre
  // at height 1.8 puts the object's origin at height 0.
  t.SetPosition(centre - t.rotation() * (cc.center * t.lossyScale()));
  cc.syncedPosition_ = t.position();
  cc.syncedRotation_ = t.rotation();
  return flags;
}

void PhysicsRuntime::SetRidersEnabled(const CharacterController& cc, bool enabled) {
  // The list is gathered only when switching off and reused when switching on, so the same bodies
  // come back. Calls must therefore come in off/on pairs that do not nest: a second off would
  // overwrite the first list.
  if (!enabled) {
    ownSolids_.clear();
    OwnSolids(cc.gameObject(), cc, ownSolids_);
  }
  for (BodyId id : ownSolids_) world_.SetEnabled(id, enabled);
}

// --- the step -----------------------------------------------------------------------------------

void PhysicsRuntime::Sync(bool forStep) {
  // Rebuilding erases from and inserts into colliders_, which must not happen while the loop walks
  // it, so those colliders are collected and handled afterwards.
  std::vector<Collider*> rebuild;
  for (auto& [id, c] : colliders_) {
    const Transform& t = c->transform();
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    if (c->character_) {
      auto& cc = static_cast<CharacterController&>(*c);
      if (!SameShape(cc.Shape(), cc.builtShape_) || t.lossyScale() != cc.builtScale_) {
        ResizeCharacter(cc);
      } else if (position != c->syncedPosition_ || rotation != c->syncedRotation_) {
        world_.SetTransform(id, CharacterCentre(cc), Quat(1.0f, 0.0f, 0.0f, 0.0f));
      }
      c->syncedPosition_ = position;
      c->syncedRotation_ = rotation;
      continue;
    }
    // Shape, scale and both flags are fixed when a body is created, so a change in any of them
    // means a new body. Add then records the current placement as well.
    if (!SameShape(c->Shape(), c->builtShape_) || c->isTrigger != c->builtTrigger_ ||
        c->walkThrough != c->builtWalkThrough_ || t.lossyScale() != c->builtScale_) {
      rebuild.push_back(c);
      continue;
    }
    Motion motion;
    float mass;
    MotionFor(*c, nullptr, motion, mass);
    if (motion == Motion::Dynamic && mass != c->builtMass_) {
      rebuild.push_back(c);
      continue;
    }
    if (motion != c->builtMotion_) {
      world_.SetMotion(id, motion);
      c->builtMotion_ = motion;
    }
    // Kinematic bodies are placed every step, so the world knows their speed and they push what they meet.
    const bool moved = position != c->syncedPosition_ || rotation != c->syncedRotation_;
    // Outside a step an unmoved kinematic body is left alone. Dynamic bodies are placed only when
    // the game moved them, so the simulation's own result is not overwritten.
    if (moved || (forStep && motion == Motion::Kinematic)) world_.SetTransform(id, position, rotation);
    c->syncedPosition_ = position;
    c->syncedRotation_ = rotation;
    if (forStep && motion == Motion::Dynamic) {
      const Rigidbody* rb = c->attachedRigidbody();
      // With mass 2 and gravity (0, -9.81, 0) the force is (0, 19.62, 0). It is added again for
      // every step.
      if (rb && !rb->useGravity) world_.AddForce(id, -gravity_ * c->builtMass_);  // cancels gravity exactly
    }
  }
  for (Collider* c : rebuild) {
    Remove(*c);
    Add(*c);
  }
}

void PhysicsRuntime::WriteBack() {
  for (auto& [id, c] : colliders_) {
    // Only dynamic bodies are driven by the simulation. For static and kinematic ones the
    // Transform is the source, and characters write theirs in MoveCharacter.
    if (c->character_ || c->builtMotion_ != Motion::Dynamic) continue;
    Vec3 position(0.0f);
    Quat rotation;
    if (!world_.GetTransform(id, position, rotation)) continue;
    Transform& t = c->transform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    // Read back from the Transform rather than copied from the world: Sync compares exactly, so
    // any rounding in the setters would otherwise pass for a move by the game.
    c->syncedPosition_ = t.position();
    c->syncedRotation_ = t.rotation();
  }
}

void PhysicsRuntime::Deliver() {
  if (world_.Events().empty()) return;
  // The copy keeps the loop valid whatever the callbacks do to the world's own list.
  const std::vector<ContactEvent> events = world_.Events();  // a callback may add or remove bodies
  Engine& engine = Engine::Get();
  for (const ContactEvent& e : events) {
    for (int side = 0; side < 2; ++side) {
      // Looked up again for each side: a callback may have switched either collider off.
      Collider* self = ColliderOf(side == 0 ? e.a : e.b);
      Collider* other = ColliderOf(side == 0 ? e.b : e.a);
      // Once either collider is gone, neither side hears of the event any more.
      if (!self || !other) continue;
      engine.SendToComponents(self->gameObject(), [&](Component& component) {
        switch (e.kind) {
          case ContactEvent::TriggerEnter: component.OnTriggerEnter(*other); break;
          case ContactEvent::TriggerExit: component.OnTriggerExit(*other); break;
          case ContactEvent::CollisionEnter: component.OnCollisionEnter(*other); break;
        }
      });
    }
  }
}

void PhysicsRuntime::Step(float fixedDt) {
  Sync(true);
  world_.Step(fixedDt);
  WriteBack();
  // Set before Deliver so that queries made inside contact callbacks in this frame do not start
  // another sync.
  if (Engine::Exists()) syncedFrame_ = Engine::Get().frame();
  Deliver();
}

// Limits queries to one sync per frame, however many casts the game makes. It passes false because
// no step follows, so no forces are added.
void PhysicsRuntime::SyncIfStale() {
  if (!Engine::Exists()) return;
  const long long frame = Engine::Get().frame();
  if (frame == syncedFrame_) return;
  Sync(false);
  syncedFrame_ = frame;
}

GameObject* PhysicsRuntime::PickAt(Vec2 screen) {
  Camera* camera = MainCamera();
  if (!camera) return nullptr;
  Sync(false);  // what the finger sees is this frame's placement
  Vec3 origin, direction;
  ScreenPointToRay(*camera, screen, origin, direction);
  // The viewer's own capsule never takes the press, even where the camera pokes out of it (crouching).
  BodyId ignore = kNoBody;
  // Climbs from the camera through its parents and stops at the first character that has a body,
  // so a camera on a child of the player finds the player's capsule. Without one, ignore stays
  // kNoBody.
  for (const Transform* t = &camera->transform(); t && ignore == kNoBody; t = t->parent()) {
    if (auto* cc = t->gameObject().GetComponent<CharacterController>()) ignore = cc->bodyId();
  }
  // The far clip plane bounds the ray, so a press cannot pick what lies beyond the camera's
  // drawing range.
  const auto hit = world_.Raycast(origin, direction, camera->farClipPlane, ignore);
  if (!hit) return nullptr;
  Collider* c = ColliderOf(hit->body);
  return c ? &c->gameObject() : nullptr;
}

}  // namespace engine
