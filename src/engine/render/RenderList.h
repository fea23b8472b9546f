#pragma once
// What one frame shows, gathered by the engine after the updates and handed to the frontend.
// The frontend only reads it; views point into components and are valid for the Draw call only.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Primitive : std::uint8_t { Box, Sphere, Capsule, Cylinder, Plane };

enum class TextAlign : std::uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct MeshDraw {
  Primitive primitive;
  Mat4 world;   // unit primitive (1 m box / 1 m diameter sphere, capsule 2 m tall, plane 10 m square) to world
  Color color;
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
  std::vector<MeshDraw> meshes;
  std::vector<WorldTextDraw> worldTexts;
  std::vector<UiItem> ui;  // back to front

  void Clear() {
    hasCamera = false;
    meshes.clear();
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
