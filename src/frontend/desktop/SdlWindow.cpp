#include "frontend/desktop/SdlWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/desktop/GlApi.h"

#include <stb_image_write.h>

namespace desktop {
namespace {

// Whether the current context draws on the CPU (Mesa's llvmpipe or softpipe, a generic software GL).
bool SoftwareRasteriser() {
  using GetString = const GLubyte* (*)(GLenum);
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = get ? get(GL_RENDERER) : nullptr;
  if (!name) return false;
  std::string renderer(reinterpret_cast<const char*>(name));
  for (char& c : renderer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* soft : {"llvmpipe", "softpipe", "software", "swrast"})
    if (renderer.find(soft) != std::string::npos) return true;
  return false;
}

}  // namespace

WindowOptions WindowOptions::FromArgs(int argc, char** argv) {
  WindowOptions options;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--fullscreen") == 0) options.fullscreen = true;
  return options;
}

SdlWindow::SdlWindow(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    SDL_Log("window: SDL video does not start: %s", SDL_GetError());
    return;
  }
  videoStarted_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  int width = options.width, height = options.height;
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Without a window manager (a bare X server, a kiosk) nobody grows the window to the screen, yet
    // SDL reports the screen's size: open it that big, so the frame and the fingers match what is seen.
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
      width = desktop.w;
      height = desktop.h;
    }
  }
  // Smooth edges when the driver offers them; a plain buffer otherwise. A software rasteriser
  // tests, stores and resolves every sample on the CPU: four samples cost it three times the frame,
  // so there the edges stay hard and the frame rate holds. The driver is known only once a context
  // exists, so the window is first made hidden with a plain buffer and kept if it is such a driver.
  auto open = [&](int samples, Uint32 extraFlags) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | extraFlags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_) return true;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  };
  if (open(0, SDL_WINDOW_HIDDEN) && SoftwareRasteriser()) {
    SDL_ShowWindow(window_);
  } else {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (!open(4, 0)) open(0, 0);
  }
  if (!context_) {
    SDL_Log("window: no OpenGL 3.3 core context: %s", SDL_GetError());
    return;
  }
  SDL_GL_MakeCurrent(window_, context_);
  LoadGl();  // for screenshots even before a renderer exists
  SetVsync(true);
  // The largest frame the driver draws: past it a window manager should stop the user, and where none
  // does (a bare X server, a script resizing the window) ClampToDriver sizes the window back.
  using GetIntegerv = void (*)(GLenum, GLint*);
  if (auto get = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"))) {
    GLint viewport[2] = {0, 0}, renderbuffer = 0, texture = 0;
    get(GL_MAX_VIEWPORT_DIMS, viewport);
    get(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    get(GL_MAX_TEXTURE_SIZE, &texture);
    auto least = [](GLint a, GLint b, GLint c) {
      GLint m = 0;
      for (GLint v : {a, b, c})
        if (v > 0 && (m == 0 || v < m)) m = v;
      return m;
    };
    maxWidth_ = least(viewport[0], renderbuffer, texture);
    maxHeight_ = least(viewport[1], renderbuffer, texture);
  }
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  if (maxWidth_ > 0 && maxHeight_ > 0 && width_ > 0 && height_ > 0) {
    SDL_SetWindowMaximumSize(window_, std::max(1, static_cast<int>(static_cast<long long>(maxWidth_) * windowW / width_)),
                             std::max(1, static_cast<int>(static_cast<long long>(maxHeight_) * windowH / height_)));
  }
  ClampToDriver();
}

bool SdlWindow::ClampToDriver() {
  int pixelsW = 0, pixelsH = 0;
  SDL_GL_GetDrawableSize(window_, &pixelsW, &pixelsH);
  return ClampToDriver(pixelsW, pixelsH);
}

bool SdlWindow::ClampToDriver(int pixelsW, int pixelsH) {
  const bool tooWide = maxWidth_ > 0 && pixelsW > maxWidth_, tooHigh = maxHeight_ > 0 && pixelsH > maxHeight_;
  if (!tooWide && !tooHigh) return false;
  const int w = tooWide ? maxWidth_ : pixelsW, h = tooHigh ? maxHeight_ : pixelsH;
  // Window units per pixel differ from one on high-DPI screens.
  int windowW = 0, windowH = 0, knownW = 0, knownH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GL_GetDrawableSize(window_, &knownW, &knownH);
  const double sx = knownW > 0 ? static_cast<double>(windowW) / knownW : 1.0;
  const double sy = knownH > 0 ? static_cast<double>(windowH) / knownH : 1.0;
  SDL_SetWindowSize(window_, std::max(1, static_cast<int>(w * sx)), std::max(1, static_cast<int>(h * sy)));
  SDL_Log("window: %dx%d pixels is more than the GL driver draws; sized back to %dx%d", pixelsW, pixelsH, w, h);
  width_ = w;
  height_ = h;
  if (onResize_) onResize_(width_, height_);
  return true;
}

