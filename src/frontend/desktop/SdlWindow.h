#pragma once
// The game's window: SDL2 with a GL 3.3 core context, events turned into engine input.
// The mouse is pointer 0 (held left button); fingers are pointers 1, 2, ... in window pixels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

struct SDL_Window;

namespace desktop {

struct WindowOptions {
  int width = 1280;  // pixels
  int height = 720;  // pixels
  bool fullscreen = false;
  std::string title = "Tarnwick Hollow";

  // Reads --fullscreen from the command line; everything else is left to the caller.
  static WindowOptions FromArgs(int argc, char** argv);
};

class SdlWindow {
 public:
  explicit SdlWindow(const WindowOptions& options = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool Ok() const { return context_ != nullptr; }  // false: no window or no GL 3.3 (logged)
  int Width() const { return width_; }    // drawable pixels
  int Height() const { return height_; }  // drawable pixels
  void SetVsync(bool on);

  // Feeds this frame's SDL events to `input`; Escape or closing the window sets QuitRequested.
  void PollEvents(engine::Input& input);
  bool QuitRequested() const { return quit_; }
  void SetResizeListener(std::function<void(int width, int height)> listener) { onResize_ = std::move(listener); }

  // Shows the frame, unless the window grew past what the driver can draw since it was polled: then
  // it is sized back and the frame dropped (presenting it is what aborts inside the X library).
  void Swap();
  // Waits until the driver has drawn everything sent so far (a swap alone need not, e.g. offscreen).
  void Finish();
  // The frame drawn so far (call before Swap), RGBA rows top first.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
  // PNG; false with `why` (the system's reason, e.g. "Permission denied") when it cannot be written.
  bool SaveScreenshot(const std::string& path, std::string* why = nullptr) const;

 private:
  int PointerForFinger(std::int64_t finger, bool create);
  // True when the drawable (SDL's figure, or the one given) is more than the driver draws: then the
  // window is sized back and the resize listener told.
  bool ClampToDriver();
  bool ClampToDriver(int pixelsW, int pixelsH);
  bool ServerSize(int& width, int& height) const;  // the X server's figure, now; false off X11

  int maxWidth_ = 0, maxHeight_ = 0;  // drawable pixels the GL driver can draw into; 0: not known
  static constexpr int kTrimAfterFrames = 60;  // frames without a resize before the freed heap is returned
  int trimIn_ = 0;                             // frames left until then; 0: nothing to return

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool videoStarted_ = false;
  int width_ = 0, height_ = 0;
  bool quit_ = false;
  bool mouseHeld_ = false;
  bool vsyncRefused_ = false;
  std::function<void(int, int)> onResize_;
  std::int64_t fingers_[16] = {};  // SDL finger id for pointer 1 + index
  bool fingerUsed_[16] = {};
};

}  // namespace desktop
