// Each chapter played for a long stretch of game time by a random player: joystick pushes, look drags, taps at
// random points of the screen and clicks on whatever button is up, all through the pointer and key input a
// device delivers. Catches, bad endings and escapes may happen; an ending scene or the menu is left for the
// chapter again after a while. After a warm-up the live heap and the counts of objects, physics bodies and sound
// sources are sampled, and none of them may climb; the player must also get somewhere, or the input stopped
// reaching the game. The sanitizer build plays a full hour (TARNWICK_SOAK_SECONDS, overridden by the environment
// variable of that name), so a leak, a bad access or undefined behaviour anywhere on the way fails the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#elif defined(__SANITIZE_ADDRESS__)
// GCC ships the sanitizer runtime without this header; the runtime has the call all the same.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/TestHttpServer.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

#ifndef TARNWICK_SOAK_SECONDS
#define TARNWICK_SOAK_SECONDS 180
#endif

namespace {

namespace fs = std::filesystem;

// Bytes the program holds now; under the sanitizer freed blocks waiting in quarantine do not count.
std::size_t LiveHeap() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

float SoakSeconds() {
  if (const char* s = std::getenv("TARNWICK_SOAK_SECONDS"); s && *s) return static_cast<float>(std::atof(s));
  return static_cast<float>(TARNWICK_SOAK_SECONDS);
}

struct Sample {
  float t;            // game seconds
  double heapMiB;
  std::size_t objects;
  std::size_t bodies;
  std::size_t sounds;  // audio sources on live objects
};

// Discards the runner's output: an hour of sound events would otherwise be the biggest thing on the heap.
struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

class RandomPlayer {
 public:
  RandomPlayer(headless::Runner& runner, std::string chapter, unsigned seed)
      : runner_(runner), engine_(runner.engine()), chapter_(std::move(chapter)), rng_(seed) {}

  // One thing a player does, with the frames it takes.
  void Act() {
    LeaveForeignScene();
    const bool inChapter = engine_.activeScene().name() == chapter_;
    const int roll = Uniform(0, 99);
    if (!inChapter) {
      // Menus and ending scenes: their buttons, or nothing for a while.
      if (roll < 60) ClickSomeButton();
      else Wait(Real(0.5f, 4.0f));
    } else if (roll < 30) {
      PushJoystick();
    } else if (roll < 40) {
      PushKeys();
    } else if (roll < 60) {
      DragLook();
    } else if (roll < 80) {
      TapAnywhere();
    } else if (roll < 95) {
      ClickSomeButton();
    } else {
      Wait(Real(0.5f, 5.0f));
    }
    Frames(Uniform(0, 10));
    Track();
  }

  void Sample(std::vector<::Sample>& out) {
    ::Sample s{engine::Time::time(), static_cast<double>(LiveHeap()) / (1024.0 * 1024.0), 0, 0, 0};
    for (engine::Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()}) {
      for (const auto& o : scene->objects()) {
        if (!o || o->destroyed()) continue;
        ++s.objects;
        if (o->GetComponent<engine::AudioSource>()) ++s.sounds;
      }
    }
    if (auto* physics = engine::PhysicsRuntime::Get("soak")) s.bodies = physics->world().bodyCount();
    out.push_back(s);
  }

  bool inChapter() { return engine_.activeScene().name() == chapter_; }
  float sinceChapterLoad() const { return engine::Time::time() - chapterSince_; }
  int chapterLoads() const { return chapterLoads_; }
  float walked() const { return walked_; }  // metres the player went in the chapter, across the ground
  const std::vector<std::string>& visited() const { return visited_; }

 private:
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  void Frames(int n) { runner_.RunFrames(n); }
  void Wait(float seconds) { runner_.RunSeconds(seconds); }
  engine::Input& input() { return engine_.input(); }
  engine::Vec2 Screen() const {
    return {static_cast<float>(engine::Application::screenWidth()),
            static_cast<float>(engine::Application::screenHeight())};
  }

  // A player who never gets anywhere means the input stopped reaching the game: a stuck state.
  void Track() {
    engine::GameObject* player = inChapter() ? engine_.FindWithTag("Player") : nullptr;
    if (!player) {
      tracking_ = false;
      return;
    }
    const engine::Vec3 at = player->transform().position();
    const float step = glm::length(engine::Vec2(at.x - lastAt_.x, at.z - lastAt_.z));
    if (tracking_ && step < 5.0f) walked_ += step;  // a longer step is a teleport: a catch, a respawn
    lastAt_ = at;
    tracking_ = true;
  }

