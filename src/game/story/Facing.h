#pragma once
// Rotations that look from one point at another, in the engine's axes (+z forward, +y up).
#include "engine/core/Math.h"

// Looks along (to - from), pitch included; the identity when the points meet.
engine::Quat LookFromTo(engine::Vec3 from, engine::Vec3 to);
// Looks along (to - from) in the horizontal plane only.
engine::Quat YawFromTo(engine::Vec3 from, engine::Vec3 to);
