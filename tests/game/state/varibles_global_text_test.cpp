/*
 * Checks how the text component fills its static sentences from the tables in game::TextTables().
 * Fill sets the device language and the player's choice, builds an object with the component and
 * runs one frame, after which the tests read the statics. A choice takes precedence over the
 * device, an empty choice leaves it to the device, and a key without a translation shows English.
 */
#include "game/state/VariblesGlobalText.h"

#include <string>

#include "TestEngine.h"
#include "engine/core/Application.h"
#include "game/state/TextTableData.h"
#include "game/state/VariblesGlobal.h"

namespace {

class TextFill : public ::testing::Test {
 protected:
  // The device language is static, so it is reset on both sides of a test to keep it from reaching
  // the next one.
  void SetUp() override { engine::Application::ResetForTests(); }
  void TearDown() override { engine::Application::ResetForTests(); }

  // One scene start of the text component, on a device in `device` with `choice` picked.
  VariblesGlobalText* Fill(const std::string& device, const std::string& choice) {
    // Both languages must be in place before the frame runs, since the component picks its
    // language when it starts.
    engine::Application::SetSystemLanguage(device);
    VariblesGlobal::SelectLanguage = choice;
    engine::GameObject* o = t.Build(R"({"name": "texts", "components": [{"type": "VariblesGlobalText"}]})");
    t.Frames(1);
    return o ? o->GetComponent<VariblesGlobalText>() : nullptr;
  }

  static void ExpectAllEnglish() {
    const auto& english = game::TextTables()[0].texts;
    const auto& keys = VariblesGlobalText::Keys();
    // Key list and table share one index, so entry i of one must belong to entry i of the other.
    for (int i = 0; i < game::kTextKeyCount; ++i) EXPECT_EQ(*keys[i].value, english[i]) << keys[i].name;
  }

  testing_support::TestEngine t;
};

TEST_F(TextFill, EveryKeyIsEmptyBeforeTheFirstFill) {
  for (const auto& k : VariblesGlobalText::Keys()) EXPECT_TRUE(k.value->empty()) << k.name;
}

TEST_F(TextFill, KeysAreInDeclarationOrder) {
  const auto& keys = VariblesGlobalText::Keys();
  EXPECT_STREQ(keys[0].name, "Text1");
  EXPECT_EQ(keys[0].value, &VariblesGlobalText::Text1);
  EXPECT_STREQ(keys[60].name, "Text61");
  EXPECT_EQ(keys[61].value, &VariblesGlobalText::NO_translate1);
  // Together with the entry before it, this fixes the tail of the list: the two NO_translate keys
  // follow Text61 at indices 61 and 62.
  EXPECT_EQ(keys[62].value, &VariblesGlobalText::NO_translate2);
}

TEST_F(TextFill, RussianDeviceWithNoChoiceTranslatesEveryKey) {
  auto* c = Fill("Russian", "");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->CurrentLanguage, "Russian");
  EXPECT_EQ(VariblesGlobalText::Text1, "Закончились патроны.");
  EXPECT_EQ(VariblesGlobalText::Text58, "Сбежать на машине.");
}

TEST_F(TextFill, GermanChoiceKeepsEnglishWhereGermanHasNoSentence) {
  Fill("English", "German");
  EXPECT_EQ(VariblesGlobalText::Text1, "Keine Munition mehr.");
  // Text58 has index 57, which lies in the German gap from 56 to 60.
  EXPECT_EQ(VariblesGlobalText::Text58, "Escape by car.");
  EXPECT_EQ(VariblesGlobalText::Text25, "START");
  // Text25 reads the same in both languages, so it is this sentence that shows German was really
  // applied.
  EXPECT_EQ(VariblesGlobalText::Text26, "EISTELLUNGEN");
}

TEST_F(TextFill, LanguagesOutsideTheFiveGiveEnglish) {
  const struct {
    const char* device;
    const char* choice;
  } cases[] = {{"French", ""}, {"German", "English"}, {"Russian", "russian"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " device, choice \"" + c.choice + "\"");
    Fill(c.device, c.choice);
    ExpectAllEnglish();
  }
}

TEST_F(TextFill, JapaneseLeavesTheWinScreenEnglish) {
  Fill("English", "Japanese");
  // Index 28, the first of the Japanese gap from 28 to 34; Text43 below is the single gap at index
  // 42.
  EXPECT_EQ(VariblesGlobalText::Text29, "WIN!");
  EXPECT_EQ(VariblesGlobalText::Text25, "スタート");
  EXPECT_EQ(VariblesGlobalText::Text43, "Game mode.");
}

TEST_F(TextFill, SwitchingLanguageLeavesNothingOfTheOldOneBehind) {
  Fill("English", "Russian");
  // Makes sure the Russian sentence differs from the English one; otherwise the check after the
  // switch would prove nothing.
  ASSERT_NE(VariblesGlobalText::NO_translate1, game::TextTables()[0].texts[61]);
  Fill("English", "Spanish");
  // Spanish has no sentence at index 61, so the second fill must put English back over the Russian
  // text.
  EXPECT_EQ(VariblesGlobalText::NO_translate1, game::TextTables()[0].texts[61]);
  EXPECT_EQ(VariblesGlobalText::Text59, "Escape by boat.");
  EXPECT_EQ(VariblesGlobalText::Text25, "ARRANQUE");
}

}  // namespace
