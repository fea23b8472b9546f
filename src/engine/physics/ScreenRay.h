#pragma once
// Between screen pixels (origin top-left, y down) and the world as a camera sees it (+Z forward, +Y up,
// vertical field of view), at the current screen size.
#include "engine/core/Math.h"

namespace engine {

class Camera;

// The ray from the camera through a screen point; `direction` is unit.
void ScreenPointToRay(const Camera& camera, Vec2 screen, Vec3& origin, Vec3& direction);
// False when the point lies behind the camera (or on its plane); the result may be off screen.
bool WorldToScreenPoint(const Camera& camera, Vec3 world, Vec2& screen);

}  // namespace engine
