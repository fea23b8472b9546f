#include "frontend/desktop/GlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "frontend/desktop/GlApi.h"
#include "frontend/desktop/MeshShader.h"
#include "frontend/desktop/PrimitiveMesh.h"

namespace desktop {
namespace {

using engine::Color;
using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
uniform vec3 uEye;
uniform vec2 uFog;  // start, 1 / (end - start)
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
  vUv = aUv;
  vColor = aColor;
  vFog = clamp((length(aPos - uEye) - uFog.x) * uFog.y, 0.0, 1.0);
  gl_Position = uTransform * vec4(aPos, 1.0);
}
)";

// One program per quad mode: a software rasteriser runs both sides of a branch for every pixel, so
// a full-screen flat panel would pay for a texture fetch and a disc edge it never uses.
const char* const kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
#if MODE == 2
  c.a *= texture(uTexture, vUv).r;
#elif MODE == 1
  float d = length(vUv - vec2(0.5)) * 2.0;
  float edge = fwidth(d);
  c.a *= 1.0 - smoothstep(1.0 - edge, 1.0, d);
#endif
#if MODE != 0
  if (c.a <= 0.0) discard;
#endif
  fragColor = vec4(mix(c.rgb, uFogColor, vFog), c.a);
}
)";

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
  for (const auto& byCount : meshPrograms_)
    for (const MeshProgram& p : byCount)
      if (p.id) gl.DeleteProgram(p.id);
  for (const SpriteProgram& p : spritePrograms_)
    if (p.id) gl.DeleteProgram(p.id);
}

GlRenderer::MeshProgram* GlRenderer::MeshProgramFor(int pattern, int lights) {
  MeshProgram& p = meshPrograms_[pattern][lights];
  if (p.id) return &p;
  if (p.failed) return nullptr;
  const std::string fragment = MeshFragmentSource(static_cast<engine::Pattern>(pattern), lights);
  p.id = BuildProgram("mesh", MeshVertexSource(), fragment.c_str());
  if (!p.id) {
    p.failed = true;  // logged by BuildProgram; its draws are skipped
    return nullptr;
  }
  auto at = [&](const char* name) { return gl.GetUniformLocation(p.id, name); };
  p.viewProj = at("uViewProj");
  p.eye = at("uEye");
  p.sky = at("uSky");
  p.ground = at("uGround");
  p.towardsSun = at("uTowardsSun");
  p.sunColor = at("uSunColor");
  p.fogColor = at("uFogColor");
  p.fog = at("uFog");
  p.time = at("uTime");
  p.lightPos = at("uLightPos");
  p.lightColor = at("uLightColor");
  return &p;
}

bool GlRenderer::Setup() {
  if (!LoadGl()) return false;
  // The rest are built on first use: all of them would take most of a second on a software rasteriser.
  if (!MeshProgramFor(0, 0)) return false;
  for (int mode = 0; mode < kSpriteModes; ++mode) {
    SpriteProgram& p = spritePrograms_[mode];
    const std::string fragment = "#version 330 core\n#define MODE " + std::to_string(mode) + "\n" + kSpriteFragment;
    p.id = BuildProgram("sprite", kSpriteVertex, fragment.c_str());
    if (!p.id) return false;
    p.transform = gl.GetUniformLocation(p.id, "uTransform");
    p.texture = gl.GetUniformLocation(p.id, "uTexture");
    p.eye = gl.GetUniformLocation(p.id, "uEye");
    p.fog = gl.GetUniformLocation(p.id, "uFog");
    p.fogColor = gl.GetUniformLocation(p.id, "uFogColor");
  }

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
  for (int loc = 2; loc <= 10; ++loc) {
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
  order_.reserve(1024);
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
    const engine::SceneLook& look = list.look;
    passEye_ = c.position;
    passFog_[0] = look.fogStart;
    passFog_[1] = look.fogEnd > look.fogStart ? 1.0f / (look.fogEnd - look.fogStart) : 1e6f;
    passFogColor_ = look.fogColor;
    if (!HideUnderOpaqueUi(list)) {
      DrawMeshes(list, viewProj);
      DrawWorldTexts(list, viewProj);
    }
  }
  passFog_[0] = 1e30f;
  passFog_[1] = 0.0f;
  DrawUi(list);
  // The UI's text sizes follow the window, so after a resize what the old size rendered is never drawn again.
  if (list.screenWidth != drawnWidth_ || list.screenHeight != drawnHeight_) {
    drawnWidth_ = list.screenWidth;
    drawnHeight_ = list.screenHeight;
    text_.DropUnused();
  }
  text_.EndFrame();
}

