#include "game/story/FaceTowards.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

// Uses left-handed look rotation, which matches +z forward. The negated length test also turns
// away a NaN distance.
void FaceTowards(engine::Transform& t, engine::Vec3 target) {
  const engine::Vec3 to = target - t.position();
  const float length = glm::length(to);
  if (!(length > 1e-4f)) return;
  const engine::Vec3 dir = to / length;
  // About 0.8 degrees from vertical; nearer than that, up gives no usable sideways axis.
  if (std::abs(glm::dot(dir, engine::kUp)) > 0.9999f) return;
  t.SetRotation(glm::quatLookAtLH(dir, engine::kUp));
}