  // An ending scene, the menu or another chapter the game went to is played for a while, then the chapter again.
  void LeaveForeignScene() {
    const std::string& name = engine_.activeScene().name();
    if (name != scene_) {
      scene_ = name;
      sceneSince_ = engine::Time::time();
      if (std::find(visited_.begin(), visited_.end(), name) == visited_.end()) visited_.push_back(name);
      if (name == chapter_) {
        chapterSince_ = sceneSince_;
        ++chapterLoads_;
      }
    }
    constexpr float kForeignStay = 40.0f;  // seconds: past the latest end panel of any ending scene
    if (name != chapter_ && engine::Time::time() - sceneSince_ > kForeignStay) {
      engine_.LoadScene(chapter_);
      Frames(1);
    }
  }

  bool RectOf(const char* name, engine::ScreenRect& r) {
    engine::GameObject* o = engine_.Find(name);
    return o && engine_.ui().ScreenRectOf(*o, r) && r.width > 0.0f;
  }

  // A finger on the on-screen stick, pushed somewhere (sometimes past its rim), held, lifted.
  void PushJoystick() {
    engine::ScreenRect r;
    if (!RectOf("Fixed Joystick", r)) return TapAnywhere();
    const engine::Vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    const float angle = Real(0.0f, 6.2832f);
    const float reach = r.width * 0.5f * Real(0.1f, 1.4f);
    const engine::Vec2 to = centre + reach * engine::Vec2(std::cos(angle), std::sin(angle));
    input().PointerDown(1, centre);
    Frames(1);
    input().PointerMove(1, to);
    Wait(Real(0.2f, 3.0f));
    if (Uniform(0, 3) == 0) DragLook();  // turning while walking
    input().PointerUp(1, to);
    Frames(1);
  }

  // Arrow keys held.
  void PushKeys() {
    input().SetKeyAxis({static_cast<float>(Uniform(-1, 1)), static_cast<float>(Uniform(-1, 1))});
    Wait(Real(0.2f, 2.5f));
    input().SetKeyAxis({0.0f, 0.0f});
  }

  // A finger dragged across the screen for a few frames; on the look area it turns the player.
  void DragLook() {
    const engine::Vec2 screen = Screen();
    engine::Vec2 at(Real(screen.x * 0.4f, screen.x), Real(0.0f, screen.y));
    input().PointerDown(2, at);
    Frames(1);
    const engine::Vec2 step(Real(-40.0f, 40.0f), Real(-25.0f, 25.0f));
    for (int i = Uniform(2, 30); i > 0; --i) {
      at += step;
      input().PointerMove(2, at);
      Frames(1);
    }
    input().PointerUp(2, at);
    Frames(1);
  }

  // A press anywhere, a tap or held for a moment: buttons, the world, nothing.
  void TapAnywhere() {
    const engine::Vec2 screen = Screen();
    const engine::Vec2 at(Real(0.0f, screen.x), Real(0.0f, screen.y));
    input().PointerDown(0, at);
    Frames(Uniform(0, 3) == 0 ? Uniform(2, 40) : 1);
    input().PointerUp(0, at);
    Frames(1);
  }

  // The centre of a button that is up. Only quitting the game is left alone: the soak would end there.
  void ClickSomeButton() {
    std::vector<engine::ScreenRect> rects;
    for (const auto& o : engine_.activeScene().objects()) {
      if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
      const auto* b = o->GetComponent<engine::Button>();
      if (!b || !b->enabled() || b->onClick.find("ExitApp") != std::string::npos) continue;
      engine::ScreenRect r;
      if (engine_.ui().ScreenRectOf(*o, r) && r.width > 0.0f) rects.push_back(r);
    }
    if (rects.empty()) return Wait(0.5f);
    const engine::ScreenRect r = rects[static_cast<size_t>(Uniform(0, static_cast<int>(rects.size()) - 1))];
    const engine::Vec2 at(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    input().PointerDown(0, at);
    Frames(1);
    input().PointerUp(0, at);
    Frames(1);
  }

  headless::Runner& runner_;
  engine::Engine& engine_;
  std::string chapter_;
  std::mt19937 rng_;
  std::string scene_;
  float sceneSince_ = 0.0f;
  float chapterSince_ = 0.0f;
  int chapterLoads_ = 0;
  std::vector<std::string> visited_;
  bool tracking_ = false;
  engine::Vec3 lastAt_{0.0f};
  float walked_ = 0.0f;
};

std::string Table(const std::vector<Sample>& samples) {
  std::string out = "   t(s)   heap(MiB)  objects  bodies  sounds\n";
  char line[96];
  for (const Sample& s : samples) {
    std::snprintf(line, sizeof(line), "%7.0f %11.2f %8zu %7zu %7zu\n", static_cast<double>(s.t), s.heapMiB, s.objects,
                  s.bodies, s.sounds);
    out += line;
  }
  return out;
}

// The lowest value of a stretch of samples: what the game cannot give back is the floor, and a leak lifts it.
template <class F>
double Floor(const std::vector<Sample>& s, size_t from, size_t to, F value) {
  double low = value(s[from]);
  for (size_t i = from; i < to; ++i) low = std::min(low, value(s[i]));
  return low;
}

class Soak : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { VariblesGlobal::Reset(); }
  void TearDown() override { VariblesGlobal::Reset(); }
};

