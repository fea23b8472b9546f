/*
 * Checks the sound synthesiser from recipe text to rendered samples. The first tests render clips
 * and measure them by peak level and zero crossings, which stand in for loudness and pitch, so no
 * reference recordings are needed. The later ones feed in broken recipes and files, and check that
 * the load returns false, that the error names its source, and which clips remain usable.
 */
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include "SoundPeak.h"

namespace engine {
namespace {

using testing_support::Peak;

// Counts sign changes between neighbours in the half-open range from..to. Zero counts as positive,
// so silence gives 0 and the samples -5, 0, 3 give 1. A sine crosses twice per cycle, which turns
// the count into a pitch.
int ZeroCrossings(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((pcm[i - 1] < 0) != (pcm[i] < 0)) ++n;
  return n;
}

TEST(SoundSynth, ShippedRecipesMakeEveryClipTheGamePlays) {
  SoundSynth synth;
  // The message tests for an empty list first, because calling front() on an empty vector is
  // undefined.
  ASSERT_TRUE(synth.LoadFile(TARNWICK_ASSETS_DIR "/sounds.json"))
      << (synth.errors().empty() ? "" : synth.errors().front());
  for (const char* clip : {"SoundPut", "SoundComplete", "electricsound", "SoundDrink", "soundDogVoice", "footstep1",
                           "footstep2", "footstep3", "doorOpen", "doorLocked", "beep", "click"}) {
    SCOPED_TRACE(clip);
    ASSERT_TRUE(synth.Has(clip));
    const float duration = synth.Duration(clip);
    EXPECT_GT(duration, 0.0f);
    EXPECT_LE(duration, 1.5f);  // short cues, not music
    const std::vector<std::int16_t> pcm = synth.Render(clip);
    // One sample of slack allows for rounding when the duration is turned into a whole number of
    // samples.
    EXPECT_NEAR(static_cast<float>(pcm.size()), duration * SoundSynth::kSampleRate, 1.0f);
    EXPECT_GT(Peak(pcm), 3000) << "too quiet to hear";
    // The absolute value is taken as an int, so -32768 becomes 32768 and is counted too. Fewer
    // than one sample in a hundred may sit at the limit: a clip of 22050 samples must have under
    // 220.
    const auto clipped = std::count_if(pcm.begin(), pcm.end(), [](std::int16_t s) { return std::abs(s) >= 32767; });
    EXPECT_LT(clipped, static_cast<long>(pcm.size() / 100)) << "mix overdriven";
    EXPECT_EQ(pcm, synth.Render(clip)) << "noise must be seeded, not random";
  }
}

TEST(SoundSynth, ToneHasItsPitchAndStartsWhenTold) {
  SoundSynth synth;
  ASSERT_TRUE(synth.LoadText(R"({
    "a": {"duration": 1.0, "layers": [{"wave": "sine", "freq": 440}]},
    "late": {"duration": 1.0, "layers": [{"wave": "square", "freq": 100, "start": 0.5}]},
    "glide": {"duration": 1.0, "layers": [{"wave": "saw", "freq": 100, "to": 400}]},
    "fade": {"duration": 1.0, "layers": [{"wave": "sine", "freq": 200, "decay": 0.3}]}
  })", "test"));

  const auto a = synth.Render("a");
  // 440 cycles in one second, crossing zero twice each, make 880; the slack of 3 covers the ends
  // of the clip.
  EXPECT_NEAR(ZeroCrossings(a, 0, a.size()), 880, 3);

  const auto late = synth.Render("late");
  // The layer starts at half a second, sample 22050 of 44100. The two ranges stop just before it
  // and begin just after it, so rounding of the start cannot upset the test.
  EXPECT_EQ(Peak({late.begin(), late.begin() + 22000}), 0);
  EXPECT_GT(Peak({late.begin() + 22100, late.end()}), 10000);

  const auto glide = synth.Render("glide");  // a saw crosses zero twice per cycle like a sine
  // Compares the last tenth of the second with the first. Near 100 Hz a tenth holds about 10
  // cycles, near 400 Hz about 40, so the factor of two leaves plenty of room.
  EXPECT_GT(ZeroCrossings(glide, 39690, 44100), 2 * ZeroCrossings(glide, 0, 4410));

  const auto fade = synth.Render("fade");
  EXPECT_GT(Peak({fade.begin(), fade.begin() + 4410}), 20000);
  // A decay of 0.3 s ends at sample 13230; the check starts at 14000, a little later, and demands
  // exact silence.
  EXPECT_EQ(Peak({fade.begin() + 14000, fade.end()}), 0) << "a decay without sustain ends in silence";
}

TEST(SoundSynth, BadRecipeNamesTheFileTheClipAndTheFieldAndSparesTheGoodOnes) {
  struct Case {
    const char* recipe;
    const char* mentions;
  };
  // Each recipe has one fault to be reported, and mentions is the part of the message that must
  // point to it. In the case with two layers the index must be 1, so a first layer without a freq
  // has to pass. The misspelt "gian" shows that unknown keys are refused and not ignored.
  const Case cases[] = {
      {R"({"layers": [{"wave": "sine", "freq": 300}]})", "duration"},
      {R"({"duration": 0, "layers": [{"wave": "sine", "freq": 300}]})", "duration"},
      {R"({"duration": 60, "layers": [{"wave": "sine", "freq": 300}]})", "duration"},
      {R"({"duration": "long", "layers": [{"wave": "sine", "freq": 300}]})", "duration"},
      {R"({"duration": 0.2})", "layers"},
      {R"({"duration": 0.2, "layers": []})", "layers"},
      {R"({"duration": 0.2, "layers": [{"freq": 300}]})", "wave"},
      {R"({"duration": 0.2, "layers": [{"wave": "triangle", "freq": 300}]})", "layers[0].wave"},
      {R"({"duration": 0.2, "layers": [{"wave": "sine"}, {"wave": "sine", "freq": -5}]})", "layers[1].freq"},
      {R"({"duration": 0.2, "layers": [{"wave": "square", "freq": 0}]})", "layers[0].freq"},
      {R"({"duration": 0.2, "layers": [{"wave": "noise", "gian": 0.5}]})", "layers[0].gian"},
      {R"({"duration": 0.2, "layers": [{"wave": "noise", "sustain": 2}]})", "layers[0].sustain"},
      {R"({"duration": 0.2, "layers": [{"wave": "noise", "seed": -1}]})", "layers[0].seed"},
      {R"({"duration": 0.2, "layers": [7]})", "layers[0]"},
      {R"({"duration": 0.2, "loop": true, "layers": [{"wave": "noise"}]})", "loop"},
      {R"("thud")", "recipe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    SoundSynth synth;
    // The good clip shares the text with the broken one, so a single load shows both results:
    // LoadText returns false, yet the good clip can still be used.
    const std::string json =
        std::string(R"({"good": {"duration": 0.1, "layers": [{"wave": "noise"}]}, "broken": )") + c.recipe + "}";
    EXPECT_FALSE(synth.LoadText(json, "sounds.json"));
    ASSERT_EQ(synth.errors().size(), 1u);
    const std::string& error = synth.errors().front();
    EXPECT_NE(error.find("sounds.json"), std::string::npos) << error;
    EXPECT_NE(error.find("'broken'"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_FALSE(synth.Has("broken"));
    EXPECT_TRUE(synth.Has("good"));
  }
}

// Nests a value 100000 levels deep where a wave name belongs, once with arrays and once with
// objects. The brackets are balanced, so the text is well-formed JSON and the complaint has to be
// about the wave itself.
TEST(SoundSynth, WaveNestedWithoutEndIsAnErrorNotAStackOverflow) {
  for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{R"({"a":)", "}"}}) {
    std::string wave;
    for (int i = 0; i < 100000; ++i) wave += open;
    wave += "1";
    for (int i = 0; i < 100000; ++i) wave += close;
    SoundSynth synth;
    EXPECT_FALSE(synth.LoadText(R"({"thud": {"duration": 0.2, "layers": [{"wave": )" + wave + "}]}}", "sounds.json"));
    ASSERT_EQ(synth.errors().size(), 1u);
    EXPECT_NE(synth.errors().front().find("'thud': layers[0].wave: unknown wave"), std::string::npos)
        << synth.errors().front();
  }
}

TEST(SoundSynth, MalformedOrMissingFileLeavesNoClipsAndSaysWhy) {
  // In order: no text, text cut off in the middle, two values that are not an object, and a number
  // too large for a double.
  for (const char* text : {"", "{\"a\": {\"duration\": 0.1,", "[1, 2]", "42", "{\"a\": {\"duration\": 1e999}}"}) {
    SCOPED_TRACE(text);
    SoundSynth synth;
    EXPECT_FALSE(synth.LoadText(text, "sounds.json"));
    ASSERT_FALSE(synth.errors().empty());
    EXPECT_NE(synth.errors().front().find("sounds.json"), std::string::npos);
    EXPECT_TRUE(synth.ClipNames().empty());
  }
  SoundSynth synth;
  EXPECT_FALSE(synth.LoadFile("/nonexistent/sounds.json"));
  ASSERT_EQ(synth.errors().size(), 1u);
  EXPECT_NE(synth.errors().front().find("/nonexistent/sounds.json"), std::string::npos);
  // With nothing loaded, asking for a clip gives false, zero or an empty buffer, so a caller can
  // ask without checking first.
  EXPECT_FALSE(synth.Has("SoundPut"));
  EXPECT_EQ(synth.Duration("SoundPut"), 0.0f);
  EXPECT_TRUE(synth.Render("SoundPut").empty());
  // A device where the file should be (a link to /dev/zero) fails at once instead of reading for ever.
  EXPECT_FALSE(synth.LoadFile("/dev/zero"));
  // The same synth has already failed on another path; a count of 1 shows that each load starts a
  // new error list and does not add to the old one.
  ASSERT_EQ(synth.errors().size(), 1u);
  EXPECT_EQ(synth.errors().front(), "/dev/zero: cannot open the sound recipes: is a character device");
}

}  // namespace
}  // namespace engine