bool GlRenderer::HideUnderOpaqueUi(const engine::RenderList& list) {
  // An opaque panel (a fade to black, the film bars) hides the world under it. Its whole pixels get
  // the nearest depth, so the world's fragments there fail the depth test before they are shaded.
  const float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
  bool masked = false;
  for (const engine::UiItem& item : list.ui) {
    if (item.kind != engine::UiItem::Kind::Quad || item.quad.sprite == "round" || item.quad.color.a < 1.0f) continue;
    const engine::ScreenRect& r = item.quad.rect;
    const float left = std::max(std::ceil(r.x), 0.0f), right = std::min(std::floor(r.x + r.width), w);
    const float top = std::max(std::ceil(r.y), 0.0f), bottom = std::min(std::floor(r.y + r.height), h);
    if (!(right > left && bottom > top)) continue;
    if (left == 0.0f && top == 0.0f && right == w && bottom == h) return true;  // nothing of the world shows
    if (!masked) {
      gl.Enable(GL_SCISSOR_TEST);
      gl.ClearDepth(0.0);
      masked = true;
    }
    // GL counts rows from the bottom.
    gl.Scissor(static_cast<GLint>(left), static_cast<GLint>(h - bottom), static_cast<GLsizei>(right - left),
               static_cast<GLsizei>(bottom - top));
    gl.Clear(GL_DEPTH_BUFFER_BIT);
  }
  if (masked) {
    gl.Disable(GL_SCISSOR_TEST);
    gl.ClearDepth(1.0);
  }
  return false;
}

namespace {

// The six planes of the camera's view, for skipping meshes that cannot reach the screen.
class ViewVolume {
 public:
  explicit ViewVolume(const Mat4& viewProj) {
    const auto row = [&](int r) { return glm::vec4(viewProj[0][r], viewProj[1][r], viewProj[2][r], viewProj[3][r]); };
    const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes_[0] = r3 + r0;
    planes_[1] = r3 - r0;
    planes_[2] = r3 + r1;
    planes_[3] = r3 - r1;
    planes_[4] = r3 + r2;
    planes_[5] = r3 - r2;
    for (glm::vec4& pl : planes_) {
      const float len = glm::length(Vec3(pl));
      if (len > 0.0f) pl /= len;
    }
  }

  // False only when the primitive's bounding sphere lies wholly outside one plane.
  bool MayShow(const engine::MeshDraw& m) const {
    const Vec3 c(m.world[3]);
    const float x = glm::dot(Vec3(m.world[0]), Vec3(m.world[0]));
    const float y = glm::dot(Vec3(m.world[1]), Vec3(m.world[1]));
    const float z = glm::dot(Vec3(m.world[2]), Vec3(m.world[2]));
    float r2 = 0.0f;  // squared radius of the unit primitive's bounding sphere, scaled
    switch (m.primitive) {
      case engine::Primitive::Capsule:
      case engine::Primitive::Cylinder: r2 = 0.25f * x + y + 0.25f * z; break;  // 1 m across, 2 m tall
      case engine::Primitive::Plane: r2 = 25.0f * (x + z) + 0.01f * y; break;  // 10 m square
      default: r2 = 0.25f * (x + y + z); break;                                 // 1 m box or sphere
    }
    const float r = std::sqrt(r2);
    for (const glm::vec4& pl : planes_)
      if (glm::dot(Vec3(pl), c) + pl.w < -r) return false;
    return true;
  }

 private:
  glm::vec4 planes_[6];
};

}  // namespace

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
  gl.VertexAttribPointer(10, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, material)));
}

