#pragma once
// The main menu: labels in the current language, the version, the hidden language and achievement
// panels, the background art's starting offset, and the buttons that lead to every other screen.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

class StartUiMain : public engine::Component {
 public:
  void Start() override;

  void StartGame();
  void loadscnes1();
  void Showsetup();
  void ShowPolicy();
  void infoCharacters();
  void Showmain();
  void ShowAchivments();
  void HideAchivements();
  void ShowLanguagePanel();
  void RateGame();
  void ExitApp();

  static void Describe(engine::ClassBuilder<StartUiMain>& c) {
    c.Method("StartGame", &StartUiMain::StartGame)
        .Method("loadscnes1", &StartUiMain::loadscnes1)
        .Method("Showsetup", &StartUiMain::Showsetup)
        .Method("ShowPolicy", &StartUiMain::ShowPolicy)
        .Method("infoCharacters", &StartUiMain::infoCharacters)
        .Method("Showmain", &StartUiMain::Showmain)
        .Method("ShowAchivments", &StartUiMain::ShowAchivments)
        .Method("HideAchivements", &StartUiMain::HideAchivements)
        .Method("ShowLanguagePanel", &StartUiMain::ShowLanguagePanel)
        .Method("RateGame", &StartUiMain::RateGame)
        .Method("ExitApp", &StartUiMain::ExitApp);
  }

 private:
  engine::ObjRef FindLogged(const char* name);
  void SetPanelActive(const engine::ObjRef& panel, const char* name, bool active);

  engine::ObjRef panelLanguage_;
  engine::ObjRef panelAchievements_;
  engine::ObjRef panel2_;
  engine::ObjRef bgGranny_;
  engine::ObjRef bgGrandpa_;
  engine::ObjRef germanDog_;
};
