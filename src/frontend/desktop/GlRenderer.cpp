#include "frontend/desktop/GlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "frontend/desktop/GlApi.h"
#include "frontend/desktop/PrimitiveMesh.h"

namespace desktop {
namespace {

using engine::Color;
using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPos, 1.0);
  vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

// One sun plus a sky/ground ambient: enough to read the shapes of a grey-box level.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float sun = max(dot(n, uLight), 0.0);
  vec3 ambient = mix(vec3(0.22, 0.21, 0.20), vec3(0.38, 0.40, 0.44), 0.5 + 0.5 * n.y);
  fragColor = vec4(vColor.rgb * (ambient + vec3(0.72, 0.70, 0.66) * sun), vColor.a);
}
)";

const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = aMode;
  gl_Position = uTransform * vec4(aPos, 1.0);
}
)";

const char* const kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (vMode > 1.5) {
    c.a *= texture(uTexture, vUv).r;
  } else if (vMode > 0.5) {
    float d = length(vUv - vec2(0.5)) * 2.0;
    float edge = fwidth(d);
    c.a *= 1.0 - smoothstep(1.0 - edge, 1.0, d);
  }
  if (c.a <= 0.0) discard;
  fragColor = c;
}
)";

const Vec3 kTowardsSun = glm::normalize(Vec3(-0.35f, 0.85f, -0.45f));
constexpr float kWorldFontPixel = 0.1f;  // metres per glyph pixel at characterSize 1, as in the editor scenes come from
constexpr int kWorldDefaultFontSize = 13;  // a TextMesh with font size 0 uses the font's own size
constexpr int kWorldRenderSize = 48;       // pixels; world text is rendered at least this big so it stays sharp up close

int Column(engine::TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(engine::TextAlign a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

// Calls fn(line, index) for each '\n'-separated line; returns the number of lines.
template <class Fn>
int ForEachLine(std::string_view text, Fn&& fn) {
  int index = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    fn(line, index++);
    if (end == std::string_view::npos) return index;
    start = end + 1;
  }
}

int LineCount(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

GlRenderer::GlRenderer() {
  ok_ = Setup();
  if (!ok_) SDL_Log("renderer: GL setup failed; frames will not be drawn");
}

GlRenderer::~GlRenderer() {
  if (!gl.DeleteBuffers) return;
  const unsigned buffers[] = {meshVbo_, meshEbo_, instanceVbo_, spriteVbo_};
  gl.DeleteBuffers(4, buffers);
  const unsigned arrays[] = {meshVao_, spriteVao_};
  gl.DeleteVertexArrays(2, arrays);
  if (meshProgram_) gl.DeleteProgram(meshProgram_);
  if (spriteProgram_) gl.DeleteProgram(spriteProgram_);
}

bool GlRenderer::Setup() {
  if (!LoadGl()) return false;
  meshProgram_ = BuildProgram("mesh", kMeshVertex, kMeshFragment);
  spriteProgram_ = BuildProgram("sprite", kSpriteVertex, kSpriteFragment);
  if (!meshProgram_ || !spriteProgram_) return false;
  meshViewProj_ = gl.GetUniformLocation(meshProgram_, "uViewProj");
  meshLight_ = gl.GetUniformLocation(meshProgram_, "uLight");
  spriteTransform_ = gl.GetUniformLocation(spriteProgram_, "uTransform");
  spriteTexture_ = gl.GetUniformLocation(spriteProgram_, "uTexture");

  // Every primitive in one vertex and one index buffer; each kind is a range of indices.
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int p = 0; p < kPrimitiveCount; ++p) {
    MeshData m = BuildPrimitive(static_cast<engine::Primitive>(p));
    const auto base = static_cast<std::uint32_t>(vertices.size());
    ranges_[p] = {static_cast<int>(m.indices.size()), indices.size() * sizeof(std::uint32_t)};
    vertices.insert(vertices.end(), m.vertices.begin(), m.vertices.end());
    for (std::uint32_t i : m.indices) indices.push_back(base + i);
  }
  gl.GenVertexArrays(1, &meshVao_);
  gl.BindVertexArray(meshVao_);
  gl.GenBuffers(1, &meshVbo_);
  gl.BindBuffer(GL_ARRAY_BUFFER, meshVbo_);
  gl.BufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(MeshVertex), vertices.data(), GL_STATIC_DRAW);
  gl.EnableVertexAttribArray(0);
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  gl.EnableVertexAttribArray(1);
  gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  gl.GenBuffers(1, &meshEbo_);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshEbo_);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
  gl.GenBuffers(1, &instanceVbo_);
  for (int loc = 2; loc <= 9; ++loc) {
    gl.EnableVertexAttribArray(loc);
    gl.VertexAttribDivisor(loc, 1);
  }

  gl.GenVertexArrays(1, &spriteVao_);
  gl.BindVertexArray(spriteVao_);
  gl.GenBuffers(1, &spriteVbo_);
  gl.BindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
  gl.EnableVertexAttribArray(0);
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, x)));
  gl.EnableVertexAttribArray(1);
  gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, u)));
  gl.EnableVertexAttribArray(2);
  gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, r)));
  gl.EnableVertexAttribArray(3);
  gl.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, mode)));
  gl.BindVertexArray(0);

  instances_.reserve(1024);
  sprites_.reserve(6 * 512);
  return gl.GetError() == GL_NO_ERROR;
}

