// Every sound the doors and devices play exists as a resource whose clip has a recipe: audible, not
// overdriven, and over before its object goes.
#include <algorithm>
#include <cstdlib>
#include <string>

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
    engine::GameObject* sound = t.engine().Instantiate(path);
    ASSERT_NE(sound, nullptr);
    auto* source = sound->GetComponent<engine::AudioSource>();
    auto* timer = sound->GetComponent<Destroy>();
    ASSERT_TRUE(source && timer);
    EXPECT_TRUE(source->playOnAwake);
    ASSERT_TRUE(synth.Has(source->clip)) << source->clip;
    EXPECT_LE(synth.Duration(source->clip), timer->DestroyTimer);
    const auto pcm = synth.Render(source->clip);
    const auto peak = std::abs(*std::max_element(pcm.begin(), pcm.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(peak, 3000) << "too quiet to hear";
    const auto clipped = std::count_if(pcm.begin(), pcm.end(), [](std::int16_t s) { return std::abs(s) >= 32767; });
    EXPECT_LT(clipped, static_cast<long>(pcm.size() / 100)) << "mix overdriven";
  }
}

}  // namespace
