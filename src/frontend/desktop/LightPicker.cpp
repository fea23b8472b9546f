#include "frontend/desktop/LightPicker.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using engine::Vec3;

// Half extents of each unit primitive (box, sphere, capsule, cylinder, plane).
const Vec3 kHalfExtent[] = {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 1.0f, 0.5f}, {0.5f, 1.0f, 0.5f}, {5.0f, 0.0f, 5.0f}};

constexpr float kFaintest = 0.015f;  // of full brightness, where the light first touches the draw

float Brightness(engine::Color c) { return std::max({c.r, c.g, c.b}); }

}  // namespace

void LightPicker::BeginFrame(const std::vector<engine::LightDraw>& lights, Vec3 eye) {
  // Keep the lights whose reach comes nearest the eye, in a small sorted array (no allocation).
  float reachGap[kMaxFrameLights];
  count_ = 0;
  for (const engine::LightDraw& l : lights) {
    const float gap = glm::length(l.position - eye) - l.range;
    if (count_ == kMaxFrameLights && gap >= reachGap[count_ - 1]) continue;
    int at = count_ < kMaxFrameLights ? count_++ : count_ - 1;
    while (at > 0 && reachGap[at - 1] > gap) {
      reachGap[at] = reachGap[at - 1];
      frame_[at] = frame_[at - 1];
      --at;
    }
    reachGap[at] = gap;
    frame_[at] = &l;
  }
}

DrawLights LightPicker::Pick(const engine::MeshDraw& mesh) const {
  DrawLights out;
  if (count_ == 0) return out;
  // The draw's world bounds: its unit shape's box carried through the placement.
  const int p = std::clamp(static_cast<int>(mesh.primitive), 0, 4);
  const Vec3 centre(mesh.world[3]);
  const Vec3 h = kHalfExtent[p];
  const Vec3 extent = glm::abs(Vec3(mesh.world[0])) * h.x + glm::abs(Vec3(mesh.world[1])) * h.y +
                      glm::abs(Vec3(mesh.world[2])) * h.z;
  float score[kMaxDrawLights];
  for (int i = 0; i < count_; ++i) {
    const engine::LightDraw& l = *frame_[i];
    const Vec3 outside = glm::max(glm::abs(l.position - centre) - extent, Vec3(0.0f));
    const float d2 = glm::dot(outside, outside);
    const float r2 = l.range * l.range;
    if (d2 >= r2) continue;
    // How strong the light is where it first touches the draw, by the shader's falloff; a light
    // too faint there to change a pixel is not worth a turn of the shader's loop.
    const float w = 1.0f - d2 / r2;
    const float s = w * w * w * Brightness(l.color);
    if (s < kFaintest) continue;
    if (out.count == kMaxDrawLights && s <= score[out.count - 1]) continue;
    int at = out.count < kMaxDrawLights ? out.count++ : out.count - 1;
    while (at > 0 && score[at - 1] < s) {
      score[at] = score[at - 1];
      out.index[at] = out.index[at - 1];
      --at;
    }
    score[at] = s;
    out.index[at] = static_cast<std::uint8_t>(i);
  }
  return out;
}

}  // namespace desktop
