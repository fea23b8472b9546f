/*
 * Start finds the limbs and records how they rest; Update then picks one target pose a frame from
 * the Animator's bools, eases the stored angles towards it and writes them on top of the rest
 * pose. The rest pose is read only in Start, so whatever the limbs hold at that moment becomes the
 * base of every later pose.
 */
#include "engine/anim/PoseRig.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Searches depth first and returns the first match, so of two limbs with the same name the earlier
// branch wins. The root itself is not tested.
GameObject* FindChild(Transform& root, const std::string& name) {
  for (Transform* c : root.children()) {
    if (c->gameObject().name == name) return &c->gameObject();
    if (GameObject* deeper = FindChild(*c, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

void PoseRig::Start() {
  const std::string* names[kLimbs] = {&figure, &body, &head, &armLeft, &armRight, &legLeft, &legRight};
  std::string missing;
  for (int i = 0; i < kLimbs; ++i) {
    GameObject* o = names[i]->empty() ? nullptr : FindChild(transform(), *names[i]);
    if (!o && !names[i]->empty()) missing += (missing.empty() ? "\"" : ", \"") + *names[i] + "\"";
    joints_[i].object = o;
    if (o) {
      joints_[i].rest = o->transform().localRotation();
      joints_[i].restPosition = o->transform().localPosition();
    }
  }
  if (!missing.empty()) log::Line("PoseRig on \"" + gameObject().name + "\": no limb " + missing + "; it stays still");
}

void PoseRig::Update() {
  const float dt = Time::deltaTime();
  clock_ += dt;
  const Animator* animator = gameObject().GetComponent<Animator>();
  auto on = [&](const std::string& b) { return animator && !b.empty() && animator->GetBool(b); };

  Vec3 target[kLimbs] = {};
  float bob = 0.0f;  // m the body rises in the walk
  // The order of the branches is the priority: die beats attack, then walk, then search. Without
  // an Animator every test is false and the rig idles.
  if (on(dieBool)) {
    target[kFigure] = {-85.0f, 0.0f, 0.0f};
    target[kArmL] = {-60.0f, 0.0f, -30.0f};
    target[kArmR] = {-60.0f, 0.0f, 30.0f};
  } else if (on(attackBool)) {
    const float strike = std::sin(clock_ * 9.0f);
    target[kBody] = {15.0f, 0.0f, 0.0f};
    target[kArmL] = {-130.0f + 50.0f * strike, 0.0f, -10.0f};
    target[kArmR] = {-130.0f - 50.0f * strike, 0.0f, 10.0f};
    target[kHead] = {10.0f, 0.0f, 0.0f};
  } else if (on(walkBool)) {
    // One full cycle takes 1 / pace seconds, about 0.59 s at 1.7. Each arm swings against the leg
    // on its side, at 0.6 of the stride: 16.8 degrees for 28.
    const float s = std::sin(clock_ * pace * 6.2831853f);
    target[kLegL] = {stride * s, 0.0f, 0.0f};
    target[kLegR] = {-stride * s, 0.0f, 0.0f};
    target[kArmL] = {-0.6f * stride * s, 0.0f, 0.0f};
    target[kArmR] = {0.6f * stride * s, 0.0f, 0.0f};
    // The absolute value lifts the body twice a cycle, once for each step.
    bob = 0.03f * std::fabs(s);
  } else if (on(searchBool)) {
    target[kHead] = {8.0f, 55.0f * std::sin(clock_ * 1.3f), 0.0f};
    target[kBody] = {0.0f, 15.0f * std::sin(clock_ * 1.3f - 0.6f), 0.0f};
    target[kArmL] = {-20.0f, 0.0f, -10.0f};
    target[kArmR] = {-20.0f, 0.0f, 10.0f};
  } else {  // idle: only breathing
    target[kBody] = {2.0f * std::sin(clock_ * 1.8f), 0.0f, 0.0f};
    target[kHead] = {3.0f * std::sin(clock_ * 0.9f), 0.0f, 0.0f};
  }

  // The exponential makes easing independent of frame rate: two frames of 1/60 s close the same
  // gap as one of 1/30 s. With blend 8 and 1/60 s, k is about 0.125. A negative blend counts as 0,
  // which holds the eased limbs still.
  const float k = 1.0f - std::exp(-std::max(0.0f, blend) * dt);
  for (int i = 0; i < kLimbs; ++i) {
    Joint& j = joints_[i];
    GameObject* o = j.object.get();
    if (!o) continue;
    // The walk's swing follows its cycle directly; easing it would flatten the stride.
    const bool cyclic = on(walkBool) && !on(attackBool) && !on(dieBool) && i >= kArmL;
    j.angles = cyclic ? target[i] : j.angles + (target[i] - j.angles) * k;
    // Computed from the rest rotation each frame, so turns never pile up.
    o->transform().SetLocalRotation(j.rest * EulerDegrees(j.angles));
    if (i == kBody) o->transform().SetLocalPosition(j.restPosition + Vec3(0.0f, bob, 0.0f));
  }
}

}  // namespace engine
