#pragma once
// The sentences of the current language, one static text per key. Filled when the component starts:
// English for every key, then the chosen (or the device's) language over the keys it translates.
// Before the first fill every key is empty, and a reader then shows no text.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"
#include "game/state/TextTableData.h"

struct VariblesGlobalText : engine::Component {
  static std::string Text1, Text2, Text3, Text4, Text5, Text6;
  static std::string Text7, Text8, Text9, Text10, Text11, Text12;
  static std::string Text13, Text14, Text15, Text16, Text17, Text18;
  static std::string Text19, Text20, Text21, Text22, Text23, Text24;
  static std::string Text25, Text26, Text27, Text28, Text29, Text30;
  static std::string Text31, Text32, Text33, Text34, Text35, Text36;
  static std::string Text37, Text38, Text39, Text40, Text41, Text42;
  static std::string Text43, Text44, Text45, Text46, Text47, Text48;
  static std::string Text49, Text50, Text51, Text52, Text53, Text54;
  static std::string Text55, Text56, Text57, Text58, Text59, Text60;
  static std::string Text61, NO_translate1, NO_translate2;

  std::string CurrentLanguage;  // the language this component decided on when it started

  void Start() override;

  // Every key back to empty, as in a new process.
  static void Reset();

  // The keys by name, in declaration order (the order of the sentence tables).
  struct TextKey {
    const char* name;
    std::string* value;
  };
  static const std::array<TextKey, game::kTextKeyCount>& Keys();

  static void Describe(engine::ClassBuilder<VariblesGlobalText>& c) {
    c.Field("CurrentLanguage", &VariblesGlobalText::CurrentLanguage);
  }
};