bool SdlWindow::ServerSize(int& width, int& height) const {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // Taken from the library SDL already loaded, so the build links no X library of its own.
  using GetGeometry = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
  static const GetGeometry getGeometry = [] {
    void* x11 = SDL_LoadObject("libX11.so.6");
    return x11 ? reinterpret_cast<GetGeometry>(SDL_LoadFunction(x11, "XGetGeometry")) : nullptr;
  }();
  if (!getGeometry) return false;
  Window root;
  int x = 0, y = 0;
  unsigned w = 0, h = 0, border = 0, depth = 0;
  if (!getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
#else
  (void)width;
  (void)height;
  return false;
#endif
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::SetVsync(bool on) {
  if (context_ && SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on && !vsyncRefused_) {
    vsyncRefused_ = true;  // said once; the game asks again whenever its setting changes
    SDL_Log("window: vsync is not available: %s", SDL_GetError());
  }
}

int SdlWindow::PointerForFinger(std::int64_t finger, bool create) {
  for (int i = 0; i < 16; ++i)
    if (fingerUsed_[i] && fingers_[i] == finger) return i + 1;
  if (!create) return 0;
  for (int i = 0; i < 16; ++i)
    if (!fingerUsed_[i]) {
      fingerUsed_[i] = true;
      fingers_[i] = finger;
      return i + 1;
    }
  return 0;  // more fingers than anyone has: ignore the extra ones
}

void SdlWindow::PollEvents(engine::Input& input) {
  if (!window_) return;
  int windowW = 1, windowH = 1, pixelsW = 1, pixelsH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GL_GetDrawableSize(window_, &pixelsW, &pixelsH);
  // Mouse coordinates are in window units; the engine wants drawable pixels (they differ on high-DPI screens).
  const float sx = static_cast<float>(pixelsW) / static_cast<float>(windowW > 0 ? windowW : 1);
  const float sy = static_cast<float>(pixelsH) / static_cast<float>(windowH > 0 ? windowH : 1);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE) quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          trimIn_ = kTrimAfterFrames;
          if (!ClampToDriver()) {
            SDL_GL_GetDrawableSize(window_, &width_, &height_);
            if (onResize_) onResize_(width_, height_);
          }
        }
        break;
      // Touches also arrive as synthetic mouse events; the finger events already cover them.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouseHeld_) {
          mouseHeld_ = true;
          input.PointerDown(0, {e.button.x * sx, e.button.y * sy});
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && mouseHeld_) input.PointerMove(0, {e.motion.x * sx, e.motion.y * sy});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
          mouseHeld_ = false;
          input.PointerUp(0, {e.button.x * sx, e.button.y * sy});
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const bool down = e.type == SDL_FINGERDOWN;
        const int id = PointerForFinger(e.tfinger.fingerId, down);
        if (id == 0) break;
        const engine::Vec2 at{e.tfinger.x * static_cast<float>(pixelsW), e.tfinger.y * static_cast<float>(pixelsH)};
        if (down) input.PointerDown(id, at);
        else if (e.type == SDL_FINGERMOTION) input.PointerMove(id, at);
        else {
          input.PointerUp(id, at);
          fingerUsed_[id - 1] = false;
        }
        break;
      }
      default: break;
    }
  }
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  auto held = [&](SDL_Scancode a, SDL_Scancode b) { return (keys[a] || keys[b]) ? 1.0f : 0.0f; };
  input.SetKeyAxis({held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
                    held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)});
}

void SdlWindow::Swap() {
  if (!window_) return;
  // Events read here stay queued for PollEvents.
  SDL_PumpEvents();
  // SDL knows a resize only once its event is read, but the driver sized the frame by asking the X
  // server; ask it too, after the driver did, so a frame sized for a window too big is never shown.
  int serverW = 0, serverH = 0;
  const bool serverTooBig = ServerSize(serverW, serverH) && ClampToDriver(serverW, serverH);
  if (serverTooBig || ClampToDriver()) {
    // The driver sized its buffers to the big window when this frame began and keeps them until told;
    // binding the context afresh makes it size them to the window again before anything is shown.
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_MakeCurrent(window_, context_);
    return;
  }
  SDL_GL_SwapWindow(window_);
  // Once resizing has stopped and the old size's buffers and texts are freed, hand the freed heap back;
  // glibc keeps it otherwise, and a window resized for a while would look as if it had leaked.
  if (trimIn_ > 0 && --trimIn_ == 0) malloc_trim(0);
}

void SdlWindow::Finish() {
  if (context_ && gl.Finish) gl.Finish();
}

bool SdlWindow::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
  if (!context_ || !gl.ReadPixels || width_ <= 0 || height_ <= 0) return false;
  width = width_;
  height = height_;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  rgba.resize(row * height);
  gl.ReadBuffer(GL_BACK);
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL's first row is the bottom one.
  std::vector<std::uint8_t> swap(row);
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = &rgba[y * row];
    std::uint8_t* b = &rgba[(height - 1 - y) * row];
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window has no use for alpha
  return gl.GetError() == GL_NO_ERROR;
}

bool SdlWindow::SaveScreenshot(const std::string& path, std::string* why) const {
  auto fail = [&](std::string reason) {
    SDL_Log("window: cannot write the screenshot %s: %s", path.c_str(), reason.c_str());
    if (why) *why = std::move(reason);
    return false;
  };
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadPixels(rgba, w, h)) return fail("the frame could not be read back");
  // Opened here rather than by stb, which says only that it failed, never why.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return fail(std::strerror(errno));
  struct Sink {
    std::FILE* f;
    bool ok = true;
  } sink{f};
  const int encoded = stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* s = static_cast<Sink*>(context);
        if (s->ok && std::fwrite(data, 1, static_cast<std::size_t>(size), s->f) != static_cast<std::size_t>(size))
          s->ok = false;
      },
      &sink, w, h, 4, rgba.data(), w * 4);
  const int writeErrno = errno;
  const bool closed = std::fclose(f) == 0;
  if (!encoded) return fail("the image could not be encoded");
  if (!sink.ok || !closed) return fail(std::strerror(sink.ok ? errno : writeErrno));
  return true;
}

}  // namespace desktop
