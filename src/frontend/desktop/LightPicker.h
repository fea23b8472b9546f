#pragma once
// Chooses which lights shine on what. Per frame: at most kMaxFrameLights of the scene's lights,
// those whose reach comes nearest the eye. Per draw: up to kMaxDrawLights of those that reach its
// bounds, strongest where they touch it first, so the shader loops over a handful, not the house.
#include <cstdint>
#include <vector>

#include "engine/render/RenderList.h"
#include "frontend/desktop/MeshShader.h"

namespace desktop {

struct DrawLights {
  int count = 0;
  std::uint8_t index[kMaxDrawLights] = {};  // into LightPicker::Light
};

class LightPicker {
 public:
  void BeginFrame(const std::vector<engine::LightDraw>& lights, engine::Vec3 eye);
  int Count() const { return count_; }
  const engine::LightDraw& Light(int i) const { return *frame_[i]; }
  DrawLights Pick(const engine::MeshDraw& mesh) const;

 private:
  const engine::LightDraw* frame_[kMaxFrameLights] = {};
  int count_ = 0;
};

}  // namespace desktop
