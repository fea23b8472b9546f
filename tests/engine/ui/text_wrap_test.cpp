// Breaking UI texts into the lines drawn in their box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextWrap.h"

namespace {

// Every character is 10 units wide, whatever its script.
float FakeWidth(std::string_view s) {
  // Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "あ" is E3
  // 81 82: only E3 is counted, so it is 10 wide like a Latin letter.
  float w = 0.0f;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) w += 10.0f;
  return w;
}

std::vector<std::string> Wrap(std::string_view text, float maxWidth) {
  // The views own no text, so the lines are copied into strings before they are returned.
  std::vector<std::string_view> views;
  engine::WrapText(text, maxWidth, FakeWidth, views);
  return {views.begin(), views.end()};
}

struct Case {
  const char* name;
  const char* text;
  float maxWidth;
  std::vector<std::string> lines;
};

class TextWrapTest : public ::testing::TestWithParam<Case> {};

TEST_P(TextWrapTest, Lines) {
  const Case& c = GetParam();
  EXPECT_EQ(Wrap(c.text, c.maxWidth), c.lines);
}

// At 10 units a character "the quick" is 90 and fits in 100, while "the quick brown" is 150. Five
// Japanese characters fill 50 exactly, but the full stop would then open the next line, so お moves
// down with it. The name becomes part of the test's name and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        Case{"FitsAsIs", "Find the car wheels.", 400, {"Find the car wheels."}},
        Case{"ExactFitStays", "abcde", 50, {"abcde"}},
        Case{"OwnBreaksKeptWithEmptyLines", "one\r\n\ntwo", 400, {"one", "", "two"}},
        Case{"WrapsAtLastSpaceThatFits", "the quick brown fox", 100, {"the quick", "brown fox"}},
        Case{"SpacesAtTheWrapDropped", "aaaa    bbbb", 50, {"aaaa", "bbbb"}},
        Case{"LongWordKeepsItsOwnLine", "a verylongword b", 50, {"a", "verylongword", "b"}},
        Case{"WrapsEachOwnLine", "one two three\nfour five", 80, {"one two", "three", "four", "five"}},
        // Japanese has no spaces; a line never starts with the full stop.
        Case{"JapaneseBetweenCharacters", "あいうえお。かきく", 50, {"あいうえ", "お。かきく"}},
        Case{"NoLimitNoWrap", "the quick brown fox", 0, {"the quick brown fox"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
