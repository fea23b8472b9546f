#pragma once
// What one frame shows, gathered by the engine after the updates and handed to the frontend.
// The frontend only reads it; views point into components and are valid for the Draw call only.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Primitive : std::uint8_t { Box, Sphere, Capsule, Cylinder, Plane };

enum class Pattern : std::uint8_t { None, Wood, Plaster, Tiles, Brick, Metal, Grass, Water };

enum class TextAlign : std::uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct MeshDraw {
  Primitive primitive;
  Mat4 world;   // unit primitive (1 m box / 1 m diameter sphere, capsule 2 m tall, plane 10 m square) to world
  Color color;
  Pattern pattern = Pattern::None;
  float patternScale = 1.0f;  // repeats per metre
  float emission = 0.0f;      // 0 lit .. 1 unlit at its colour
};

struct LightDraw {
  Vec3 position;
  Color color;    // already multiplied by the light's intensity
  float range;    // metres
};

// Ambient, sun and fog of the scene being drawn. The defaults are the daylight grey-box look that
// scenes without RenderSettings have always had.
struct SceneLook {
  Color ambientSky{0.38f, 0.40f, 0.44f, 1.0f};
  Color ambientGround{0.22f, 0.21f, 0.20f, 1.0f};
  Vec3 sunDirection{0.35f, -0.85f, 0.45f};  // travel direction, not normalised
  Color sunColor{0.72f, 0.70f, 0.66f, 1.0f};  // already multiplied by the intensity
  Color fogColor{0.05f, 0.06f, 0.08f, 1.0f};
  float fogStart = 1000.0f;  // metres
  float fogEnd = 2000.0f;    // metres
};

struct WorldTextDraw {
  std::string_view text;
  Mat4 world;          // text origin; the text faces -Z of this frame (towards a viewer in front of it)
  Color color;
  float characterSize; // metres per font unit
  int fontSize;        // glyph resolution
  TextAlign align;
};

struct CameraView {
  Vec3 position;
  Quat rotation;       // looks along +Z of this rotation
  float fieldOfView;   // vertical, degrees
  float nearClip;      // metres
  float farClip;       // metres
  Color background;
};

// Screen space: pixels, origin at the top-left corner of the window, y down.
struct ScreenRect {
  float x, y, width, height;
};

struct UiQuad {
  ScreenRect rect;
  Color color;
  std::string_view sprite;  // a named look ("round", "tick", ...); empty draws a plain rectangle
};

struct UiText {
  ScreenRect rect;
  std::string_view text;  // UTF-8, '\n' breaks lines
  float fontSize;         // pixels, already scaled to the window
  Color color;
  TextAlign align;
};

struct UiItem {
  enum class Kind : std::uint8_t { Quad, Text } kind;
  UiQuad quad;  // valid when kind == Quad
  UiText text;  // valid when kind == Text
};

struct RenderList {
  int screenWidth = 0;
  int screenHeight = 0;
  bool hasCamera = false;  // false: clear to black, draw only the UI
  CameraView camera{};     // the enabled camera with the highest depth
  SceneLook look{};
  float time = 0.0f;       // seconds of game time, for surfaces that move (water)
  std::vector<MeshDraw> meshes;
  std::vector<LightDraw> lights;  // every enabled light with intensity above zero
  std::vector<WorldTextDraw> worldTexts;
  std::vector<UiItem> ui;  // back to front

  void Clear() {
    hasCamera = false;
    look = SceneLook{};
    meshes.clear();
    lights.clear();
    worldTexts.clear();
    ui.clear();
  }
};

// Implemented by the desktop renderer and by the headless recorder.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual void Draw(const RenderList& list) = 0;
};

}  // namespace engine
