#pragma once
// Draws a RenderList with OpenGL 3.3 core: primitives batched by pattern and kind, lit by the
// scene's ambient, sun and nearest point lights and fogged with distance; world texts as textured
// quads; then the UI in screen pixels on top. Create it with the window's GL context current and
// destroy it before the window. Buffers are reused, so a steady frame allocates nothing.
#include <cstddef>
#include <vector>

#include "engine/render/RenderList.h"
#include "frontend/desktop/LightPicker.h"
#include "frontend/desktop/TextCache.h"

namespace desktop {

class GlRenderer : public engine::RenderDevice {
 public:
  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool Ok() const { return ok_; }  // false: the GL setup failed (logged) and Draw does nothing
  void Draw(const engine::RenderList& list) override;
  TextCache& Text() { return text_; }

 private:
  static constexpr int kPrimitiveCount = 5;
  static constexpr int kPatternCount = 8;
  static constexpr int kBucketCount = 2 * kPatternCount * kPrimitiveCount;  // opaque then see-through
  struct PrimitiveRange {
    int indexCount = 0;
    std::size_t indexOffset = 0;  // bytes into the index buffer
  };
  struct Instance {
    float model[16];
    float normal[9];  // inverse transpose of the model's 3x3, so scaled shapes light right
    float color[4];
    float material[2];  // pattern scale, emission
  };
  struct DrawRef {
    int bucket;
    std::uint32_t lightMask;  // which of the frame's lights shine on it; one draw call per set
    float depth;  // squared distance from the eye; opaque near to far, see-through far to near
    std::uint32_t mesh;
  };
  struct MeshProgram {
    unsigned id = 0;
    int viewProj = -1, eye = -1, sky = -1, ground = -1, towardsSun = -1, sunColor = -1;
    int fogColor = -1, fog = -1, time = -1, lightPos = -1, lightColor = -1;
    unsigned frame = 0;   // the frame whose uniforms it holds
    bool failed = false;  // did not compile; not tried again
  };
  static constexpr int kSpriteModes = 3;
  struct SpriteProgram {
    unsigned id = 0;
    int transform = -1, texture = -1, eye = -1, fog = -1, fogColor = -1;
  };
  struct SpriteVertex {
    float x, y, z, u, v, r, g, b, a;
    float mode;  // 0 flat colour, 1 disc, 2 text coverage from the texture
  };

  bool Setup();
  bool HideUnderOpaqueUi(const engine::RenderList& list);  // true: an opaque panel covers the whole screen
  void DrawMeshes(const engine::RenderList& list, const engine::Mat4& viewProj);
  MeshProgram* MeshProgramFor(int pattern, int lights);  // built on first use; null if it failed
  void UseMeshProgram(MeshProgram& p, const engine::RenderList& list, const engine::Mat4& viewProj);
  void DrawInstances(int primitive, std::size_t first, std::size_t count);
  void SetDrawLights(const MeshProgram& p, std::uint32_t mask);
  void DrawWorldTexts(const engine::RenderList& list, const engine::Mat4& viewProj);
  void DrawUi(const engine::RenderList& list);
  void UiText(const engine::UiText& t);
  void PushQuad(const engine::Vec3 corners[4], engine::Vec4 uv, engine::Color color, float mode, unsigned texture);
  void FlushSprites();
  void BindInstances(std::size_t first);

  bool ok_ = false;
  TextCache text_;
  MeshProgram meshPrograms_[kPatternCount][kMaxDrawLights + 1];  // by pattern and light count
  unsigned frame_ = 0;
  SpriteProgram spritePrograms_[kSpriteModes];  // by SpriteVertex::mode
  unsigned meshVao_ = 0, meshVbo_ = 0, meshEbo_ = 0, instanceVbo_ = 0;
  unsigned spriteVao_ = 0, spriteVbo_ = 0;
  PrimitiveRange ranges_[kPrimitiveCount];
  std::vector<Instance> instances_;
  std::vector<DrawRef> order_;
  LightPicker lights_;
  float lightPos_[4 * kMaxFrameLights] = {};    // the frame's lights as the shader takes them
  float lightColor_[3 * kMaxFrameLights] = {};
  std::vector<SpriteVertex> sprites_;
  unsigned batchTexture_ = 0;
  engine::Mat4 passTransform_{1.0f};  // world view-projection or the UI's pixel projection
  int drawnWidth_ = 0, drawnHeight_ = 0;  // pixels, the screen the last frame was drawn for
  engine::Vec3 passEye_{0.0f};        // world texts fade into the fog from here
  float passFog_[2] = {1e30f, 0.0f};  // fog start, 1 / (end - start); the UI has none
  engine::Color passFogColor_{0, 0, 0, 1};
};

}  // namespace desktop
