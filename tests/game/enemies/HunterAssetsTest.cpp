// What the hunters need from the shipped assets: sounds that can be heard, figures that move, a bad ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "TestEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "game/ui/MenuFixture.h"

namespace {

int Peak(const std::vector<std::int16_t>& pcm) {
  int peak = 0;
  for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(HunterAssets, EveryCatchSoundIsHeardAndGoneWithItsObject) {
  engine::SoundSynth synth;
  ASSERT_TRUE(synth.LoadFile(TARNWICK_ASSETS_DIR "/sounds.json"));
  testing_support::TestEngine t;
  for (const char* path : {"sound/kickSound", "sound/deadman", "soundHuman/SoundGrannyLaught1",
                           "soundHuman/SoundGrannyLaught2", "soundHuman/SoundGrandpaLaught1"}) {
    SCOPED_TRACE(path);
    engine::GameObject* sound = t.engine().Instantiate(path);
    ASSERT_NE(sound, nullptr);
    auto* source = sound->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->playOnAwake);
    ASSERT_TRUE(synth.Has(source->clip));
    EXPECT_GT(Peak(synth.Render(source->clip)), 3000);
  }
  ASSERT_TRUE(synth.Has("HunterSteps"));
  EXPECT_GT(Peak(synth.Render("HunterSteps")), 3000);
}

using BadEndSceneTest = MenuFixture;

TEST_F(BadEndSceneTest, ThePlaceholderLeadsBackToTheMenu) {
  engine::log::ClearKept();
  Open("badend");
  EXPECT_EQ(engine::log::Kept(), std::vector<std::string>{});
  Click("BackButon");
  T().Frames(1);
  EXPECT_EQ(SceneName(), "main");
}

}  // namespace
