/*
 * Each language button stores its language name and then leaves through BackButon, which on its
 * own reloads the menu with the language unchanged.
 */
#include "game/ui/ChangeLanguage.h"

#include "engine/core/Engine.h"
#include "game/state/VariblesGlobal.h"

void ChangeLanguage::Choose(const char* language) {
  // Stored before the load, because the menu reads it when it starts.
  VariblesGlobal::SelectLanguage = language;
  BackButon();
}

void ChangeLanguage::aEnglish() { Choose("English"); }
void ChangeLanguage::aGerman() { Choose("German"); }
void ChangeLanguage::aRussian() { Choose("Russian"); }
void ChangeLanguage::aSpanish() { Choose("Spanish"); }
void ChangeLanguage::aTurkish() { Choose("Turkish"); }
void ChangeLanguage::aJapanese() { Choose("Japanese"); }
void ChangeLanguage::BackButon() { engine::LoadScene("main"); }
