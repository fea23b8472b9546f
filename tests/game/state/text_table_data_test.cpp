/*
 * Checks the table of translated sentences directly, without starting an engine. A language entry
 * has one pointer per key, in the same key order for each language, and a null pointer marks a
 * sentence the language lacks. The first test fixes the order of the languages, on which the
 * `Lang` values and the columns of the wording table rest. The others check which keys are filled,
 * that the bytes are valid UTF-8, and that chosen sentences match exactly.
 */
#include "game/state/TextTableData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace game {
namespace {

// The values are used as indices into TextTables(), so their order must be the one
// LanguagesComeInFillOrder checks: kDe is 2, the German entry.
enum Lang { kEn, kRu, kDe, kTr, kEs, kJa };

// Key index from its name: "Text1" -> 0, "NO_translate2" -> 62.
int Key(const std::string& name) {
  // These two names are handled first because they have no number after the fourth character, and
  // std::stoi would throw on "ranslate1". An ordinary name such as "Text58" leaves "58" and gives
  // index 57.
  if (name == "NO_translate1") return 61;
  if (name == "NO_translate2") return 62;
  return std::stoi(name.substr(4)) - 1;
}

// Decodes one character per round: the high bits of the lead byte tell how many continuation bytes
// follow, and a byte that cannot start a character ends the check with false.
bool IsValidUtf8(const char* s) {
  // Read as unsigned because plain char may be signed, which would make bytes from 0x80 up
  // negative and let them pass as ASCII.
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  while (*p) {
    int extra = 0;
    unsigned cp = 0;
    if (*p < 0x80) {
      ++p;
      continue;
    } else if ((*p & 0xE0) == 0xC0) {
      extra = 1, cp = *p & 0x1F;
    } else if ((*p & 0xF0) == 0xE0) {
      extra = 2, cp = *p & 0x0F;
    } else if ((*p & 0xF8) == 0xF0) {
      extra = 3, cp = *p & 0x07;
    } else {
      return false;
    }
    ++p;
    for (int i = 0; i < extra; ++i, ++p) {
      // Also stops at a string cut off inside a character: the closing zero byte is no
      // continuation byte, so the loop does not run past the end.
      if ((*p & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and 3 * 64 + 0x29 gives
      // 0xE9.
      cp = (cp << 6) | (*p & 0x3F);
    }
    // Smallest code point that needs the given number of extra bytes. It rejects overlong forms:
    // C0 80 decodes to 0, below the 0x80 required for two bytes.
    static constexpr unsigned kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  }
  return true;
}

TEST(TextTableData, LanguagesComeInFillOrder) {
  const char* names[] = {"English", "Russian", "German", "Turkish", "Spanish", "Japanese"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(TextTables()[i].name, names[i]);
}

// Each language translates exactly its own keys; the rest must fall back to English.
TEST(TextTableData, EachLanguageTranslatesExactlyItsKeys) {
  auto upTo56 = [](int k) { return k < 56; };
  // Adds the two NO_translate keys at indices 61 and 62 to the first 56, hence the count of 58.
  auto upTo56AndQuotes = [](int k) { return k < 56 || k >= 61; };
  // Leaves out indices 28 to 34, 42, and everything from 56 on: 28 + 7 + 13 makes 48 keys.
  auto japanese = [](int k) { return k < 28 || (k >= 35 && k < 42) || (k >= 43 && k < 56); };
  struct Case {
    Lang lang;
    int count;
    bool (*translates)(int);
  } cases[] = {
      {kEn, 63, [](int) { return true; }},
      {kRu, 63, [](int) { return true; }},
      {kDe, 58, upTo56AndQuotes},
      {kTr, 58, upTo56AndQuotes},
      {kEs, 56, upTo56},
      {kJa, 48, japanese},
  };
  for (const Case& c : cases) {
    const LanguageTexts& t = TextTables()[c.lang];
    int count = 0;
    for (int k = 0; k < kTextKeyCount; ++k) {
      // Compares in both directions, so a sentence present where English should show fails just
      // like a missing one.
      EXPECT_EQ(t.texts[k] != nullptr, c.translates(k)) << t.name << " key index " << k;
      count += t.texts[k] != nullptr;
    }
    // The count is written out separately in the case, so a slip in the predicate does not go
    // unnoticed.
    EXPECT_EQ(count, c.count) << t.name;
  }
}

TEST(TextTableData, EverySentenceIsNonEmptyValidUtf8) {
  for (const LanguageTexts& t : TextTables()) {
    for (int k = 0; k < kTextKeyCount; ++k) {
      // A null entry is allowed here and must be skipped before strlen; the test above decides
      // where nulls belong.
      if (!t.texts[k]) continue;
      EXPECT_GT(std::strlen(t.texts[k]), 0u) << t.name << " key index " << k;
      EXPECT_TRUE(IsValidUtf8(t.texts[k])) << t.name << " key index " << k;
    }
  }
}

// Sentences whose wording (and odd spelling or spacing) is fixed, not ours to polish.
TEST(TextTableData, FixedSentencesAreKeptVerbatim) {
  struct Row {
    const char* key;
    const char* text[6];  // English, Russian, German, Turkish, Spanish, Japanese; nullptr: not checked here
  } rows[] = {
      {"Text1", {"No more bullets.", "Закончились патроны.", "Keine Munition mehr.", nullptr, nullptr, nullptr}},
      {"Text58", {"Escape by car.", "Сбежать на машине.", nullptr, nullptr, nullptr, nullptr}},
      {"Text12", {"You need something sharp to break the safe. \nA screwdriver will do.", nullptr, nullptr, nullptr,
                  nullptr, nullptr}},
      {"Text44", {"You need a hammer and nails ,\n to retair the ladder.", nullptr, nullptr, nullptr, nullptr, nullptr}},
      {"Text29", {"WIN!", nullptr, nullptr, nullptr, nullptr, nullptr}},
      {"NO_translate2",
       {"Remember that all through history, \nthere have been tyrants and \nmurderers, and for a time, they \nseem "
        "invincible.But in the end, \nthey always fall.Always.",
        nullptr, nullptr, nullptr, nullptr, nullptr}},
      {"Text25", {"START", "СТАРТ", "START", "BAŞLANGIÇ", "ARRANQUE", "スタート"}},
      {"Text26", {"SETTINGS", "НАСТРОЙКИ", "EISTELLUNGEN", "AYARLAR", "CONFIGURACÍON", "設定"}},
      {"Text37", {"Ghost", "Призрак", "Geist", "Ruh", "Un fantasma", "幽霊"}},
      {"Text38", {"Classic", "Классика", "Klassisch", "Klasik", "Clásico", "クラシック"}},
      {"Text39", {"Heavy", "Тяжелый", "Schwer", "Zor", "Dificíl", "ハード"}},
      {"Text55", {"Easy", "Легко", "Leicht", "Kolay", "Fácil", "イージー"}},
      {"Text19", {"Workbench", "Верстак", "Werkbank", "Tezgâh", "Mesa de trabajo", "作業台"}},
      {"Text36", {"Went\n fishing", "Ушел на\nрыбалку", "Weg gegangen zum\nfischen", "Uzağa gitti\nbalık",
                  "Fui a pescar.", "釣りに\n行った"}},
      {"Text47", {"Village\n PANSELHILL", "Деревня\n PANSELHILL", "Dorf\n PANSELHILL", "Köy\n PANSELHILL",
                  "Pueblo \nPANSELHILL", "村\nパンセルヒル"}},
      {"Text48", {"We are not waiting for you!", "Мы вас не ждем!", "Wir warten auch euch nicht!",
                  "Seni beklemiyoruz!", "No Le esperamos!", "我々はあなたたちを待っていないよ！"}},
      {"Text52", {"MY MOM\n AND DAD", "МОИ МАМА\n И ПАПА", "MEINE MAMA\n UND PAPA", "BENIM ANNE\n VE PAPA",
                  "Son mi mama\n y papa", "私の母と\n父です。"}},
  };
  for (const Row& row : rows) {
    for (int lang = 0; lang < 6; ++lang) {
      if (!row.text[lang]) continue;
      const char* got = TextTables()[lang].texts[Key(row.key)];
      // Stops at a missing sentence, so the failure names the language and the key.
      ASSERT_NE(got, nullptr) << TextTables()[lang].name << " " << row.key;
      EXPECT_STREQ(got, row.text[lang]) << TextTables()[lang].name << " " << row.key;
    }
  }
}

}  // namespace
}  // namespace game
