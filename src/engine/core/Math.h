#pragma once
// Math types shared by the whole engine. Units: metres, seconds, degrees where a name says so.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // linear RGBA, 0..1

// Euler angles in degrees, applied Y (yaw), then X (pitch), then Z (roll), as a level editor shows them.
Quat EulerDegrees(Vec3 degrees);
Vec3 ToEulerDegrees(Quat q);

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};  // +Z is forward, +X right, +Y up (left-handed view like most editors)
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

}  // namespace engine
