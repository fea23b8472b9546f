#pragma once
// The look rotation of the first-person controller: turns the body about the vertical axis and the
// camera about its sideways axis by the drag times the look sensitivity, in degrees.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class MouseLook {
 public:
  bool clampVerticalRotation = true;
  float MinimumX = -80.0f;    // degrees, looking up
  float MaximumX = 80.0f;     // degrees, looking down
  bool smooth = false;
  float smoothTime = 5.0f;    // interpolation factor per second while smooth
  engine::Vec2 LookAxis{0.0f};  // this frame's look input, pixels (x right, y up)

  // Takes the current local rotations as the targets.
  void Init(const engine::Transform& character, const engine::Transform& camera);
  void LookRotation(engine::Transform& character, engine::Transform& camera);

 private:
  engine::Quat characterTarget_{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Quat cameraTarget_{1.0f, 0.0f, 0.0f, 0.0f};
};