void GlRenderer::Draw(const engine::RenderList& list) {
  if (!ok_ || list.screenWidth <= 0 || list.screenHeight <= 0) return;
  gl.Viewport(0, 0, list.screenWidth, list.screenHeight);
  const Color bg = list.hasCamera ? list.camera.background : Color(0, 0, 0, 1);
  gl.ClearColor(bg.r, bg.g, bg.b, 1.0f);
  gl.DepthMask(GL_TRUE);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (list.hasCamera) {
    const engine::CameraView& c = list.camera;
    // The world is left-handed (+Z forward, +Y up, +X right), so the view and projection are too.
    const Vec3 forward = c.rotation * Vec3(0, 0, 1);
    const Vec3 up = c.rotation * Vec3(0, 1, 0);
    const float nearClip = c.nearClip > 0.0f ? c.nearClip : 0.01f;
    const float farClip = c.farClip > nearClip ? c.farClip : nearClip + 1000.0f;
    const float fov = glm::radians(std::clamp(c.fieldOfView, 1.0f, 179.0f));
    const float aspect = static_cast<float>(list.screenWidth) / static_cast<float>(list.screenHeight);
    const Mat4 viewProj = glm::perspectiveLH_NO(fov, aspect, nearClip, farClip) * glm::lookAtLH(c.position, c.position + forward, up);
    DrawMeshes(list, viewProj);
    DrawWorldTexts(list, viewProj);
  }
  DrawUi(list);
  // The UI's text sizes follow the window, so after a resize what the old size rendered is never drawn again.
  if (list.screenWidth != drawnWidth_ || list.screenHeight != drawnHeight_) {
    drawnWidth_ = list.screenWidth;
    drawnHeight_ = list.screenHeight;
    text_.DropUnused();
  }
  text_.EndFrame();
}

void GlRenderer::BindInstances(std::size_t first) {
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const std::size_t base = first * sizeof(Instance);
  for (int col = 0; col < 4; ++col)
    gl.VertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<void*>(base + offsetof(Instance, model) + col * 4 * sizeof(float)));
  for (int col = 0; col < 3; ++col)
    gl.VertexAttribPointer(6 + col, 3, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<void*>(base + offsetof(Instance, normal) + col * 3 * sizeof(float)));
  gl.VertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, color)));
}

