/*
 * Keeps the screen size, language, frame settings, quit flag and listener in one static State,
 * built on first use. Quit raises a flag that quitRequested reports and then tells the listener;
 * OpenURL goes to the listener, or to the log when there is none.
 */
#include "engine/core/Application.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
  int width = 1920;
  int height = 1080;
  std::string language;  // empty: read the environment
  bool quit = false;
  int targetFps = -1;
  bool vsync = true;
  ApplicationListener* listener = nullptr;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

std::string Application::version() { return TARNWICK_VERSION; }

std::string Application::systemLanguage() {
  State& s = S();
  if (!s.language.empty()) return s.language;
  // The usual locale precedence. The first variable that is not empty decides, even if its value
  // falls back to English.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return LanguageFromLocale(v);
  }
  return "English";
}

std::string Application::LanguageFromLocale(std::string_view locale) {
  static const char* const kNames[][2] = {{"ru", "Russian"}, {"de", "German"},   {"tr", "Turkish"},
                                          {"es", "Spanish"}, {"ja", "Japanese"}, {"en", "English"},
                                          {"fr", "French"},  {"it", "Italian"},  {"pt", "Portuguese"}};
  for (const auto& n : kNames) {
    // Accepts a full English name first: "German" would otherwise be cut to "Ge", which matches no
    // code.
    if (locale == n[1]) return n[1];
  }
  // "de_DE.UTF-8" is cut to "de" and gives German. The match is case-sensitive.
  const std::string_view code = locale.substr(0, 2);
  for (const auto& n : kNames) {
    if (code == n[0]) return n[1];
  }
  return "English";
}

int Application::screenWidth() { return S().width; }
int Application::screenHeight() { return S().height; }

void Application::OpenURL(const std::string& url) {
  if (S().listener) S().listener->OnOpenUrl(url);
  else log::Line("OpenURL: no opener for " + url);
}

void Application::Quit() {
  // Set first, so a listener that asks quitRequested already sees true.
  S().quit = true;
  if (S().listener) S().listener->OnQuit();
}

bool Application::quitRequested() { return S().quit; }
void Application::SetTargetFrameRate(int fps) { S().targetFps = fps; }
int Application::targetFrameRate() { return S().targetFps; }
void Application::SetVSync(bool on) { S().vsync = on; }
bool Application::vsync() { return S().vsync; }

void Application::SetScreenSize(int width, int height) {
  S().width = width;
  S().height = height;
}

void Application::SetSystemLanguage(std::string englishName) { S().language = std::move(englishName); }
void Application::SetListener(ApplicationListener* listener) { S().listener = listener; }

void Application::ResetForTests() {
  // Assigning a new State would drop the listener, so it is carried across the reset.
  ApplicationListener* keep = S().listener;
  S() = State{};
  S().listener = keep;
}

}  // namespace engine
