/*
 * Turns the offset between two points into yaw and pitch angles, with no roll.
 */
#include "game/story/Facing.h"

#include <cmath>

engine::Quat LookFromTo(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  if (flat < 1e-5f && std::fabs(d.y) < 1e-5f) return engine::Quat{1.0f, 0.0f, 0.0f, 0.0f};
  // An offset of (1, -1, 0) gives yaw 90 and pitch 45, looking down along +x.
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  const float pitch = -glm::degrees(std::atan2(d.y, flat));  // positive pitch looks down
  return engine::EulerDegrees({pitch, yaw, 0.0f});
}

// Giving the target the height of from makes the pitch zero.
engine::Quat YawFromTo(engine::Vec3 from, engine::Vec3 to) {
  return LookFromTo(from, {to.x, from.y, to.z});
}