void GlRenderer::DrawMeshes(const engine::RenderList& list, const Mat4& viewProj) {
  if (list.meshes.empty()) return;
  // Counting sort into buckets: all opaque kinds first, then the see-through ones over them.
  std::size_t start[2 * kPrimitiveCount + 1] = {};
  auto bucket = [](const engine::MeshDraw& m) {
    const int p = std::clamp(static_cast<int>(m.primitive), 0, kPrimitiveCount - 1);
    return (m.color.a < 0.999f ? kPrimitiveCount : 0) + p;
  };
  for (const engine::MeshDraw& m : list.meshes) ++start[bucket(m) + 1];
  for (int b = 0; b < 2 * kPrimitiveCount; ++b) start[b + 1] += start[b];
  std::size_t cursor[2 * kPrimitiveCount];
  std::copy(start, start + 2 * kPrimitiveCount, cursor);
  instances_.resize(list.meshes.size());
  for (const engine::MeshDraw& m : list.meshes) {
    Instance& inst = instances_[cursor[bucket(m)]++];
    std::copy_n(glm::value_ptr(m.world), 16, inst.model);
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(m.world));
    std::copy_n(glm::value_ptr(normal), 9, inst.normal);
    std::copy_n(glm::value_ptr(m.color), 4, inst.color);
  }

  gl.UseProgram(meshProgram_);
  gl.UniformMatrix4fv(meshViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  gl.Uniform3f(meshLight_, kTowardsSun.x, kTowardsSun.y, kTowardsSun.z);
  gl.BindVertexArray(meshVao_);
  gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  gl.BufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(Instance), instances_.data(), GL_STREAM_DRAW);
  gl.Enable(GL_DEPTH_TEST);
  gl.DepthFunc(GL_LEQUAL);
  gl.FrontFace(GL_CW);  // outward-wound triangles turn clockwise on screen in a left-handed view
  gl.CullFace(GL_BACK);
  for (int b = 0; b < 2 * kPrimitiveCount; ++b) {
    const std::size_t count = start[b + 1] - start[b];
    if (count == 0) continue;
    const int p = b % kPrimitiveCount;
    const bool seeThrough = b >= kPrimitiveCount;
    if (seeThrough) {
      gl.Enable(GL_BLEND);
      gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      gl.DepthMask(GL_FALSE);
    } else {
      gl.Disable(GL_BLEND);
      gl.DepthMask(GL_TRUE);
    }
    // A plane is one-sided geometry that levels look at from both sides.
    if (static_cast<engine::Primitive>(p) == engine::Primitive::Plane) gl.Disable(GL_CULL_FACE);
    else gl.Enable(GL_CULL_FACE);
    BindInstances(start[b]);
    gl.DrawElementsInstanced(GL_TRIANGLES, ranges_[p].indexCount, GL_UNSIGNED_INT,
                             reinterpret_cast<void*>(ranges_[p].indexOffset), static_cast<GLsizei>(count));
  }
  gl.DepthMask(GL_TRUE);
  gl.Disable(GL_CULL_FACE);
}

void GlRenderer::DrawWorldTexts(const engine::RenderList& list, const Mat4& viewProj) {
  if (list.worldTexts.empty()) return;
  gl.Enable(GL_DEPTH_TEST);
  gl.DepthMask(GL_FALSE);
  gl.Enable(GL_BLEND);
  gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.Enable(GL_POLYGON_OFFSET_FILL);  // signs sit flush on walls; win the depth tie
  gl.PolygonOffset(-1.0f, -4.0f);
  passTransform_ = viewProj;
  for (const engine::WorldTextDraw& t : list.worldTexts) {
    const int fontSize = t.fontSize > 0 ? t.fontSize : kWorldDefaultFontSize;
    const int renderSize = std::clamp(std::max(fontSize, kWorldRenderSize), TextCache::kMinSize, TextCache::kMaxSize);
    const float metresPerPixel = t.characterSize * kWorldFontPixel * fontSize / renderSize;
    const FontMetrics fm = text_.Metrics(renderSize);
    const int lines = LineCount(t.text);
    // Layout in glyph pixels with y up; the origin is the anchor the alignment names.
    const float blockHeight = static_cast<float>(lines * fm.lineSkip);
    const float top = Row(t.align) == 0 ? 0.0f : Row(t.align) == 1 ? blockHeight * 0.5f : blockHeight;
    ForEachLine(t.text, [&](std::string_view line, int index) {
      const TextLine* tex = text_.Line(line, renderSize);
      if (!tex || !tex->texture) return;
      const float w = static_cast<float>(tex->width);
      const float left = Column(t.align) == 0 ? 0.0f : Column(t.align) == 1 ? -w * 0.5f : -w;
      const float texTop = top - static_cast<float>(index * fm.lineSkip + fm.ascent - tex->baseline);
      const float texBottom = texTop - static_cast<float>(tex->height);
      auto at = [&](float x, float y) { return Vec3(t.world * Vec4(x * metresPerPixel, y * metresPerPixel, 0.0f, 1.0f)); };
      const Vec3 corners[4] = {at(left, texTop), at(left + w, texTop), at(left + w, texBottom), at(left, texBottom)};
      PushQuad(corners, Vec4(0, 0, 1, 1), t.color, 2.0f, tex->texture);
    });
  }
  FlushSprites();
  gl.Disable(GL_POLYGON_OFFSET_FILL);
  gl.DepthMask(GL_TRUE);
}

