#pragma once
// The language panel's buttons: pick a language for the rest of the process and rebuild the menu in it.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class ChangeLanguage : public engine::Component {
 public:
  void aEnglish();
  void aGerman();
  void aRussian();
  void aSpanish();
  void aTurkish();
  void aJapanese();
  void BackButon();  // reloads the menu, whose start fills the texts in the chosen language

  static void Describe(engine::ClassBuilder<ChangeLanguage>& c) {
    c.Method("aEnglish", &ChangeLanguage::aEnglish)
        .Method("aGerman", &ChangeLanguage::aGerman)
        .Method("aRussian", &ChangeLanguage::aRussian)
        .Method("aSpanish", &ChangeLanguage::aSpanish)
        .Method("aTurkish", &ChangeLanguage::aTurkish)
        .Method("aJapanese", &ChangeLanguage::aJapanese)
        .Method("BackButon", &ChangeLanguage::BackButon);
  }

 private:
  void Choose(const char* language);
};
