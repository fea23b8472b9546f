#pragma once
// Draws a RenderList with OpenGL 3.3 core: lit primitives batched by kind, world texts as textured
// quads, then the UI in screen pixels on top. Create it with the window's GL context current and
// destroy it before the window. Buffers are reused, so a steady frame allocates nothing.
#include <cstddef>
#include <vector>

#include "engine/render/RenderList.h"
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
  struct PrimitiveRange {
    int indexCount = 0;
    std::size_t indexOffset = 0;  // bytes into the index buffer
  };
  struct Instance {
    float model[16];
    float normal[9];  // inverse transpose of the model's 3x3, so scaled shapes light right
    float color[4];
  };
  struct SpriteVertex {
    float x, y, z, u, v, r, g, b, a;
    float mode;  // 0 flat colour, 1 disc, 2 text coverage from the texture
  };

  bool Setup();
  void DrawMeshes(const engine::RenderList& list, const engine::Mat4& viewProj);
  void DrawWorldTexts(const engine::RenderList& list, const engine::Mat4& viewProj);
  void DrawUi(const engine::RenderList& list);
  void UiText(const engine::UiText& t);
  void PushQuad(const engine::Vec3 corners[4], engine::Vec4 uv, engine::Color color, float mode, unsigned texture);
  void FlushSprites();
  void BindInstances(std::size_t first);

  bool ok_ = false;
  TextCache text_;
  unsigned meshProgram_ = 0, spriteProgram_ = 0;
  int meshViewProj_ = -1, meshLight_ = -1, spriteTransform_ = -1, spriteTexture_ = -1;
  unsigned meshVao_ = 0, meshVbo_ = 0, meshEbo_ = 0, instanceVbo_ = 0;
  unsigned spriteVao_ = 0, spriteVbo_ = 0;
  PrimitiveRange ranges_[kPrimitiveCount];
  std::vector<Instance> instances_;
  std::vector<SpriteVertex> sprites_;
  unsigned batchTexture_ = 0;
  engine::Mat4 passTransform_{1.0f};  // world view-projection or the UI's pixel projection
  int drawnWidth_ = 0, drawnHeight_ = 0;  // pixels, the screen the last frame was drawn for
};

}  // namespace desktop
