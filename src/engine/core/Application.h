#pragma once
// What the game may ask of the device: version, language, screen, opening a URL, quitting.
#include <string>
#include <string_view>

namespace engine {

class ApplicationListener {
 public:
  virtual ~ApplicationListener() = default;
  virtual void OnOpenUrl(std::string_view /*url*/) {}
  virtual void OnQuit() {}
};

class Application {
 public:
  static std::string version();
  static std::string systemLanguage();  // English name: "German", "Russian", ..., "English" for others
  static int screenWidth();
  static int screenHeight();
  static void OpenURL(const std::string& url);
  static void Quit();
  static bool quitRequested();
  static void SetTargetFrameRate(int fps);  // -1: uncapped
  static int targetFrameRate();
  static void SetVSync(bool on);
  static bool vsync();

  // Frontend side.
  static void SetScreenSize(int width, int height);
  static void SetSystemLanguage(std::string englishName);
  static void SetListener(ApplicationListener* listener);  // the desktop opens URLs, the runner records them
  static void ResetForTests();

  // Maps a locale ("de_DE.UTF-8") or a name ("German") to the English language name.
  static std::string LanguageFromLocale(std::string_view locale);
};

}  // namespace engine
