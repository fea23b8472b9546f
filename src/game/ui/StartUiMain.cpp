/*
 * Prepares the main menu in Start and then answers its buttons. Start looks objects up by name,
 * keeps references to the panels and art, fills the labels and hides panels. The buttons later
 * work through those stored references or ask the engine for another scene. Start therefore has to
 * run before a panel button can have an effect, and an object missing at that time costs a log
 * line and not a crash.
 */
#include "game/ui/StartUiMain.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/SetUiText.h"
#include "game/ui/ShowLoadingOverlay.h"
#include "game/ui/StoreLinks.h"

namespace {

// The shift is counted in screen pixels, but UI art is placed by its RectTransform in canvas units.
void ShiftOnScreen(engine::GameObject* image, engine::Vec2 pixels) {
  if (!image) return;  // its absence is already logged
  engine::RectTransform* rect = image->GetComponent<engine::RectTransform>();
  if (!rect) {
    engine::log::Line("StartUiMain: \"" + image->name + "\" has no RectTransform to move");
    return;
  }
  // Adds to the present position, so calling this twice moves the image twice. With a scale of 2,
  // a shift of -480 pixels becomes -240 canvas units.
  rect->anchoredPosition += pixels / engine::Engine::Get().ui().ScaleOf(*image);
}

}  // namespace

// The returned reference may be empty, so callers test it or pass its pointer to code that does.
engine::ObjRef StartUiMain::FindLogged(const char* name) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log::Line(std::string("StartUiMain: no object named \"") + name + "\"");
  return engine::ObjRef(o);
}

// The name serves the log line alone; the panel is reached through the stored reference, because a
// lookup by name would not find it while it is hidden.
void StartUiMain::SetPanelActive(const engine::ObjRef& panel, const char* name, bool active) {
  if (engine::GameObject* o = panel.get()) {
    o->SetActive(active);
  } else {
    engine::log::Line(std::string("StartUiMain: no panel \"") + name + "\"");
  }
}

void StartUiMain::Start() {
  // Found first and hidden second: once inactive, the panel is out of reach of a search by name,
  // and ShowLanguagePanel depends on the reference kept here.
  panelLanguage_ = FindLogged("PanelLanguage");
  if (panelLanguage_) panelLanguage_->SetActive(false);

  // These values outlive a scene change, so they are emptied on every menu start.
  VariblesGlobal::SelectObject = "";
  VariblesGlobal::SelectObjectOld = "";

  SetUiText("StartUiMain", "TextStart", VariblesGlobalText::Text25);
  SetUiText("StartUiMain", "TextSetting", VariblesGlobalText::Text26);
  SetUiText("StartUiMain", "TextVersion", "ver. " + engine::Application::version());

  panelAchievements_ = FindLogged("PanelAchievements");
  if (panelAchievements_) panelAchievements_->SetActive(false);

  // Panel2 is hidden only on the first menu of the process; later visits keep the scene's choice.
  panel2_ = FindLogged("Panel2");
  if (panel2_ && VariblesGlobal::MainMenuLoadCols == 0) panel2_->SetActive(false);
  VariblesGlobal::MainMenuLoadCols = 1;

  // The art starts a quarter screen left (half a screen down for the dog), in whole pixels.
  const int dx = engine::Application::screenWidth() / 4;
  // Integer division drops the fraction: a 1366 by 768 screen gives dx 341 and dy 384.
  const int dy = engine::Application::screenHeight() / 2;
  bgGranny_ = FindLogged("ImageBG_granny");
  bgGrandpa_ = FindLogged("ImageBG_grandpa");
  germanDog_ = FindLogged("GermanDog");
  ShiftOnScreen(bgGranny_.get(), {-static_cast<float>(dx), 0.0f});
  ShiftOnScreen(bgGrandpa_.get(), {-static_cast<float>(dx), 0.0f});
  ShiftOnScreen(germanDog_.get(), {0.0f, -static_cast<float>(dy)});
}

void StartUiMain::StartGame() { ShowLoadingOverlay(); }
void StartUiMain::loadscnes1() { engine::LoadScene("pregame"); }
void StartUiMain::Showsetup() { engine::LoadScene("PanelSetup"); }
void StartUiMain::ShowPolicy() { engine::LoadScene("Policy"); }
void StartUiMain::infoCharacters() { engine::LoadScene("infocharacter"); }
void StartUiMain::Showmain() { engine::LoadScene("main"); }
void StartUiMain::ShowAchivments() { SetPanelActive(panelAchievements_, "PanelAchievements", true); }
void StartUiMain::HideAchivements() { SetPanelActive(panelAchievements_, "PanelAchievements", false); }
void StartUiMain::ShowLanguagePanel() { SetPanelActive(panelLanguage_, "PanelLanguage", true); }
void StartUiMain::RateGame() { engine::Application::OpenURL(kStoreWebPage); }
void StartUiMain::ExitApp() { engine::Application::Quit(); }
