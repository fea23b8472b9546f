/*
 * Finds the pixel where a finger would touch a world object, and turns the player's body and
 * camera to face a point. ScreenPointOf projects the point from PressPoint and then picks back
 * through physics at that pixel, so it succeeds only when the pick lands on the object itself or a
 * descendant. Both public checks report a refusal as a sentence in why and stop at the first one
 * that applies.
 */
#include "frontend/headless/WorldPointer.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"

namespace headless {
namespace {

// Climbs the parent chain from o, and o itself counts, so a collider on a child still stands for
// its root.
bool IsWithin(const engine::GameObject& o, const engine::GameObject& root) {
  for (const engine::Transform* t = &o.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &root) return true;
  }
  return false;
}

std::string Quoted(const engine::GameObject& o) { return "\"" + o.name + "\""; }

}  // namespace

engine::Vec3 PressPoint(engine::GameObject& object) {
  const engine::Collider* c = object.GetComponentInChildren<engine::Collider>();
  // Only the first collider found is considered: if it is switched off, the origin is used even
  // when another child has an active one.
  if (!c || !c->isActiveAndEnabled()) return object.transform().position();
  // The centre is in the collider's own space, and w = 1 lets the translation apply: centre (0, 1,
  // 0) on an unturned, unscaled object at (5, 0, 0) gives (5, 1, 0).
  return engine::Vec3(c->transform().localToWorld() * engine::Vec4(c->center, 1.0f));
}

bool ScreenPointOf(engine::GameObject& object, engine::Vec2& at, std::string& why) {
  engine::Camera* camera = engine::MainCamera();
  if (!camera) {
    why = "no camera is drawn, so " + Quoted(object) + " cannot be seen";
    return false;
  }
  if (!engine::WorldToScreenPoint(*camera, PressPoint(object), at)) {
    why = Quoted(object) + " is behind the camera";
    return false;
  }
  const float w = static_cast<float>(engine::Application::screenWidth());
  const float h = static_cast<float>(engine::Application::screenHeight());
  // Written as a negated range test so that a NaN coordinate is refused too. At width 1920, x =
  // 1919.5 passes and 1920 does not.
  if (!(at.x >= 0 && at.x < w && at.y >= 0 && at.y < h)) {
    why = Quoted(object) + " is off screen";
    return false;
  }
  engine::PhysicsSystem* physics = engine::Engine::Get().physics();
  engine::GameObject* hit = physics ? physics->PickAt(at) : nullptr;
  if (!hit) {
    why = "nothing to press at " + Quoted(object) + " (no collider under its point)";
    return false;
  }
  if (!IsWithin(*hit, object)) {
    why = Quoted(object) + " is covered by " + Quoted(*hit);
    return false;
  }
  return true;
}

bool FaceTowards(engine::Vec3 point, bool pitch, std::string& why) {
  engine::GameObject* player = engine::FindWithTag("Player");
  if (!player) {
    why = "no active object tagged \"Player\"";
    return false;
  }
  engine::Camera* camera = engine::MainCamera();
  if (!camera || !IsWithin(camera->gameObject(), *player)) {
    why = "the drawn camera is not the player's";
    return false;
  }
  engine::Transform& body = player->transform();
  engine::Transform& eye = camera->transform();
  // Twice: turning moves an eye that sits off the body's axis, which changes the angle a little.
  float yaw = std::atan2(body.forward().x, body.forward().z);
  for (int i = 0; i < 2; ++i) {
    const engine::Vec3 d = point - eye.position();
    // A point within 0.1 mm of straight above or below the eye gives no heading, so the yaw
    // reached so far stays.
    if (d.x * d.x + d.z * d.z < 1e-8f) break;
    // Yaw 0 faces +Z; an offset of (1, 0, 0) gives 90 degrees, facing +X.
    yaw = std::atan2(d.x, d.z);
    body.SetRotation(glm::angleAxis(yaw, engine::kUp));
  }
  if (pitch) {
    const engine::Vec3 d = point - eye.position();
    const float level = std::sqrt(d.x * d.x + d.z * d.z);
    // A point 1 m ahead and 1 m above the eye gives -45 degrees, which looks up.
    const float down = -std::atan2(d.y, level);  // +X turns the view down
    // Pitch is applied first and yaw about the world's up axis after it, which keeps the horizon
    // level.
    eye.SetRotation(glm::angleAxis(yaw, engine::kUp) * glm::angleAxis(down, engine::kRight));
  }
  return true;
}

}  // namespace headless
