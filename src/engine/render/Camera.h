#pragma once
// A view into the world. The enabled camera with the highest depth is the one drawn.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Camera : public Component {
 public:
  int depth = 0;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.05f;
  float farClipPlane = 300.0f;
  Color backgroundColor{0.05f, 0.06f, 0.08f, 1.0f};

  static void Describe(ClassBuilder<Camera>& c) {
    c.Field("depth", &Camera::depth)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
  }
};

// The camera that is drawn this frame, or null.
Camera* MainCamera();

}  // namespace engine