void GlRenderer::DrawInstances(int primitive, std::size_t first, std::size_t count) {
  // A plane is one-sided geometry that levels look at from both sides.
  if (static_cast<engine::Primitive>(primitive) == engine::Primitive::Plane) gl.Disable(GL_CULL_FACE);
  else gl.Enable(GL_CULL_FACE);
  BindInstances(first);
  gl.DrawElementsInstanced(GL_TRIANGLES, ranges_[primitive].indexCount, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(ranges_[primitive].indexOffset), static_cast<GLsizei>(count));
}

void GlRenderer::SetDrawLights(const MeshProgram& p, std::uint32_t mask) {
  float pos[4 * kMaxDrawLights];
  float col[3 * kMaxDrawLights];
  int n = 0;
  for (int i = 0; i < lights_.Count() && n < kMaxDrawLights; ++i) {
    if (!(mask & (1u << i))) continue;
    std::copy_n(lightPos_ + 4 * i, 4, pos + 4 * n);
    std::copy_n(lightColor_ + 3 * i, 3, col + 3 * n);
    ++n;
  }
  if (n == 0) return;
  gl.Uniform4fv(p.lightPos, n, pos);
  gl.Uniform3fv(p.lightColor, n, col);
}

void GlRenderer::UseMeshProgram(MeshProgram& p, const engine::RenderList& list, const Mat4& viewProj) {
  gl.UseProgram(p.id);
  // Uniforms stay with their program, so the frame's are set once a frame.
  if (p.frame == frame_) return;
  p.frame = frame_;
  const engine::SceneLook& look = list.look;
  const Vec3 sunTravel = look.sunDirection;
  const Vec3 towardsSun = glm::length(sunTravel) > 1e-6f ? -glm::normalize(sunTravel) : Vec3(0, 1, 0);
  gl.UniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  gl.Uniform3f(p.eye, passEye_.x, passEye_.y, passEye_.z);
  gl.Uniform3f(p.sky, look.ambientSky.r, look.ambientSky.g, look.ambientSky.b);
  gl.Uniform3f(p.ground, look.ambientGround.r, look.ambientGround.g, look.ambientGround.b);
  gl.Uniform3f(p.towardsSun, towardsSun.x, towardsSun.y, towardsSun.z);
  gl.Uniform3f(p.sunColor, look.sunColor.r, look.sunColor.g, look.sunColor.b);
  gl.Uniform3f(p.fogColor, passFogColor_.r, passFogColor_.g, passFogColor_.b);
  gl.Uniform2f(p.fog, passFog_[0], passFog_[1]);
  gl.Uniform1f(p.time, list.time);
}