void GlRenderer::DrawUi(const engine::RenderList& list) {
  if (list.ui.empty()) return;
  gl.Disable(GL_DEPTH_TEST);
  gl.Enable(GL_BLEND);
  gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  passTransform_ = glm::ortho(0.0f, static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight), 0.0f, -1.0f, 1.0f);
  for (const engine::UiItem& item : list.ui) {
    if (item.kind == engine::UiItem::Kind::Text) {
      UiText(item.text);
      continue;
    }
    const engine::ScreenRect& r = item.quad.rect;
    const Vec3 corners[4] = {{r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
    PushQuad(corners, Vec4(0, 0, 1, 1), item.quad.color, item.quad.sprite == "round" ? 1.0f : 0.0f, 0);
  }
  FlushSprites();
}

void GlRenderer::UiText(const engine::UiText& t) {
  if (t.text.empty() || !(t.fontSize > 0.0f)) return;
  const int size = std::clamp(static_cast<int>(std::lround(t.fontSize)), TextCache::kMinSize, TextCache::kMaxSize);
  const FontMetrics fm = text_.Metrics(size);
  const engine::ScreenRect& r = t.rect;
  // A sentence longer than its box wraps inside it rather than running past the box and off the screen.
  const int boxWidth = r.width >= 1.0f ? static_cast<int>(std::ceil(r.width)) : 0;
  const std::vector<std::string_view>& lines = text_.Layout(t.text, size, boxWidth);
  const float blockHeight = static_cast<float>(static_cast<int>(lines.size()) * fm.lineSkip);
  const float top = Row(t.align) == 0 ? r.y : Row(t.align) == 1 ? r.y + (r.height - blockHeight) * 0.5f : r.y + r.height - blockHeight;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const TextLine* tex = text_.Line(lines[index], size);
    if (!tex || !tex->texture) continue;
    const float w = static_cast<float>(tex->width);
    const float left = Column(t.align) == 0 ? r.x : Column(t.align) == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    // Whole pixels keep glyphs crisp.
    const float x = std::round(left);
    const float y = std::round(top + static_cast<float>(static_cast<int>(index) * fm.lineSkip + fm.ascent - tex->baseline));
    const float h = static_cast<float>(tex->height);
    const Vec3 corners[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
    PushQuad(corners, Vec4(0, 0, 1, 1), t.color, 2.0f, tex->texture);
  }
}

void GlRenderer::PushQuad(const Vec3 corners[4], Vec4 uv, Color color, float mode, unsigned texture) {
  // Flat and disc quads sample nothing, so they ride along with whatever texture the batch has.
  if (texture && batchTexture_ && texture != batchTexture_) FlushSprites();
  if (texture) batchTexture_ = texture;
  const float us[4] = {uv.x, uv.z, uv.z, uv.x};
  const float vs[4] = {uv.y, uv.y, uv.w, uv.w};
  auto vertex = [&](int i) {
    sprites_.push_back({corners[i].x, corners[i].y, corners[i].z, us[i], vs[i], color.r, color.g, color.b, color.a, mode});
  };
  for (int i : {0, 1, 2, 0, 2, 3}) vertex(i);
}

void GlRenderer::FlushSprites() {
  if (!sprites_.empty()) {
    gl.UseProgram(spriteProgram_);
    gl.UniformMatrix4fv(spriteTransform_, 1, GL_FALSE, glm::value_ptr(passTransform_));
    gl.Uniform1i(spriteTexture_, 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, batchTexture_);
    gl.BindVertexArray(spriteVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    gl.BufferData(GL_ARRAY_BUFFER, sprites_.size() * sizeof(SpriteVertex), sprites_.data(), GL_STREAM_DRAW);
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sprites_.size()));
    sprites_.clear();
  }
  batchTexture_ = 0;
}

}  // namespace desktop
