/*
 * Converts a pixel to a world ray and a world point back to a pixel, both through the same Frustum
 * built from the camera's field of view and the current screen size, so the two undo each other
 * while neither changes.
 */
#include "engine/physics/ScreenRay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct Frustum {
  float halfW, halfH;  // pixels
  float tanY, tanX;    // half-angle tangents
};

Frustum FrustumOf(const Camera& camera) {
  const float w = static_cast<float>(std::max(1, Application::screenWidth()));
  const float h = static_cast<float>(std::max(1, Application::screenHeight()));
  // The clamp keeps the tangent finite and above zero; at 0 degrees WorldToScreenPoint would
  // divide by zero. 60 degrees on a 1920x1080 screen gives tanY 0.577 and tanX 1.026.
  const float tanY = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
  return {w * 0.5f, h * 0.5f, tanY, tanY * w / h};
}

}  // namespace

void ScreenPointToRay(const Camera& camera, Vec2 screen, Vec3& origin, Vec3& direction) {
  const Frustum f = FrustumOf(camera);
  const float nx = (screen.x - f.halfW) / f.halfW;  // -1 left .. 1 right
  const float ny = (f.halfH - screen.y) / f.halfH;  // -1 bottom .. 1 top
  const Transform& t = camera.transform();
  origin = t.position();
  direction = glm::normalize(t.rotation() * Vec3(nx * f.tanX, ny * f.tanY, 1.0f));
}

bool WorldToScreenPoint(const Camera& camera, Vec3 world, Vec2& screen) {
  const Transform& t = camera.transform();
  const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  // At the camera plane the divisions below would blow up, and behind it the point would come out
  // mirrored; screen stays untouched.
  if (local.z <= 1e-6f) return false;
  const Frustum f = FrustumOf(camera);
  const float nx = local.x / (local.z * f.tanX);
  const float ny = local.y / (local.z * f.tanY);
  screen = {f.halfW + nx * f.halfW, f.halfH - ny * f.halfH};
  return true;
}

}  // namespace engine