void GlRenderer::DrawMeshes(const engine::RenderList& list, const Mat4& viewProj) {
  if (list.meshes.empty()) return;
  lights_.BeginFrame(list.lights, passEye_);
  for (int i = 0; i < lights_.Count(); ++i) {
    const engine::LightDraw& l = lights_.Light(i);
    const float r = std::max(l.range, 1e-3f);
    const float pos[4] = {l.position.x, l.position.y, l.position.z, 1.0f / (r * r)};
    const float col[3] = {l.color.r, l.color.g, l.color.b};
    std::copy_n(pos, 4, lightPos_ + 4 * i);
    std::copy_n(col, 3, lightColor_ + 3 * i);
  }

  // Opaque draws near to far, so the rasteriser's depth test skips hidden pixels before shading
  // them; see-through ones after, far to near. Each bucket is one pattern's program and one shape,
  // split into one draw call per set of lights.
  static_assert(kMaxFrameLights <= 32, "a draw's lights are a 32-bit mask");
  // Only what can be in view is sorted and drawn: a house or a yard seen from inside leaves most of
  // itself behind the eye or off to the side, and every draw costs the software rasteriser its set-up.
  const ViewVolume view(viewProj);
  order_.clear();
  for (std::size_t i = 0; i < list.meshes.size(); ++i) {
    const engine::MeshDraw& m = list.meshes[i];
    if (!view.MayShow(m)) continue;
    const int p = std::clamp(static_cast<int>(m.primitive), 0, kPrimitiveCount - 1);
    const int pattern = std::clamp(static_cast<int>(m.pattern), 0, kPatternCount - 1);
    const bool seeThrough = m.color.a < 0.999f;
    const Vec3 d = Vec3(m.world[3]) - passEye_;
    const float depth = glm::dot(d, d);
    const DrawLights picked = lights_.Pick(m);
    std::uint32_t mask = 0;
    for (int k = 0; k < picked.count; ++k) mask |= 1u << picked.index[k];
    order_.push_back({(seeThrough ? kPatternCount * kPrimitiveCount : 0) + pattern * kPrimitiveCount + p, mask,
                      seeThrough ? -depth : depth, static_cast<std::uint32_t>(i)});
  }
  if (order_.empty()) return;
  std::sort(order_.begin(), order_.end(), [](const DrawRef& a, const DrawRef& b) {
    if (a.bucket != b.bucket) return a.bucket < b.bucket;
    if (a.lightMask != b.lightMask) return a.lightMask < b.lightMask;
    return a.depth < b.depth;
  });
  instances_.resize(order_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const engine::MeshDraw& m = list.meshes[order_[i].mesh];
    Instance& inst = instances_[i];
    std::copy_n(glm::value_ptr(m.world), 16, inst.model);
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(m.world));
    std::copy_n(glm::value_ptr(normal), 9, inst.normal);
    std::copy_n(glm::value_ptr(m.color), 4, inst.color);
    inst.material[0] = m.patternScale > 0.0f ? m.patternScale : 1.0f;
    inst.material[1] = m.emission;
  }

  gl.BindVertexArray(meshVao_);
  gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  gl.BufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(Instance), instances_.data(), GL_STREAM_DRAW);
  gl.Enable(GL_DEPTH_TEST);
  gl.DepthFunc(GL_LEQUAL);
  gl.FrontFace(GL_CW);  // outward-wound triangles turn clockwise on screen in a left-handed view
  gl.CullFace(GL_BACK);
  ++frame_;
  std::size_t first = 0;
  while (first < order_.size()) {
    const int b = order_[first].bucket;
    const std::uint32_t mask = order_[first].lightMask;
    std::size_t end = first;
    while (end < order_.size() && order_[end].bucket == b && order_[end].lightMask == mask) ++end;
    const int p = b % kPrimitiveCount;
    const int pattern = (b / kPrimitiveCount) % kPatternCount;
    const bool seeThrough = b >= kPatternCount * kPrimitiveCount;
    MeshProgram* program = MeshProgramFor(pattern, std::popcount(mask));
    if (!program) {
      first = end;
      continue;
    }
    UseMeshProgram(*program, list, viewProj);
    SetDrawLights(*program, mask);
    if (seeThrough) {
      gl.Enable(GL_BLEND);
      gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      gl.DepthMask(GL_FALSE);
    } else {
      gl.Disable(GL_BLEND);
      gl.DepthMask(GL_TRUE);
    }
    DrawInstances(p, first, end - first);
    first = end;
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
  // A faded-out panel still covers the screen: every one of its pixels would be shaded for nothing.
  if (!(color.a > 0.0f)) return;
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
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, batchTexture_);
    gl.BindVertexArray(spriteVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    gl.BufferData(GL_ARRAY_BUFFER, sprites_.size() * sizeof(SpriteVertex), sprites_.data(), GL_STREAM_DRAW);
    // Runs of quads of one mode, in the order they were pushed, so what is blended stays in order.
    std::size_t first = 0;
    while (first < sprites_.size()) {
      const float mode = sprites_[first].mode;
      std::size_t end = first + 6;
      while (end < sprites_.size() && sprites_[end].mode == mode) end += 6;
      const SpriteProgram& p = spritePrograms_[std::clamp(static_cast<int>(mode), 0, kSpriteModes - 1)];
      gl.UseProgram(p.id);
      gl.UniformMatrix4fv(p.transform, 1, GL_FALSE, glm::value_ptr(passTransform_));
      gl.Uniform1i(p.texture, 0);
      gl.Uniform3f(p.eye, passEye_.x, passEye_.y, passEye_.z);
      gl.Uniform2f(p.fog, passFog_[0], passFog_[1]);
      gl.Uniform3f(p.fogColor, passFogColor_.r, passFogColor_.g, passFogColor_.b);
      gl.DrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
      first = end;
    }
    sprites_.clear();
  }
  batchTexture_ = 0;
}

}  // namespace desktop
