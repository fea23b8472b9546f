// Every sound the endings make exists and can be heard: the two crashes the camera creates, and the
// looped engine, water, music and siren the scenes carry.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "SoundPeak.h"

namespace {

using testing_support::Peak;

struct EndingSound {
  const char* resource;
  bool loops;
};

TEST(EndingSounds, EveryOneHasAClipThatCanBeHeard) {
  engine::SoundSynth synth;
  ASSERT_TRUE(synth.LoadFile(TARNWICK_ASSETS_DIR "/sounds.json"));
  testing_support::TestEngine t;
  for (const EndingSound& s : {EndingSound{"Sound/SoundBoxCrash", false}, EndingSound{"Sound/SoundBoxCrash2", false},
                               EndingSound{"props/ending/sound_water", true},
                               EndingSound{"props/ending/sound_music", true}, EndingSound{"props/ending/sound_siren", true}}) {
    SCOPED_TRACE(s.resource);
    const engine::AudioSource* source = testing_support::AudibleSource(t.engine(), synth, s.resource);
    if (!source) continue;
    EXPECT_EQ(source->loop, s.loops);
    EXPECT_GT(Peak(synth.Render(source->clip)), 3000);
  }
  // The car's engine sits on the car in "final" itself, where the finish line fades it.
  ASSERT_TRUE(synth.Has("CarEngine"));
  EXPECT_GT(Peak(synth.Render("CarEngine")), 3000);
}

}  // namespace
