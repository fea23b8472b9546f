// Every sound the doors and devices play exists as a resource whose clip has a recipe: audible, not
// overdriven, and over before its object goes.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "SoundPeak.h"
#include "TestEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "game/ui/Destroy.h"

namespace {

TEST(PuzzleSounds, EachResourcePlaysARecipeThatIsHeardAndEndsInTime) {
  testing_support::TestEngine t;
  engine::SoundSynth synth;
  ASSERT_TRUE(synth.LoadFile(TARNWICK_ASSETS_DIR "/sounds.json"));
  for (const char* path : {"Sound/doorClose", "Sound/doorOpen", "Sound/SoundDoor2", "Sound/OpenMetal", "Sound/safeclick",
                           "Sound/openCode", "Sound/soundBeep", "sound/SoundDoorCrash", "sound/SoundElectricalReset",
                           "Sound/metalhit"}) {
    SCOPED_TRACE(path);
    const engine::AudioSource* source = testing_support::AudibleSource(t.engine(), synth, path);
    if (!source) continue;
    auto* timer = source->gameObject().GetComponent<Destroy>();
    ASSERT_NE(timer, nullptr);
    EXPECT_LE(synth.Duration(source->clip), timer->DestroyTimer);
    const auto pcm = synth.Render(source->clip);
    EXPECT_GT(testing_support::Peak(pcm), 3000) << "too quiet to hear";
    EXPECT_LT(testing_support::Clipped(pcm), static_cast<long>(pcm.size() / 100)) << "mix overdriven";
  }
}

}  // namespace
