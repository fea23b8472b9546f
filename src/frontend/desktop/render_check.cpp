// Draws one hand-built frame (primitives in every surface pattern under two lamps and fog, a sign,
// UI in four scripts) and saves it as a PNG, so the renderer can be looked at without the game:
// tarnwick-render-check [out.png]. It fails when a steady frame's Draw allocates on the heap, or
// when the world is missing where no opaque panel covers it.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frontend/desktop/GlRenderer.h"
#include "frontend/desktop/SdlWindow.h"

namespace {

// Main raises the flag only around Draw. The count is never reset, so it sums all the counted
// frames.
bool countAllocations = false;
long allocations = 0;

}  // namespace

// Counts the C++ allocations made while a frame is drawn (the GL driver's own are not ours to count).
// Every form is replaced, so that whatever a library news is deleted by the same allocator.
void* operator new(std::size_t size) {
  if (countAllocations) ++allocations;
  // A zero-size new must still return a real pointer, while malloc(0) may return null and would
  // end in bad_alloc here.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
  if (countAllocations) ++allocations;
  const auto a = static_cast<std::size_t>(align);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc expects in C11: 100
  // bytes at alignment 64 become 163 / 64 * 64 = 128.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // Goes through the throwing form, so the allocation is counted once, and turns its exception
  // into the null that nothrow callers test for.
  try { return operator new(size); } catch (...) { return nullptr; }
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  try { return operator new(size, align); } catch (...) { return nullptr; }
}
// The array forms forward to the single-object ones and do no counting themselves, or one
// allocation would count twice.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& t) noexcept {
  return operator new(size, align, t);
}
// Memory from malloc and from aligned_alloc is both released by free, so size and alignment can be
// ignored in each form below.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using engine::Color;
using engine::Mat4;
using engine::Vec3;

// Scale is applied first, then rotation, then translation, so a scale runs along the object's own
// axes. The angles turn about X, then Y, then Z: {90, 0, 20} tips a cylinder over before leaning
// it by 20 degrees.
Mat4 Place(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1)) {
  const glm::quat q = glm::quat(glm::radians(eulerDegrees));
  return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(q) * glm::scale(Mat4(1.0f), scale);
}

// An item has a quad part and a text part, and kind tells which one counts; the other stays empty.
// Items are appended, so the order of calls is the order in the list.
void Quad(engine::RenderList& list, engine::ScreenRect r, Color c, std::string_view sprite = {}) {
  engine::UiItem item{engine::UiItem::Kind::Quad, {r, c, sprite}, {}};
  list.ui.push_back(item);
}

void Text(engine::RenderList& list, engine::ScreenRect r, std::string_view text, float size, Color c,
          engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  engine::UiItem item{engine::UiItem::Kind::Text, {}, {r, text, size, c, align}};
  list.ui.push_back(item);
}

