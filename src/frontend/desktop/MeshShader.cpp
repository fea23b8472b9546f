/*
 * Supplies the GLSL text for the mesh programs: one fixed vertex shader, and a fragment shader
 * joined from a short header and three chunks. The chunks share one scope, so order matters: the
 * common chunk declares the inputs, uniforms, noise and Surface, the pattern chunk fills a Surface
 * from them, and the main chunk lights it. On the GPU, the vertex stage places the instance and
 * passes on world position, normal, colour and view depth. The fragment stage then turns these
 * into albedo and gloss, adds up the lights, blends in emission and applies fog last.
 */
#include "frontend/desktop/MeshShader.h"

namespace desktop {
namespace {

// Attributes 2 to 10 follow the field order of GlRenderer::Instance: four model columns, three
// normal-matrix columns, colour, material. Moving a location or a field means changing both sides,
// and the out names and types must match the ins of the fragment chunk or the program does not
// link. The normal is not unit length here: a box scaled by 2 along x turns a normal (1, 1, 0)
// into (0.5, 1, 0), so the fragment stage normalizes it. Material is flat because it is the same
// across an instance. The version directive directly follows the opening parenthesis, since
// nothing but blanks and comments may precede it.
const char* const kVertex = R"(#version 330 core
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
layout(location = 10) in vec2 aMaterial;  // pattern scale, emission
uniform mat4 uViewProj;
out vec3 vWorld;
out float vDepth;  // metres along the view, which fog reads: unlike the distance, it interpolates exactly
out vec3 vNormal;
out vec4 vColor;
flat out vec2 vMaterial;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
  vColor = aColor;
  vMaterial = aMaterial;
  gl_Position = uViewProj * world;
  vDepth = gl_Position.w;
}
)";

// Lighting: a sky/ground hemisphere, the sun, and the draw call's LIGHTS point lights with a
// falloff that reaches exactly zero at the range. The lights are uniforms, not
// per-instance data: a software rasteriser reads a uniform once but gathers a per-pixel index lane
// by lane. Colours stay in display space, as they always were.
const char* const kFragmentCommon = R"(
const int kMaxLights = LIGHTS > 0 ? LIGHTS : 1;
in vec3 vWorld;
in float vDepth;
in vec3 vNormal;
in vec4 vColor;
flat in vec2 vMaterial;
uniform vec4 uLightPos[kMaxLights];    // xyz position, w 1 / range squared
uniform vec3 uLightColor[kMaxLights];
uniform vec3 uEye;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uFogColor;
uniform vec2 uFog;                      // start, 1 / (end - start)
uniform float uTime;                    // seconds
out vec4 fragColor;

// 1 / sqrt(x) from the float's bits and one Newton step, within 0.2%: a software rasteriser
// otherwise takes a full square root and a divide for every inversesqrt and normalize.
float FastInverseSqrt(float x) {
  float y = uintBitsToFloat(0x5f3759dfu - (floatBitsToUint(x) >> 1u));
  return y * (1.5 - 0.5 * x * y * y);
}

vec3 FastNormalize(vec3 v) { return v * FastInverseSqrt(dot(v, v)); }

const uint kHashX = 374761393u, kHashY = 668265263u;

// A cell's hash starts as x * kHashX + y * kHashY, so a neighbour's start is one add away.
uint HashStart(vec2 wholeCell) {
  uvec2 q = uvec2(ivec2(wholeCell) + 32768);
  return q.x * kHashX + q.y * kHashY;
}

float HashFinish(uint h) {
  h = (h ^ (h >> 13u)) * 1274126177u;
  return float((h ^ (h >> 16u)) & 0xffffu) * (1.0 / 65535.0);
}

float Hash(vec2 cell) { return HashFinish(HashStart(floor(cell))); }

float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = p - i;
  vec2 u = f * f * (3.0 - 2.0 * f);
  uint h = HashStart(i);
  return mix(mix(HashFinish(h), HashFinish(h + kHashX), u.x), mix(HashFinish(h + kHashY), HashFinish(h + kHashX + kHashY), u.x), u.y);
}

// 1 inside a cell, falling to 0 on a line of `width` at each edge of a unit cell; the line widens
// to at least a pixel so that distant grout and seams fade instead of shimmering.
float Lines(vec2 cellPos, vec2 width) {
  vec2 fw = fwidth(cellPos);
  vec2 w = max(width, fw);
  vec2 d = min(cellPos, 1.0 - cellPos);
  vec2 l = smoothstep(w * 0.5, w * 0.5 + fw, d);
  // Past a few lines a pixel, average the line into the cell colour.
  vec2 fade = clamp(fw * 3.0, 0.0, 1.0);
  l = mix(l, vec2(1.0) - w, fade);
  return l.x * l.y;
}

struct Surface {
  vec3 albedo;
  vec3 normal;
  float specular;   // strength
  float shininess;  // Blinn exponent
};
)";

