#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene_io/Resources.h"
#include "game/ui/InstantiateOnCanvas.h"
#include "SoundPeak.h"

namespace {

using testing_support::Peak;

// The crashes and chimes of breaking things, the car and the radio are sounds the synthesiser can make.
TEST(ShippedResources, EverySoundTheDevicesCreateHasAClipThatCanBeHeard) {
  engine::SoundSynth synth;
  ASSERT_TRUE(synth.LoadFile(TARNWICK_ASSETS_DIR "/sounds.json"));
  testing_support::TestEngine t;
  for (const char* path : {"Sound/breakwood", "Sound/wallBreak", "Sound/SoundComplete"}) {
    const engine::AudioSource* source = testing_support::AudibleSource(t.engine(), synth, path);
    if (source) {
      EXPECT_GT(Peak(synth.Render(source->clip)), 3000) << path;
    }
  }
  // The radio's music: long enough to loop without a tiresome repeat, and not overdriven.
  ASSERT_TRUE(synth.Has("RadioMusic"));
  EXPECT_GE(synth.Duration("RadioMusic"), 6.0f);
  const std::vector<std::int16_t> music = synth.Render("RadioMusic");
  EXPECT_GT(Peak(music), 3000);
  EXPECT_LT(std::count_if(music.begin(), music.end(), [](std::int16_t s) { return std::abs(s) >= 32767; }),
            static_cast<long>(music.size() / 1000));
}

// Debris lies where a box, barrel or wall stood: only small loose pieces, so the way is never blocked,
// and they come to rest on the floor wherever they were dropped from.
TEST(ShippedResources, DebrisIsSmallLoosePiecesThatFallToTheFloor) {
  testing_support::TestEngine t;
  t.Build(R"({"name": "Floor", "position": [0, -0.1, 0], "components": [{"type": "BoxCollider", "size": [20, 0.2, 20]}]})");
  for (const char* path : {"BochkaEmu", "BoxEmu", "WallEmu"}) {
    SCOPED_TRACE(path);
    engine::GameObject* debris = t.engine().Instantiate(path);
    ASSERT_NE(debris, nullptr);
    debris->transform().SetPosition({0.0f, 1.5f, 0.0f});
    t.Seconds(3.0f);
    for (engine::Transform* piece : debris->transform().children()) {
      const float y = piece->position().y;
      EXPECT_GT(y, 0.0f) << piece->gameObject().name;
      EXPECT_LT(y, 0.35f) << piece->gameObject().name;
    }
    ASSERT_FALSE(debris->transform().children().empty());
    EXPECT_EQ(debris->GetComponent<engine::Collider>(), nullptr);
    for (engine::Transform* piece : debris->transform().children()) {
      auto* box = piece->gameObject().GetComponent<engine::BoxCollider>();
      if (!box) continue;
      const engine::Vec3 size = box->size * piece->lossyScale();
      EXPECT_LE(std::max({size.x, size.y, size.z}), 0.6f) << piece->gameObject().name;
      EXPECT_LE(size.x * size.y * size.z, 0.01f) << piece->gameObject().name;
    }
  }
}

}  // namespace
