#pragma once
// Turns an object (a cutscene camera) so that its forward points at a world position, upright.
// A target at the object's own position, or straight above or below it, leaves the rotation alone.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

void FaceTowards(engine::Transform& t, engine::Vec3 target);
