// Turning to face a point: level yaw, pitch down for a point below, nothing for a point on the spot.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::Vec3;

TEST(LookAt, FacesThePointWithoutRoll) {
  const Vec3 targets[] = {{0, 0, 5}, {5, 0, 0}, {-3, 0, -4}, {2, 6, 1}, {1, -3, -2}, {0, 0, -1}};
  for (const Vec3 target : targets) {
    engine::GameObject o;
    o.transform().SetPosition({0.0f, 0.0f, 0.0f});
    o.transform().LookAt(target);
    EXPECT_GT(glm::dot(o.transform().forward(), glm::normalize(target)), 0.9999f) << target.x << " " << target.y << " " << target.z;
    EXPECT_NEAR(o.transform().right().y, 0.0f, 1e-5f);  // the horizon stays level
  }
}

TEST(LookAt, APointOnTheSpotLeavesTheRotation) {
  engine::GameObject o;
  o.transform().SetEulerAngles({10.0f, 30.0f, 0.0f});
  const engine::Quat before = o.transform().rotation();
  o.transform().LookAt(o.transform().position());
  EXPECT_NEAR(glm::dot(before, o.transform().rotation()), 1.0f, 1e-6f);
}
