/*
 * Plays text scripts against an engine instance at a fixed time step and writes engine events and
 * requested dumps as one JSON object per line. A script is split into lines; a line has its global
 * references expanded, is cut into words and is dispatched to input, scene, state or dump code.
 * Input calls post a pointer or axis change, and a frame must then run for the game to see it.
 * Failures store a message and return false up the call chain, where the script loop adds the line
 * number. The inner listener object owns the engine and is also hooked into process-wide services,
 * so setup and teardown order matters.
 */
#include "frontend/headless/Runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/ads/AdsMediation.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavRuntime.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frontend/headless/GameState.h"
#include "frontend/headless/WorldPointer.h"
#include "game/register.h"

namespace headless {

using Json = nlohmann::ordered_json;

namespace {

Json Vec(engine::Vec3 v) { return Json::array({ShortFloat(v.x), ShortFloat(v.y), ShortFloat(v.z)}); }

// std::quoted lets a word in double quotes keep its spaces: tap "Big Door" gives the two words tap
// and Big Door. Globals are expanded before this split, so a value with spaces becomes several
// words unless the script quotes the braces.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> std::quoted(w)) out.push_back(w);
  return out;
}

// Succeeds when the entire text is one number, so "1.5" passes and "1.5m" or an empty word fails.
// from_chars also accepts "inf" and "nan", which is why callers check the range themselves.
bool ToFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// "12" passes; "2.5" stops at the dot and fails, and so does a number too large for an int.
bool ToInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// Replaces every {FIELD} in a script line by the global field's current value, and {FIELD[i]} by its i-th
// character, so a script can read what the game shows (the lock code) without knowing it in advance.
bool ExpandGlobals(const std::string& line, std::string& out, std::string& error) {
  out.clear();
  Json globals;
  bool dumped = false;
  for (size_t at = 0; at < line.size();) {
    const size_t open = line.find('{', at);
    if (open == std::string::npos) {
      out += line.substr(at);
      break;
    }
    out += line.substr(at, open - at);
    const size_t close = line.find('}', open);
    if (close == std::string::npos) {
      error = "\"{\" without \"}\"";
      return false;
    }
    std::string name = line.substr(open + 1, close - open - 1);
    int index = -1;
    if (const size_t bracket = name.find('['); bracket != std::string::npos) {
      // For "CODE[2]" the bracket is at 4 and the size is 7, so the index text is 7 - 4 - 2 = 1
      // character, "2". Testing the last character first matters: with "CODE[" that length would
      // wrap below zero. "CODE[]" gives an empty index, which does not parse.
      if (name.back() != ']' || !ToInt(name.substr(bracket + 1, name.size() - bracket - 2), index) || index < 0) {
        error = "{" + name + "}: expected {FIELD} or {FIELD[INDEX]}";
        return false;
      }
      name.resize(bracket);
    }
    // The dump is made at the first reference and reused, so a line without braces costs nothing
    // and several references on one line read the same snapshot.
    if (!dumped) {
      DumpGlobals(globals);
      dumped = true;
    }
    const auto field = globals.find(name);
    if (field == globals.end()) {
      error = "{" + name + "}: no global field of that name";
      return false;
    }
    // A string is taken raw because dump() would wrap it in quotes. Other types use their JSON
    // text, so a bool becomes true or false and a vector becomes a bracketed list.
    const std::string value = field->is_string() ? field->get<std::string>() : field->dump();
    // The cast keeps this comparison signed. An index of -1 stands for "no brackets" and must pass
    // here; compared with an unsigned size it would turn into a huge number and fail. With the
    // value "4821", index 3 selects "1" and index 4 is refused.
    if (index >= static_cast<int>(value.size())) {
      error = "{" + line.substr(open + 1, close - open - 1) + "}: \"" + value + "\" has no character " +
              std::to_string(index);
      return false;
    }
    out += index < 0 ? value : value.substr(static_cast<size_t>(index), 1);
    // Scanning goes on after the closing brace of the script line, not inside the inserted value,
    // so braces within a value are copied literally and cannot trigger another expansion.
    at = close + 1;
  }
  return true;
}

}  // namespace

