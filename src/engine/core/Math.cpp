/*
 * Converts between Euler angles in degrees and quaternions, both ways in the same yaw, pitch, roll
 * order.
 */
#include "engine/core/Math.h"

namespace engine {

Quat EulerDegrees(Vec3 d) {
  const Vec3 r = glm::radians(d);
  const Quat yaw = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat pitch = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat roll = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return yaw * pitch * roll;
}

Vec3 ToEulerDegrees(Quat q) {
  // Inverse of yaw * pitch * roll (Y, X, Z intrinsic).
  const Mat4 m = glm::mat4_cast(glm::normalize(q));
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sp = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sp);
  float yaw, roll;
  if (std::abs(sp) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, yaw and roll turn about one axis, so yaw takes both: pitch 90,
    // yaw 30, roll 10 reads back as 90, 20, 0.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.0f;
  }
  return glm::degrees(Vec3(pitch, yaw, roll));
}

}  // namespace engine
