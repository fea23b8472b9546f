#pragma once
// GLSL for lit primitives. Each surface pattern gets its own program: a software rasteriser runs
// every branch of a per-pixel switch, so a pattern chosen per draw must not be a branch.
#include <string>

#include "engine/render/RenderList.h"

namespace desktop {

inline constexpr int kMaxFrameLights = 32;  // lights uploaded per frame
inline constexpr int kMaxDrawLights = 8;    // lights that shine on one draw

const char* MeshVertexSource();
std::string MeshFragmentSource(engine::Pattern pattern);

}  // namespace desktop