// Everything the runner hears from the engine becomes one output line.
struct Runner::Impl : engine::EngineListener, engine::LogSink, engine::ApplicationListener, engine::AdsListener {
  Impl(Runner& r, engine::EngineConfig config) : runner(r), engine(config) {}

  // Starts an output line with game time, frame number and kind. The JSON type keeps insertion
  // order, so these come first and the caller's own keys follow.
  Json Event(const char* kind) {
    Json j;
    j["t"] = ShortFloat(engine::Time::time());
    j["frame"] = engine.frame();
    j["event"] = kind;
    return j;
  }
  // Log lines may quote bytes from a broken file or a script; the output stays valid UTF-8 whatever they are.
  void Emit(const Json& j) { runner.out_ << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'; }

  void OnSceneLoaded(const engine::Scene& s) override {
    // WalkTo compares this count with the one it saw at its start to notice that the scene changed
    // under it.
    ++sceneLoads;
    Json j = Event("scene");
    j["name"] = s.name();
    Emit(j);
  }
  void OnInstantiated(std::string_view path, engine::GameObject& o) override {
    // The message text is read from its global at the moment the box is created, so the line shows
    // what that global held then, whatever it is set to later. This is reported even when object
    // tracing is off.
    if (path == "UI/infobox") {
      Json j = Event("message");
      j["text"] = MessageText();
      Emit(j);
    }
    if (runner.options_.traceObjects) {
      Json j = Event("created");
      j["name"] = o.name;
      j["path"] = std::string(path);
      Emit(j);
    }
  }
  void OnObjectDestroyed(engine::GameObject& o) override {
    if (!runner.options_.traceObjects) return;
    Json j = Event("destroyed");
    j["name"] = o.name;
    Emit(j);
  }
  void OnSoundPlayed(std::string_view path, std::string_view clip, engine::Vec3 position) override {
    Json j = Event("sound");
    // A sound without a path is reported under its clip name instead, so "path" may hold either.
    j["path"] = std::string(path.empty() ? clip : path);
    j["position"] = Vec(position);
    Emit(j);
  }
  void OnLogLine(std::string_view line) override {
    Json j = Event("log");
    j["line"] = std::string(line);
    Emit(j);
  }
  void OnOpenUrl(std::string_view url) override {
    Json j = Event("url");
    j["url"] = std::string(url);
    Emit(j);
  }
  void OnQuit() override { Emit(Event("quit")); }
  void OnAdRequest(std::string_view kind) override {
    Json j = Event("ad");
    j["kind"] = std::string(kind);
    Emit(j);
  }

  Runner& runner;
  engine::Engine engine;
  // Set when the runner made its own data directory. Empty means there is nothing for the
  // destructor to delete, which keeps a directory given by the caller in place.
  std::filesystem::path tempData;
  int sceneLoads = 0;  // so far: a walk ends when one comes
};

Runner::Runner(RunnerOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {
  engine::EngineConfig config;
  if (!options_.assetsDir.empty()) config.assetsDir = options_.assetsDir;
  config.screenWidth = options_.screenWidth;
  config.screenHeight = options_.screenHeight;
  if (!options_.probeUrl.empty()) config.probeUrl = options_.probeUrl;
  std::filesystem::path temp;
  if (options_.dataDir.empty()) {
    // A run without --data-dir must never read or write the player's own save.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-sim-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string and
    // holds the real path afterwards.
    if (mkdtemp(pattern.data())) temp = pattern;
    config.dataDir = temp.string();
  } else {
    config.dataDir = options_.dataDir;
  }
  impl_ = std::make_unique<Impl>(*this, config);
  impl_->tempData = temp;
  engine::log::SetEcho(false);
  engine::log::AddSink(impl_.get());
  // The reset comes before the listener, screen size and language are set, so whatever it clears
  // cannot undo them.
  engine::Application::ResetForTests();
  engine::Application::SetListener(impl_.get());
  engine::Application::SetScreenSize(options_.screenWidth, options_.screenHeight);
  if (!options_.language.empty()) engine::Application::SetSystemLanguage(options_.language);
  if (options_.seeded) {
    engine::Random::Seed(options_.seed);
    // The wall clock a behaviour seeds from moves with the game clock, so seeded runs repeat.
    const std::int64_t base = static_cast<std::int64_t>(options_.seed) * 10'000'000LL;
    // The clock counts ten million ticks a second. Seed 3 starts at 30,000,000, and 1.5 s of game
    // time later it reads 45,000,000; neighbouring seeds therefore start one second apart. The
    // lambda holds its own copy of the base, so it does not depend on this constructor's locals.
    engine::SystemClock::Set([base] { return base + static_cast<std::int64_t>(engine::Time::time() * 1e7); });
  }
  game::ResetStatics();
  game::RegisterAll(impl_->engine.registry());
  impl_->engine.AddListener(impl_.get());
  engine::AdsMediation::Instance().SetListener(impl_.get());
}

Runner::~Runner() {
  // The path is copied out because it lives in the object destroyed below. The global hooks are
  // dropped first so they do not keep pointing at that object, and the directory is removed after
  // the engine is gone, so a file it still holds or writes while closing is covered too.
  const std::filesystem::path temp = impl_->tempData;
  engine::log::RemoveSink(impl_.get());
  engine::Application::SetListener(nullptr);
  engine::AdsMediation::Instance().SetListener(nullptr);
  engine::SystemClock::Set(nullptr);
  impl_.reset();
  if (!temp.empty()) {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, since an exception
    // leaving a destructor would end the program.
    std::filesystem::remove_all(temp, ec);
  }
}

engine::Engine& Runner::engine() { return impl_->engine; }

// Returns false so that a caller can record the message and leave in one statement. A later call
// replaces the earlier message, which lets an outer command put its own wording over an inner one.
bool Runner::Fail(const std::string& message) {
  error_ = message;
  return false;
}

bool Runner::Start() {
  if (!impl_->engine.LoadSceneNow(options_.scene)) {
    // The last log line usually says more than a general message, so it is preferred when the log
    // kept something.
    const auto& kept = engine::log::Kept();
    return Fail(kept.empty() ? "cannot load scene " + options_.scene : kept.back());
  }
  return true;
}

void Runner::RunFrames(int frames) {
  // Quit is tested before each frame: once requested, the remaining frames are skipped and later
  // calls run none. A zero or negative count also runs none.
  for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) impl_->engine.RunFrame(options_.dt);
}

bool Runner::RunSeconds(float seconds) {
  // Adding a half rounds to the nearest frame, since the cast cuts off the fraction. With a step
  // of 0.02, one second gives about 50.5 and so 50 frames, even if the division came out just
  // under 50. A negative time ends up as no frames.
  const float frames = seconds / options_.dt + 0.5f;
  // NaN, an infinity or more frames than an int counts is no wait a script means, and the cast would be undefined.
  if (!(std::fabs(frames) < 2147483647.0f)) return false;
  RunFrames(static_cast<int>(frames));
  return true;
}

engine::GameObject* Runner::Find(const std::string& name) {
  engine::Engine& e = impl_->engine;
  if (engine::GameObject* o = e.Find(name)) return o;
  return nullptr;
}

// Shared by press and tap; the command name is there for the error text. The point is worked out
// before the finger goes down, so a failure leaves the input untouched. On success one frame runs,
// which lets the game see the press before a lift is posted.
bool Runner::FingerDown(const char* command, const std::string& name) {
  engine::GameObject* o = Find(name);
  if (!o) return Fail(std::string(command) + ": no active object named \"" + name + "\"");
  std::string why;
  engine::Vec2 at;
  if (!ScreenPointOf(*o, at, why)) return Fail(std::string(command) + ": " + why);
  // Kept for the lift: Tap uses this exact point, and Release falls back on it when the object has
  // no visible point.
  pressAt_ = at;
  impl_->engine.input().PointerDown(0, at);
  RunFrames(1);
  return true;
}

bool Runner::Press(const std::string& name) { return FingerDown("press", name); }

bool Runner::Release(const std::string& name) {
  engine::GameObject* o = Find(name);
  if (!o) return Fail("release: no active object named \"" + name + "\"");
  // A finger may lift anywhere; over the object where it can be seen, else where it went down.
  std::string why;
  engine::Vec2 at;
  if (!ScreenPointOf(*o, at, why)) at = pressAt_;
  impl_->engine.input().PointerUp(0, at);
  RunFrames(1);
  return true;
}

bool Runner::Tap(const std::string& name) {
  if (!FingerDown("tap", name)) return false;
  // The lift is at the pressed point even if the object moved during the frame between, so the
  // touch does not turn into a drag.
  impl_->engine.input().PointerUp(0, pressAt_);
  RunFrames(1);
  return true;
}

bool Runner::Aim(const std::string& name) {
  engine::GameObject* o = Find(name);
  if (!o) return Fail("aim: no active object named \"" + name + "\"");
  std::string why;
  // No frame runs here; the new direction first plays a part in whatever command next advances the
  // game.
  if (!FaceTowards(PressPoint(*o), true, why)) return Fail("aim: " + why);
  return true;
}

// Steers the player frame by frame: find target and player again, plan a path, turn towards the
// next corner, push the stick, run one frame. Because nothing is kept from the frame before except
// the finger, a moving target is followed. Being within the distance, a scene change and a quit
// count as success; a missing object, no path or the time limit is a failure.
bool Runner::WalkTo(const std::string& name, float within) {
  constexpr float kTimeLimit = 60.0f;  // seconds of game time
  constexpr float kCornerReached = 0.2f;  // metres; closer corners are passed
  engine::Engine& e = impl_->engine;
  // Distance on the ground plane, height left out: from (0, 0, 0) to (3, 5, 4) is 5 metres. A
  // target on a shelf can so be reached from the floor below it.
  auto across = [](engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); };
  // The autopilot lets go of the stick and the look area however it ends.
  std::function<void()> release;
  auto fail = [&](const std::string& message) {
    release();
    return Fail(message);
  };
  // Turning is a finger dragging on the look area, near its top where little else is to be tapped.
  constexpr int kLookFinger = 7;
  constexpr float kMaxDragPerFrame = 60.0f;  // pixels
  engine::GameObject* lookArea = Find("TouchField");
  engine::ScreenRect look{};
  const bool dragging = lookArea && e.ui().ScreenRectOf(*lookArea, look) && look.width > 0.0f;
  // Three quarters across the area: with x 800 and width 400 the grip is at 1100, leaving 300
  // pixels to the left and 100 to the right before it must be renewed.
  const engine::Vec2 grip(look.x + look.width * 0.75f, look.y + look.height * 0.08f);
  engine::Vec2 finger = grip;
  if (dragging) e.input().PointerDown(kLookFinger, finger);
  release = [&] {
    e.input().SetKeyAxis({0.0f, 0.0f});
    if (dragging) e.input().PointerUp(kLookFinger, finger);
  };
  const float start = engine::Time::time();
  const int loadsBefore = impl_->sceneLoads;
  std::vector<engine::Vec3> corners;
  for (;;) {
    // A catch or an ending took the player out of the scene: the walk is over, not failed.
    if (impl_->sceneLoads != loadsBefore) break;
    engine::GameObject* target = Find(name);
    if (!target) return fail("walkto: no active object named \"" + name + "\"");
    engine::GameObject* player = e.FindWithTag("Player");
    if (!player) return fail("walkto: no active object tagged \"Player\"");
    const engine::Vec3 goal = target->transform().position();
    const engine::Vec3 at = player->transform().position();
    // Tested before the time limit, so arriving on the very frame the time runs out still counts
    // as reached.
    if (across(at, goal) <= within) break;
    if (engine::Time::time() - start > kTimeLimit) {
      char away[32];
      std::snprintf(away, sizeof(away), "%.1f", static_cast<double>(across(at, goal)));
      return fail("walkto: \"" + name + "\" not reached in 60 s; stopped " + away + " m away");
    }
    if (!engine::FindNavPath(at, goal, corners)) return fail("walkto: no path from the player to \"" + name + "\"");
    engine::Vec3 next = goal;
    // Starts at 1 because the first corner is taken to be where the player stands. Corners within
    // 0.2 m are passed over, and if none is farther away the goal itself stays the next point.
    for (size_t i = 1; i < corners.size(); ++i) {
      if (across(at, corners[i]) > kCornerReached) {
        next = corners[i];
        break;
      }
    }
    next.y = at.y;  // turn, do not look up or down
    if (dragging) {
      // Half the remaining turn each frame: the drag reaches the controller a frame later.
      const engine::Vec3 facing = player->transform().forward();
      float error = glm::degrees(std::atan2(next.x - at.x, next.z - at.z) - std::atan2(facing.x, facing.z));
      // The difference of two headings can lie outside half a turn. From -170 to 170 degrees it is
      // 340, which this folds to -20, the short way round.
      error = std::remainder(error, 360.0f);
      // With 40 degrees left and 0.1 degrees a pixel, half the turn is 200 pixels, cut to 60 for
      // this frame. The floor of 0.01 prevents a division by zero when the sensitivity is set to
      // nothing.
      const float dx = std::clamp(0.5f * error / std::max(LookSensitivity(), 0.01f), -kMaxDragPerFrame, kMaxDragPerFrame);
      finger.x += dx;
      if (finger.x < look.x || finger.x > look.x + look.width) {
        e.input().PointerUp(kLookFinger, finger);  // off the edge: lift and grip again
        finger = grip;
        e.input().PointerDown(kLookFinger, finger);
      } else {
        e.input().PointerMove(kLookFinger, finger);
      }
    } else {
      std::string why;
      FaceTowards(next, false, why);  // a scene without a look area: turn the player directly
    }
    // The stick relative to where the player now faces: mostly straight ahead.
    const engine::Vec3 local = glm::inverse(player->transform().rotation()) * (next - at);
    engine::Vec2 stick(local.x, local.z);
    // Normalizing a zero vector would give NaN on the axis, so a player already on the point gets
    // a still stick.
    if (glm::length(stick) > 1e-6f) stick = glm::normalize(stick);
    e.input().SetKeyAxis(stick);
    RunFrames(1);
    // Needed to end the loop: after a quit no more frames run, so game time stands still and the
    // time limit would not be hit.
    if (engine::Application::quitRequested()) break;
  }
  release();
  RunFrames(1);  // deliver the lift
  return true;
}

