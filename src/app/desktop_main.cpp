// tarnwick: the game in a window. The mouse is a finger; arrows/WASD also walk; Escape quits.
// Options: see Usage below (and the README).
#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "desktop/AlAudio.h"
#include "desktop/FrameTimes.h"
#include "desktop/GlRenderer.h"
#include "desktop/SdlWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SystemOpener.h"
#include "engine/core/Time.h"
#include "OptionValues.h"
#include "game/register.h"

namespace {

// The desktop opens links in the system's browser and ends the loop on a quit.
struct DesktopApp : engine::ApplicationListener {
  void OnOpenUrl(std::string_view url) override {
    if (!engine::OpenWithSystemOpener(url)) engine::log::Line("could not open " + std::string(url));
  }
};

constexpr double kMaxAfter = 86400;  // seconds of game time; the clock's single precision still steps a frame there

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: tarnwick [--scene NAME] [--fullscreen] [--data-dir DIR] [--language NAME]\n"
               "                [--probe-url URL] [--screenshot FILE.png --after SECONDS] [--bench-frames N] [--help]\n"
               "  --scene NAME         first scene (default main)\n"
               "  --fullscreen         fill the screen\n"
               "  --data-dir DIR       folder for the save file (default $XDG_DATA_HOME/tarnwick-hollow)\n"
               "  --language NAME      device language by its English name (German)\n"
               "  --probe-url URL      the address the connectivity check fetches\n"
               "  --screenshot FILE    save the window as a PNG once the game clock reaches --after, then quit\n"
               "  --after SECONDS      when to take the screenshot, 0..86400 (default 1)\n"
               "  --bench-frames N     run N frames (at least 1) without vsync and print frame-time percentiles\n"
               "  --help               this text\n");
}

int Refuse(const std::string& why) {
  std::fprintf(stderr, "tarnwick: %s\n", why.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene = "main";
  std::string screenshot;
  float after = 1.0f;
  int benchFrames = 0;
  engine::EngineConfig config;
  std::string language;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) std::exit(Refuse(a + " needs a value"));
      return argv[++i];
    };
    double number = 0;
    long long whole = 0;
    if (a == "--scene") scene = value();
    else if (a == "--screenshot") {
      screenshot = value();
      if (screenshot.empty()) return Refuse("--screenshot needs a file name");
    } else if (a == "--after") {
      if (!app::ReadNumber(value(), 0.0, kMaxAfter, number)) return Refuse("--after expects seconds, 0..86400");
      after = static_cast<float>(number);
    } else if (a == "--bench-frames") {
      if (!app::ReadWhole(value(), 1, 100'000'000, whole)) return Refuse("--bench-frames expects a frame count, at least 1");
      benchFrames = static_cast<int>(whole);
    } else if (a == "--data-dir") config.dataDir = value();
    else if (a == "--language") language = value();
    else if (a == "--probe-url") config.probeUrl = value();
    else if (a == "--fullscreen") continue;
    else if (a == "--help" || a == "-h") {
      Usage(stdout);
      return 0;
    } else {
      Refuse("unknown option " + a);
      Usage(stderr);
      return 2;
    }
  }

  // Every resize has the GL driver allocate frame-sized buffers. glibc's sliding threshold would put
  // them in the heap once the first is freed, where they stay after the window shrinks; mapped on
  // their own they go back to the system as soon as they are freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);

  desktop::SdlWindow window(desktop::WindowOptions::FromArgs(argc, argv));
  if (!window.Ok()) {
    std::fprintf(stderr, "tarnwick: no window could be opened (is there a display?)\n");
    return 1;
  }
  desktop::GlRenderer renderer;
  desktop::AlAudio audio;
  DesktopApp app;

  config.screenWidth = window.Width();
  config.screenHeight = window.Height();
  engine::Engine engine(config);
  engine::Application::SetListener(&app);
  if (!language.empty()) engine::Application::SetSystemLanguage(language);
  game::RegisterAll(engine.registry());
  engine.SetRenderDevice(&renderer);
  engine.SetAudioDevice(&audio);
  window.SetResizeListener([](int w, int h) { engine::Application::SetScreenSize(w, h); });
  if (!engine.LoadSceneNow(scene)) {
    std::fprintf(stderr, "tarnwick: cannot load scene %s\n", scene.c_str());
    return 1;
  }

  desktop::FrameTimes times(benchFrames > 0 ? benchFrames : 0);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int frames = 0;
  bool vsync = engine::Application::vsync();
  window.SetVsync(vsync && benchFrames == 0);
  while (!window.QuitRequested() && !engine::Application::quitRequested()) {
    const auto now = Clock::now();
    // A stall (window drag, breakpoint) must not turn into one giant step.
    const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
    last = now;
    window.PollEvents(engine.input());
    engine.RunFrame(frames == 0 ? 1.0f / 60.0f : dt);
    ++frames;
    if (engine::Application::vsync() != vsync) {
      vsync = engine::Application::vsync();
      window.SetVsync(vsync && benchFrames == 0);
    }
    if (!screenshot.empty() && engine::Time::time() >= after) {
      // A blank or single-colour frame means the renderer drew nothing: report it as a failure.
      std::vector<std::uint8_t> rgba;
      int w = 0, h = 0;
      std::unordered_set<std::uint32_t> colours;
      if (window.ReadPixels(rgba, w, h)) {
        for (size_t p = 0; p + 3 < rgba.size() && colours.size() < 64; p += 4 * 7) {
          colours.insert(rgba[p] | rgba[p + 1] << 8 | rgba[p + 2] << 16);
        }
      }
      std::string why;
      const bool saved = window.SaveScreenshot(screenshot, &why);
      if (saved && colours.size() < 4) why = "the frame is blank";
      const bool ok = saved && colours.size() >= 4;
      std::printf("screenshot %s: %zu+ colours, %d frames, %s%s\n", screenshot.c_str(), colours.size(), frames,
                  ok ? "ok" : "FAILED: ", why.c_str());
      return ok ? 0 : 1;
    }
    window.Swap();
    if (benchFrames > 0) {
      // Count the rasteriser's work too: without a visible window a swap returns before the frame is drawn.
      window.Finish();
      times.Add(std::chrono::duration<double>(Clock::now() - now).count());
      if (frames >= benchFrames) {
        std::printf("%s\n", times.Summary().c_str());
        return 0;
      }
    }
    // A frame-rate cap only when the game asks for one.
    const int target = engine::Application::targetFrameRate();
    if (target > 0 && !vsync) {
      const auto budget = std::chrono::duration<double>(1.0 / target);
      const auto spent = Clock::now() - now;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  return 0;
}