// Clears and refills the list on each call. For one window size the content is the same every
// time, which is what lets main treat the later frames as steady. It runs with counting off, so
// growth of the list here is not held against Draw.
void BuildFrame(engine::RenderList& list, int w, int h) {
  using engine::Primitive;
  list.Clear();
  list.screenWidth = w;
  list.screenHeight = h;
  list.hasCamera = true;
  const Vec3 eye(0.0f, 3.2f, -7.5f);
  // The view direction is target minus eye, (0, -2, 10.5), looking along +Z and slightly down; it
  // is normalised because the look-at function expects a unit vector.
  list.camera = {eye, glm::quatLookAtLH(glm::normalize(Vec3(0.0f, 1.2f, 3.0f) - eye), Vec3(0, 1, 0)), 60.0f, 0.1f, 200.0f,
                 Color(0.05f, 0.06f, 0.09f, 1)};
  using engine::Pattern;
  // Pattern and emission default to none, so a plain call gives a lit, single-coloured object.
  auto mesh = [&](Primitive p, Mat4 world, Color c, Pattern pattern = Pattern::None, float emission = 0.0f) {
    list.meshes.push_back({p, world, c, pattern, 1.0f, emission});
  };
  // A dusk look: dim sky, low sun, two warm lamps, fog from 12 m.
  list.look.ambientSky = Color(0.16f, 0.18f, 0.24f, 1);
  list.look.ambientGround = Color(0.08f, 0.07f, 0.06f, 1);
  list.look.sunColor = Color(0.25f, 0.25f, 0.3f, 1);
  // Fog takes the background colour, so distant things fade into it. The back wall is about 15.5 m
  // from the eye, well short of the 30 m fog end; WorldShowsBesidePanels depends on the world
  // staying distinct from that colour.
  list.look.fogColor = list.camera.background;
  list.look.fogStart = 12.0f;
  list.look.fogEnd = 30.0f;
  list.lights.push_back({Vec3(-2.0f, 2.2f, 1.5f), Color(1.6f, 1.2f, 0.7f, 1), 6.0f});
  list.lights.push_back({Vec3(2.8f, 1.8f, 5.5f), Color(0.6f, 0.8f, 1.4f, 1), 5.0f});
  mesh(Primitive::Plane, Place({0, 0, 2}, {}, {2, 1, 2}), Color(0.45f, 0.3f, 0.18f, 1), Pattern::Wood);
  mesh(Primitive::Box, Place({0, 2, 8}, {}, {10, 4, 0.3f}), Color(0.55f, 0.3f, 0.22f, 1), Pattern::Brick);  // back wall
  mesh(Primitive::Box, Place({-5.2f, 2, 3}, {}, {0.3f, 4, 10}), Color(0.6f, 0.58f, 0.52f, 1), Pattern::Plaster);
  mesh(Primitive::Box, Place({5.2f, 2, 3}, {}, {0.3f, 4, 10}), Color(0.75f, 0.78f, 0.8f, 1), Pattern::Tiles);
  mesh(Primitive::Box, Place({-3.2f, 0.5f, 2.5f}, {0, 25, 0}), Color(0.8f, 0.15f, 0.12f, 1));
  // Stands on the box before it: that one's top is at 0.5 + 0.5 = 1.0, and this one's bottom at
  // 1.25 - 0.25 = 1.0.
  mesh(Primitive::Box, Place({-3.2f, 1.25f, 2.5f}, {0, 10, 0}, {0.5f, 0.5f, 0.5f}), Color(0.9f, 0.8f, 0.2f, 1));
  mesh(Primitive::Box, Place({3.4f, 0.75f, 3.5f}, {0, -30, 0}, {1.2f, 1.5f, 0.6f}), Color(0.55f, 0.57f, 0.6f, 1), Pattern::Metal);
  // A slab 0.02 high centred at 0.01 rests on the floor with its top just above it, so the two
  // surfaces do not share a plane.
  mesh(Primitive::Box, Place({-1.5f, 0.01f, 5.5f}, {}, {2.5f, 0.02f, 1.5f}), Color(0.12f, 0.2f, 0.25f, 1), Pattern::Water);
  mesh(Primitive::Box, Place({2.0f, 0.01f, -1.5f}, {}, {2.5f, 0.02f, 1.5f}), Color(0.25f, 0.4f, 0.15f, 1), Pattern::Grass);
  // Placed at the first lamp's position, so the light appears to come from the bulb.
  mesh(Primitive::Sphere, Place({-2.0f, 2.2f, 1.5f}, {}, Vec3(0.15f)), Color(1.0f, 0.85f, 0.55f, 1), Pattern::None, 1.0f);  // bulb
  mesh(Primitive::Sphere, Place({1.4f, 0.5f, 1.0f}), Color(0.95f, 0.75f, 0.1f, 1));
  mesh(Primitive::Sphere, Place({-1.0f, 0.3f, 0.2f}, {}, Vec3(0.6f)), Color(0.2f, 0.8f, 0.3f, 1));
  mesh(Primitive::Capsule, Place({-1.6f, 1.0f, 3.5f}), Color(0.6f, 0.3f, 0.75f, 1));
  mesh(Primitive::Cylinder, Place({1.2f, 0.5f, 4.5f}, {}, {1.0f, 0.5f, 1.0f}), Color(0.9f, 0.5f, 0.15f, 1));
  mesh(Primitive::Cylinder, Place({4.3f, 0.25f, 1.0f}, {90, 0, 20}, {0.5f, 0.8f, 0.5f}), Color(0.3f, 0.7f, 0.7f, 1));
  // The only mesh with an alpha below 1, so it is the one that shows whether blending over the
  // rest works.
  mesh(Primitive::Box, Place({-0.7f, 0.6f, -1.6f}, {0, 45, 0}, {0.8f, 1.2f, 0.8f}), Color(0.6f, 0.85f, 1.0f, 0.4f));  // glass

  // A sign on the back wall, facing the camera (-Z).
  list.worldTexts.push_back({"EXIT  ВЫХОД  出口", Place({0, 3.1f, 7.84f}), Color(0.95f, 0.1f, 0.1f, 1), 0.1f, 60,
                             engine::TextAlign::MiddleCenter});
  // At z 7.84 both texts sit 0.01 in front of the wall, whose near face is at 8 - 0.3 / 2 = 7.85;
  // in the same plane they would fight for depth.
  list.worldTexts.push_back({"Tarnwick\nHollow", Place({-4.5f, 1.6f, 7.84f}), Color(1, 1, 1, 1), 0.08f, 40,
                             engine::TextAlign::UpperLeft});

  // UI, back to front.
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  Text(list, {0, 16, W, 60}, "TARNWICK HOLLOW", 48, Color(0.95f, 0.92f, 0.85f, 1), engine::TextAlign::UpperCenter);
  // Plain Latin, Turkish, Cyrillic and Japanese, so both the main font and the CJK fallback are
  // used.
  const char* labels[] = {"START", "BAŞLANGIÇ", "НАСТРОЙКИ", "スタート"};
  for (int i = 0; i < 4; ++i) {
    const engine::ScreenRect r{W - 340.0f, 110.0f + i * 78.0f, 300.0f, 62.0f};
    Quad(list, r, Color(0.1f, 0.1f, 0.12f, 0.85f));
    // These inner panels are the only fully opaque quads in the frame, hence the ones
    // WorldShowsBesidePanels works from. Making them translucent would leave that check with
    // nothing to test.
    Quad(list, {r.x + 4, r.y + 4, r.width - 8, r.height - 8}, Color(0.55f, 0.12f, 0.1f, 1));
    Text(list, r, labels[i], 30, Color(1, 1, 1, 1));
  }
  Quad(list, {20, 90, 360, 250}, Color(0, 0, 0, 0.55f));
  const engine::TextAlign aligns[9] = {
      engine::TextAlign::UpperLeft,  engine::TextAlign::UpperCenter,  engine::TextAlign::UpperRight,
      engine::TextAlign::MiddleLeft, engine::TextAlign::MiddleCenter, engine::TextAlign::MiddleRight,
      engine::TextAlign::LowerLeft,  engine::TextAlign::LowerCenter,  engine::TextAlign::LowerRight};
  const char* names[9] = {"UL", "UC", "UR", "ML", "MC", "MR", "LL", "LC", "LR"};
  // All nine labels share one rectangle, 8 pixels inside the panel, so a wrong alignment shows as
  // a label out of its place in the 3 by 3 grid.
  for (int i = 0; i < 9; ++i) Text(list, {28, 98, 344, 234}, names[i], 22, Color(0.6f, 1.0f, 0.6f, 1), aligns[i]);
  Text(list, {20, 350, 360, 120}, "Two lines of text:\nİstanbul, çağrı, şoför — ğüöı", 20, Color(1, 1, 0.8f, 1),
       engine::TextAlign::UpperLeft);
  // A message too long for its box wraps inside it; the Japanese one breaks between characters.
  const engine::ScreenRect box{W * 0.5f - 300.0f, H - 200.0f, 600.0f, 110.0f};
  Quad(list, box, Color(0, 0, 0, 0.72f));
  Text(list, {box.x + 20, box.y + 10, box.width - 40, box.height - 20},
       "Du hast das zweite Teil des Elektroschockers gefunden. Baue es an der Werkbank zusammen.", 22,
       Color(1, 1, 1, 1));
  Text(list, {box.x + 20, box.y - 70, box.width - 40, 60}, "スタンガンの二つ目の部品を見つけた。作業台で組み立てよう。", 26,
       Color(1, 1, 0.8f, 1));
  // On-screen joystick: a ring base and a knob.
  Quad(list, {60, H - 260, 200, 200}, Color(1, 1, 1, 0.25f), "round");
  // Concentric with the ring: 60 + 100 and 115 + 45 are both 160, and both centres lie 160 above
  // the bottom edge.
  Quad(list, {115, H - 205, 90, 90}, Color(1, 1, 1, 0.6f), "round");
  Text(list, {W - 420, H - 60, 400, 40}, "v0.1 — ゲーム", 18, Color(0.7f, 0.7f, 0.7f, 1), engine::TextAlign::LowerRight);
}