// Patterns in metres times the draw's scale, projected along the normal's dominant axis: on walls
// u runs along the wall and v up it; on floors u is world x and v world z.
const char* const kPatterns = R"(
void Project(vec3 p, vec3 n, out vec2 uv, out bool upright) {
  vec3 a = abs(n);
  upright = a.y < max(a.x, a.z);
  if (!upright) uv = p.xz;
  else if (a.x > a.z) uv = p.zy;
  else uv = p.xy;
}

Surface Pattern(vec3 base, vec3 n, vec3 p) {
  Surface s = Surface(base, n, 0.0, 16.0);
#if PATTERN != 0
  vec2 uv;
  bool upright;
  Project(p * vMaterial.x, n, uv, upright);
#endif
#if PATTERN == 1
  // Wood: boards 16 cm wide with staggered ends, each its own shade, with a stretched grain.
  // Upright boards (doors, legs, cabinets) run vertically.
  vec2 b = upright ? uv.yx : uv;
  b.y *= 1.0 / 0.16;
  float row = floor(b.y);
  b.x = (b.x + Hash(vec2(row, 7.0)) * 3.0) * (1.0 / 1.6);
  vec2 board = floor(b);
  float grain = Noise(vec2(b.x * 2.5, (b.y - row) * 6.0 + board.x * 17.0 + row * 5.0));
  float rings = abs(fract(grain * 5.0 + Noise(b * vec2(9.0, 40.0)) * 0.6) - 0.5) * 2.0;
  float shade = 0.8 + 0.3 * Hash(board + 11.0);
  s.albedo = base * shade * (0.8 + 0.22 * rings) * mix(0.6, 1.0, Lines(fract(b), vec2(0.02, 0.002)));
#elif PATTERN == 2
  // Plaster: soft trowel blotches over a finer mottle.
  float blot = Noise(uv * 1.7) * 0.65 + Noise(uv * 9.0) * 0.35;
  s.albedo = base * (0.93 + 0.11 * blot);
#elif PATTERN == 3
  // Tiles: 30 cm glazed squares with a thin pale grout.
  vec2 t = uv * (1.0 / 0.3);
  vec2 cell = floor(t);
  float tint = 0.94 + 0.09 * Hash(cell + 3.0);
  vec3 grout = mix(base, vec3(0.62, 0.6, 0.56), 0.65) * 0.85;
  s.albedo = mix(grout, base * tint * (0.97 + 0.05 * Noise(uv * 8.0)), Lines(fract(t), vec2(0.025)));
  s.specular = 0.25;
  s.shininess = 48.0;
#elif PATTERN == 4
  // Brick: 25 by 7.5 cm courses in running bond, rough faces, pale mortar.
  vec2 k = uv * vec2(1.0 / 0.25, upright ? 1.0 / 0.075 : 1.0 / 0.125);
  float course = floor(k.y);
  k.x += mod(course, 2.0) * 0.5;
  vec2 brick = floor(k);
  float tint = 0.78 + 0.34 * Hash(brick + 5.0);
  vec3 face = base * tint * (0.88 + 0.2 * Noise(uv * 30.0));
  vec3 mortar = mix(base, vec3(0.66, 0.63, 0.58), 0.75) * 0.9;
  s.albedo = mix(mortar, face, Lines(fract(k), vec2(0.04, 0.13)));
#elif PATTERN == 5
  // Metal: brushed streaks along u and a tight highlight.
  vec2 m = upright ? uv.yx : uv;
  float streak = Noise(vec2(m.x * 3.0, m.y * 220.0)) * 0.7 + Noise(vec2(m.x * 0.7, m.y * 30.0)) * 0.3;
  s.albedo = base * (0.86 + 0.16 * streak);
  s.specular = 0.55;
  s.shininess = 36.0;
#elif PATTERN == 6
  // Grass: patchy green with drier, yellower clumps and a fine blade grain.
  float patch = Noise(uv * 1.3) * 0.6 + Noise(uv * 5.0) * 0.4;
  float blades = Noise(uv * 60.0);
  vec3 dry = base * vec3(1.35, 1.15, 0.55);
  s.albedo = mix(base, dry, smoothstep(0.45, 0.85, patch)) * (0.7 + 0.25 * patch + 0.2 * blades);
#elif PATTERN == 7
  // Water: darker than its colour, with two sets of moving ripples that tilt the normal.
  vec2 w = p.xz * vMaterial.x;
  float t = uTime;
  vec2 d1 = vec2(0.8, 0.6) * 7.0, d2 = vec2(-0.5, 0.85) * 11.0;
  float c1 = cos(dot(w, d1) + t * 1.7), c2 = cos(dot(w, d2) - t * 2.3);
  vec2 slope = d1 * c1 * 0.012 + d2 * c2 * 0.007 + (vec2(Noise(w * 4.0 + t * 0.3), Noise(w * 4.0 - t * 0.3 + 5.0)) - 0.5) * 0.12;
  if (!upright) s.normal = FastNormalize(n + vec3(-slope.x, 0.0, -slope.y));
  s.albedo = base * 0.7;
  s.specular = 0.9;
  s.shininess = 70.0;
#endif
  return s;
}
)";