bool Runner::Click(const std::string& name) {
  engine::GameObject* o = Find(name);
  if (!o) return Fail("click: no active object named \"" + name + "\"");
  engine::ScreenRect r;
  // Works from the UI rectangle, so the object has to be on a canvas; Tap instead asks for a
  // screen point of the object.
  if (!impl_->engine.ui().ScreenRectOf(*o, r)) return Fail("click: \"" + name + "\" is not on a canvas");
  // Press and lift the finger at the button's centre, as a person would: whatever is on top there gets it.
  const engine::Vec2 at(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  impl_->engine.input().PointerDown(0, at);
  RunFrames(1);
  impl_->engine.input().PointerUp(0, at);
  RunFrames(1);
  return true;
}

void Runner::Dump(const std::vector<std::string>& args) {
  Json j = impl_->Event("state");
  j["scene"] = impl_->engine.activeScene().name();
  Json globals = Json::object();
  DumpGlobals(globals);
  j["globals"] = globals;
  bool texts = false;
  bool hunters = false;
  Json objects = Json::object();
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "texts") {
      texts = true;
    } else if (args[i] == "hunters") {
      hunters = true;
    } else if (args[i] == "objects") {
      // Everything after "objects" is read as a name, so "texts" and "hunters" have to come before
      // it. In "dump objects Door texts" the last word is looked up as an object.
      for (size_t k = i + 1; k < args.size(); ++k) {
        Json o;
        // The active scene is searched first and wins over a persistent object of the same name. A
        // name found in neither is written as null, so a script can check that something is gone
        // without failing.
        engine::GameObject* obj = impl_->engine.activeScene().FindAny(args[k]);
        if (!obj) obj = impl_->engine.persistentScene().FindAny(args[k]);
        if (!obj) {
          objects[args[k]] = nullptr;
          continue;
        }
        o["active"] = obj->activeInHierarchy();
        o["position"] = Vec(obj->transform().position());
        if (auto* t = obj->GetComponent<engine::Text>()) o["text"] = t->text;
        else if (auto* tm = obj->GetComponent<engine::TextMesh>()) o["text"] = tm->text;
        if (Json h; DumpHunter(*obj, h)) o["hunter"] = h;
        objects[args[k]] = o;
      }
      break;
    }
  }
  if (texts) {
    Json t = Json::object();
    DumpTexts(t);
    j["texts"] = t;
  }
  j["objects"] = objects;
  if (hunters) {
    Json list = Json::object();
    for (const auto& o : impl_->engine.activeScene().objects()) {
      // Empty and destroyed entries are skipped before the object is asked for a hunter. The list
      // is keyed by object name, so of two hunters sharing a name the later one is kept.
      if (Json h; o && !o->destroyed() && DumpHunter(*o, h)) {
        h["position"] = Vec(o->transform().position());
        list[o->name] = h;
      }
    }
    j["hunters"] = list;
  }
  impl_->Emit(j);
}