TEST_P(Soak, RandomPlayKeepsMemoryFlat) {
  const std::string chapter = GetParam();
  const float length = SoakSeconds();
  ASSERT_GT(length, 0.0f);
  const float warmUp = std::max(30.0f, length / 12.0f);  // the intro, the first load's caches
  const float every = std::max(5.0f, length / 60.0f);

  TestHttpServer online(TestHttpServer::Mode::Reply, 204);  // the menu's connectivity check stays local
  headless::RunnerOptions options;
  options.scene = chapter;
  options.probeUrl = online.Url();
  options.language = "English";
  options.seed = 7;
  NullBuffer discard;
  std::ostream out(&discard);
  headless::Runner runner(options, out);
  ASSERT_TRUE(runner.Start()) << runner.error();

  RandomPlayer player(runner, chapter, 20261230u + static_cast<unsigned>(chapter.size()));
  std::vector<Sample> samples;
  float nextSample = warmUp;
  while (engine::Time::time() < length) {
    player.Act();
    ASSERT_FALSE(engine::Application::quitRequested()) << "the game quit at " << engine::Time::time() << " s";
    // Sampled in the chapter only, once it has settled after a load, so menus and endings do not count.
    if (engine::Time::time() >= nextSample && player.inChapter() && player.sinceChapterLoad() > 20.0f) {
      player.Sample(samples);
      nextSample = engine::Time::time() + every;
    }
  }
  std::string scenes;
  for (const auto& s : player.visited()) scenes += " " + s;
  std::printf("soak %s: %.0f s of game time, chapter loaded %d times, %.0f m walked, scenes:%s\n%s",
              chapter.c_str(), static_cast<double>(engine::Time::time()), player.chapterLoads(),
              static_cast<double>(player.walked()), scenes.c_str(), Table(samples).c_str());
  EXPECT_GT(player.walked(), length / 60.0f) << "the player hardly moved: the input stopped reaching the game";
  ASSERT_GE(samples.size(), 6u) << "too few samples in the chapter to judge\n" << Table(samples);

  // The floor of the last third against the floor of the first third.
  const size_t third = samples.size() / 3;
  const size_t late = samples.size() - third;
  struct Measure {
    const char* what;
    double (*value)(const Sample&);
    double slack;  // allowed rise: absolute
    double share;  // and relative to the early floor
  };
  const Measure measures[] = {
      {"live heap (MiB)", [](const Sample& s) { return s.heapMiB; }, 1.5, 0.05},
      {"objects", [](const Sample& s) { return static_cast<double>(s.objects); }, 20.0, 0.05},
      {"physics bodies", [](const Sample& s) { return static_cast<double>(s.bodies); }, 10.0, 0.05},
      {"sound sources", [](const Sample& s) { return static_cast<double>(s.sounds); }, 10.0, 0.05},
  };
  for (const Measure& m : measures) {
    const double early = Floor(samples, 0, third, m.value);
    const double later = Floor(samples, late, samples.size(), m.value);
    char why[200];
    std::snprintf(why, sizeof(why), "%s: %s kept growing: its floor rose from %.2f (first third) to %.2f (last third) "
                  "over %.0f s of play", chapter.c_str(), m.what, early, later,
                  static_cast<double>(samples.back().t - samples.front().t));
    EXPECT_LE(later, early + m.slack + early * m.share) << why << "\n" << Table(samples);
  }
}

INSTANTIATE_TEST_SUITE_P(Chapters, Soak, ::testing::Values("game", "game2", "game3"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