// Opaque UI panels hide the world under them from the rasteriser. Where a panel's mirror image lies
// (rows counted from the other edge), the world must still show: not the bare clear colour.
bool WorldShowsBesidePanels(const desktop::SdlWindow& window, const engine::RenderList& list) {
  // Reads the back buffer, so this must run after Draw and before the frame is swapped. A failed
  // read counts as a failed check.
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!window.ReadPixels(rgba, w, h) || w <= 0 || h <= 0) return false;
  auto inAnyQuad = [&](float x, float y) {
    for (const engine::UiItem& item : list.ui) {
      const engine::ScreenRect& r = item.quad.rect;
      // Left and top edges are inside, right and bottom edges outside, so touching panels do not
      // both claim a pixel. Translucent quads count too, since they would tint the sample.
      if (item.kind == engine::UiItem::Kind::Quad && x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height)
        return true;
    }
    return false;
  };
  const Color bg = list.camera.background;
  for (const engine::UiItem& item : list.ui) {
    const engine::ScreenRect& r = item.quad.rect;
    if (item.kind != engine::UiItem::Kind::Quad || item.quad.color.a < 1.0f || item.quad.sprite == "round") continue;
    // Takes the panel's centre and flips its row. In a 1280x720 window the first button's centre
    // is (1090, 141), so the sample is at row 719 - 141 = 578.
    const int x = static_cast<int>(r.x + r.width * 0.5f), y = h - 1 - static_cast<int>(r.y + r.height * 0.5f);
    // A sample outside the frame or under another quad says nothing about the world and is
    // skipped. The fourth button is such a case at 720 rows: its mirror row 344 falls on its own
    // frame.
    if (x < 0 || x >= w || y < 0 || y >= h || inAnyQuad(static_cast<float>(x), static_cast<float>(y))) continue;
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
    // Allows for rounding on the way to 8 bits: a background red of 0.05 is 12.75, so 10 to 15
    // match. All three channels must match before the pixel counts as background.
    auto near = [](std::uint8_t v, float c) { return std::abs(v - c * 255.0f) < 3.0f; };
    if (near(p[0], bg.r) && near(p[1], bg.g) && near(p[2], bg.b)) {
      std::fprintf(stderr, "render-check: the world is missing at %d,%d, mirrored from an opaque panel\n", x, y);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "render_check.png";
  desktop::SdlWindow window({1280, 720, false, "Tarnwick Hollow — render check"});
  if (!window.Ok()) return 1;
  // Created after the window, whose GL context it draws with, and therefore destroyed before it,
  // while that context still exists.
  desktop::GlRenderer renderer;
  if (!renderer.Ok()) return 1;
  // Only a warning: the world and the panels can still be checked without text.
  if (!renderer.Text().Available()) std::fprintf(stderr, "render-check: no fonts, the frame will have no text\n");
  engine::RenderList list;
  engine::Input input;
  // A few frames, so a window manager's first resize is taken in and every program and text is
  // built; the last ones count what Draw allocates.
  constexpr int kFrames = 6, kCounted = 3;
  for (int frame = 0; frame < kFrames; ++frame) {
    window.PollEvents(input);
    // The size is read again each time, because PollEvents may just have taken in a resize.
    BuildFrame(list, window.Width(), window.Height());
    // Time is derived from the frame number, not from a clock, so the saved picture is always the
    // one at 0.5.
    list.time = 0.1f * static_cast<float>(frame);
    // True for frames 3, 4 and 5. It is switched off right after Draw, so events, list building
    // and swapping stay out of the count.
    countAllocations = frame >= kFrames - kCounted;
    renderer.Draw(list);
    countAllocations = false;
    // The last frame is left unswapped, because the back buffer's content is undefined after a
    // swap and both readers below need it.
    if (frame == kFrames - 1) break;
    window.Swap();
  }
  // Saved before the other checks, so the picture is there to look at when one of them fails.
  if (!window.SaveScreenshot(out)) return 1;
  if (!WorldShowsBesidePanels(window, list)) return 1;
  if (allocations > 0) {
    std::fprintf(stderr, "render-check: %ld heap allocations in %d steady frames' Draw\n", allocations, kCounted);
    return 1;
  }
  // Shown only now that nothing reads the back buffer any more.
  window.Swap();
  std::printf("render-check: %dx%d frame with %zu meshes, %zu world texts, %zu UI items saved to %s\n", window.Width(),
              window.Height(), list.meshes.size(), list.worldTexts.size(), list.ui.size(), out);
  return 0;
}