bool Runner::RunLine(const std::string& raw) {
  std::string line;
  std::string why;
  // The comment is cut off before expansion, so braces in it are ignored and a # inside a global's
  // value survives. Without a # the search gives npos and substr takes the whole line. A # within
  // quotes still starts a comment.
  if (!ExpandGlobals(raw.substr(0, raw.find('#')), line, why)) return Fail(why);
  const auto args = Words(line);
  if (args.empty()) return true;
  const std::string& cmd = args[0];
  engine::Engine& e = impl_->engine;
  // Counts arguments after the command word, hence n + 1. Extra words are accepted, which set and
  // walkto make use of.
  auto need = [&](size_t n) {
    if (args.size() >= n + 1) return true;
    Fail(cmd + ": expected " + std::to_string(n) + " argument(s)");
    return false;
  };
  auto object = [&](const std::string& name) -> engine::GameObject* {
    engine::GameObject* o = Find(name);
    if (!o) Fail(cmd + ": no active object named \"" + name + "\"");
    return o;
  };
  float f = 0.0f;
  int n = 0;
  if (cmd == "wait") {
    // The count is tested first so that args[1] is not read when it is missing. The message given
    // here replaces the one the count check stored.
    if (!need(1) || !ToFloat(args[1], f) || !RunSeconds(f)) return Fail("wait: expected seconds");
  } else if (cmd == "frames") {
    if (!need(1) || !ToInt(args[1], n)) return Fail("frames: expected a count");
    RunFrames(n);
  } else if (cmd == "load") {
    if (!need(1)) return false;
    e.LoadScene(args[1]);
    // The load is requested above and carried out during this frame, so the scene name can be
    // compared afterwards.
    RunFrames(1);
    if (e.activeScene().name() != args[1]) {
      // The switch is the frame's last step, so its error (file and JSON path) is the last line logged.
      const auto& kept = engine::log::Kept();
      return Fail("load: scene \"" + args[1] + "\" did not load" + (kept.empty() ? "" : ": " + kept.back()));
    }
  } else if (cmd == "press" || cmd == "release" || cmd == "tap" || cmd == "aim") {
    if (!need(1)) return false;
    if (cmd == "press") return Press(args[1]);
    if (cmd == "release") return Release(args[1]);
    if (cmd == "tap") return Tap(args[1]);
    return Aim(args[1]);
  } else if (cmd == "walkto") {
    if (!need(1)) return false;
    float within = 1.5f;
    // Written as a negated test so that "nan", which parses but compares false, is refused along
    // with negative distances.
    if (args.size() > 2 && !(ToFloat(args[2], within) && within >= 0.0f)) return Fail("walkto: expected OBJECT [METRES]");
    return WalkTo(args[1], within);
  } else if (cmd == "click") {
    if (!need(1)) return false;
    return Click(args[1]);
  } else if (cmd == "pointer") {
    int id = 0;
    float x = 0, y = 0;
    if (!need(4) || !ToInt(args[2], id) || !ToFloat(args[3], x) || !ToFloat(args[4], y)) {
      return Fail("pointer: expected down|move|up ID X Y");
    }
    const engine::Vec2 at(x, y);
    // No frame is run, so several fingers can be changed in a row and reach the game together on
    // the next frames or wait.
    if (args[1] == "down") e.input().PointerDown(id, at);
    else if (args[1] == "move") e.input().PointerMove(id, at);
    else if (args[1] == "up") e.input().PointerUp(id, at);
    else return Fail("pointer: expected down, move or up");
  } else if (cmd == "joystick") {
    float x = 0, y = 0;
    if (!need(2) || !ToFloat(args[1], x) || !ToFloat(args[2], y)) return Fail("joystick: expected X Y");
    e.input().SetKeyAxis({x, y});
  } else if (cmd == "drag") {
    float dx = 0, dy = 0;
    if (!need(2) || !ToFloat(args[1], dx) || !ToFloat(args[2], dy)) return Fail("drag: expected DX DY");
    engine::GameObject* field = object("TouchField");
    if (!field) return false;
    engine::ScreenRect r;
    if (!e.ui().ScreenRectOf(*field, r)) return Fail("drag: the look area is not on a canvas");
    const engine::Vec2 at(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    e.input().PointerDown(5, at);
    RunFrames(1);
    // The script's DY is negated: "drag 30 -20" moves the finger by +30 in x and +20 in y. Press
    // and move get a frame each, so the game sees the finger travel; the lift goes out with the
    // next frame that runs.
    e.input().PointerMove(5, at + engine::Vec2(dx, -dy));
    RunFrames(1);
    e.input().PointerUp(5, at + engine::Vec2(dx, -dy));
  } else if (cmd == "set") {
    if (!need(2)) return false;
    std::string err;
    std::string value = args[2];
    // Rejoins the remaining words with single spaces, so "set NAME 1 2 3" passes "1 2 3", the form
    // a vector field is parsed from.
    for (size_t i = 3; i < args.size(); ++i) value += " " + args[i];
    if (!SetGlobal(args[1], value, &err)) return Fail("set: " + err);
  } else if (cmd == "teleport") {
    float x = 0, y = 0, z = 0;
    if (!need(4) || !ToFloat(args[2], x) || !ToFloat(args[3], y) || !ToFloat(args[4], z)) {
      return Fail("teleport: expected OBJECT X Y Z");
    }
    engine::GameObject* o = object(args[1]);
    if (!o) return false;
    o->transform().SetPosition({x, y, z});
  } else if (cmd == "dump") {
    Dump(args);
  } else {
    return Fail("unknown command \"" + cmd + "\"");
  }
  return true;
}

bool Runner::RunScript(const std::string& script) {
  std::istringstream in(script);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so the number matches the script as written.
    ++number;
    if (!RunLine(line)) {
      error_ = "line " + std::to_string(number) + ": " + line + ": " + error_;
      return false;
    }
    // A quit ends the script early as a success, and the lines after it are not run.
    if (engine::Application::quitRequested()) break;
  }
  return true;
}

}  // namespace headless
