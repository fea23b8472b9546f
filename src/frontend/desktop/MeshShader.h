#pragma once
// GLSL for lit primitives. Each surface pattern and each count of lights gets its own program: a
// software rasteriser runs every branch of a per-pixel switch and one extra turn of every variable
// loop, so what is chosen per draw must be compiled in, not branched on.
#include <string>

#include "engine/render/RenderList.h"

namespace desktop {

inline constexpr int kMaxFrameLights = 32;  // lights uploaded per frame
inline constexpr int kMaxDrawLights = 4;    // lights that shine on one draw, the strongest (the shader writes out 4)

const char* MeshVertexSource();
std::string MeshFragmentSource(engine::Pattern pattern, int lights);  // lights 0..kMaxDrawLights

}  // namespace desktop
