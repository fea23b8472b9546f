/*
 * Turns the look input into rotations for the body and the camera. Init and LookRotation keep a
 * target for each; the targets are applied at once, or approached by slerp when smooth is set.
 * While MouseLookControll is off, nothing is turned.
 */
#include "game/player/MouseLook.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/state/VariblesGlobal.h"

namespace {

// Clamps the pitch of a rotation that turns about the sideways axis only.
engine::Quat ClampAroundX(engine::Quat q, float minDegrees, float maxDegrees) {
  // Dividing by w leaves x as the tangent of half the pitch. A pitch of 90 degrees gives x = 1, is
  // clamped to 80 and becomes tan(40°), about 0.84; normalizing then restores a unit rotation.
  q.x /= q.w;
  q.y /= q.w;
  q.z /= q.w;
  q.w = 1.0f;
  float angle = 2.0f * glm::degrees(std::atan(q.x));
  angle = glm::clamp(angle, minDegrees, maxDegrees);
  q.x = std::tan(0.5f * glm::radians(angle));
  return glm::normalize(q);
}

}  // namespace

void MouseLook::Init(const engine::Transform& character, const engine::Transform& camera) {
  characterTarget_ = character.localRotation();
  cameraTarget_ = camera.localRotation();
}

void MouseLook::LookRotation(engine::Transform& character, engine::Transform& camera) {
  if (!VariblesGlobal::MouseLookControll) return;
  if (!smooth) {
    // Start from where body and camera now point, so a turn made by something else is kept.
    characterTarget_ = character.localRotation();
    cameraTarget_ = camera.localRotation();
  }
  const float yaw = LookAxis.x * VariblesGlobal::Sensitivity;
  const float pitch = LookAxis.y * VariblesGlobal::Sensitivity;
  characterTarget_ = characterTarget_ * engine::EulerDegrees({0.0f, yaw, 0.0f});
  // Negated because a positive angle looks down while an upward drag is positive.
  cameraTarget_ = cameraTarget_ * engine::EulerDegrees({-pitch, 0.0f, 0.0f});
  if (clampVerticalRotation) cameraTarget_ = ClampAroundX(cameraTarget_, MinimumX, MaximumX);
  if (smooth) {
    // At 5 per second, a 0.02 s frame covers a tenth of the remaining turn; the clamp stops frames
    // over 0.2 s from overshooting.
    const float t = glm::clamp(smoothTime * engine::Time::deltaTime(), 0.0f, 1.0f);
    character.SetLocalRotation(glm::slerp(character.localRotation(), characterTarget_, t));
    camera.SetLocalRotation(glm::slerp(camera.localRotation(), cameraTarget_, t));
  } else {
    character.SetLocalRotation(characterTarget_);
    camera.SetLocalRotation(cameraTarget_);
  }
}
