#pragma once
// The sentences of every language the game ships, as compiled-in data.
#include <array>

namespace game {

inline constexpr int kTextKeyCount = 63;  // Text1..Text61, NO_translate1, NO_translate2

struct LanguageTexts {
  const char* name;                              // "English", "Russian", ...
  std::array<const char*, kTextKeyCount> texts;  // nullptr: the language keeps the English sentence
};

// English first, then Russian, German, Turkish, Spanish, Japanese: the order the fill compares them in.
const std::array<LanguageTexts, 6>& TextTables();

}  // namespace game