// SPECULAR must name the same patterns that set a specular strength in kPatterns; a glossy pattern
// left out here gets no highlight and an unnormalized toEye. The cubed falloff is also in
// LightPicker::Pick, so change both together: with range 4, l.w is 0.0625, and at distance 2 the
// light keeps (1 - 0.25)³, about 0.42. The 1e-6 keeps the direction finite when a light sits on
// the surface. Normals are flipped on back faces so both sides are lit. Emission 1 shows the bare
// albedo, and fog comes after it, so glowing surfaces fade with distance too; alpha is left alone
// by fog.
const char* const kFragmentMain = R"(
#define SPECULAR (PATTERN == 3 || PATTERN == 5 || PATTERN == 7)

// Lights add up to what falls on the surface; the albedo multiplies the sum once, not each light.
struct Light {
  vec3 diffuse;
  vec3 specular;
};

void Shine(inout Light acc, vec3 toLight, vec3 light, Surface s, vec3 toEye) {
  float diffuse = max(dot(s.normal, toLight), 0.0);
  acc.diffuse += light * diffuse;
#if SPECULAR
  vec3 h = FastNormalize(toLight + toEye);
  // (1 - (1 - x) n / 4)^4 follows x^n closely near the peak and costs no exp or log.
  float t = max(1.0 - (1.0 - dot(s.normal, h)) * s.shininess * 0.25, 0.0);
  t *= t;
  acc.specular += light * (t * t * step(0.0, diffuse));
#endif
}

// Bright near the bulb and smooth to exactly zero at the range: (1 - d²/r²)³.
void PointLight(inout Light acc, vec4 l, vec3 color, Surface s, vec3 toEye) {
  vec3 toLight = l.xyz - vWorld;
  float d2 = dot(toLight, toLight);
  float w = clamp(1.0 - d2 * l.w, 0.0, 1.0);
  Shine(acc, toLight * FastInverseSqrt(d2 + 1e-6), color * (w * w * w), s, toEye);
}

void main() {
  vec3 n = FastNormalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = uEye - vWorld;
#if SPECULAR
  toEye = FastNormalize(toEye);
#endif
  Surface s = Pattern(vColor.rgb, n, vWorld);

  Light acc = Light(mix(uGround, uSky, 0.5 + 0.5 * s.normal.y), vec3(0.0));
  Shine(acc, uTowardsSun, uSunColor, s, toEye);
  // Written out, not looped: a software rasteriser runs a loop's body under a lane mask and
  // reads a uniform indexed by the loop's counter lane by lane.
#if LIGHTS > 0
  PointLight(acc, uLightPos[0], uLightColor[0], s, toEye);
#endif
#if LIGHTS > 1
  PointLight(acc, uLightPos[1], uLightColor[1], s, toEye);
#endif
#if LIGHTS > 2
  PointLight(acc, uLightPos[2], uLightColor[2], s, toEye);
#endif
#if LIGHTS > 3
  PointLight(acc, uLightPos[3], uLightColor[3], s, toEye);
#endif
  vec3 lit = s.albedo * acc.diffuse + acc.specular * s.specular;
#if PATTERN == 7
  // Water mirrors a little of the sky at grazing angles.
  float grazing = 1.0 - max(dot(s.normal, toEye), 0.0);
  grazing *= grazing;
  lit += uSky * 0.35 * grazing * grazing;
#elif PATTERN == 5
  float grazing = 1.0 - max(dot(s.normal, toEye), 0.0);
  lit += s.albedo * uSky * 0.25 * grazing * grazing * grazing;
#endif
  vec3 c = mix(lit, s.albedo, clamp(vMaterial.y, 0.0, 1.0));
  float fog = clamp((vDepth - uFog.x) * uFog.y, 0.0, 1.0);
  fragColor = vec4(mix(c, uFogColor, fog), vColor.a);
}
)";

}  // namespace

// The text does not depend on pattern or light count, so the same vertex stage links with every
// fragment variant. The pointer refers to a string literal: it stays valid for the whole run and
// the caller must not free it.
const char* MeshVertexSource() { return kVertex; }

// The enum's numeric value selects the PATTERN branch, so reordering engine::Pattern means
// renumbering the #if blocks in kPatterns and the tests in kFragmentMain. A value with no branch,
// such as 0, compiles to the plain base colour without gloss. With 0 lights the uniform arrays
// still have one element, because GLSL has no zero-length arrays, and only hemisphere and sun
// remain. Above 4 the arrays would grow, but the extra lights would add nothing, as only four
// PointLight calls are written out.
std::string MeshFragmentSource(engine::Pattern pattern, int lights) {
  // The version line has to come first and the defines before kFragmentCommon, which already sizes
  // its arrays by LIGHTS. Each define needs its newline, or the text after it would become part of
  // the macro. For pattern value 3 and 2 lights the header ends in PATTERN 3 and LIGHTS 2, which
  // keeps the tile branch, arrays of two and the first two PointLight calls. The std::string from
  // to_string is what lets the literals and chunk pointers be joined with +.
  return "#version 330 core\n#define PATTERN " + std::to_string(static_cast<int>(pattern)) + "\n#define LIGHTS " +
         std::to_string(lights) + "\n" + kFragmentCommon + kPatterns + kFragmentMain;
}

}  // namespace desktop
