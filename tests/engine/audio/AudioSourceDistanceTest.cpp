// A source's fading distances reach the device with every play (the desktop sets them on the voice).
#include <gtest/gtest.h>

#include <vector>

#include "TestEngine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace {

struct Recording : engine::AudioDevice {
  int Play(const engine::AudioPlay& p) override {
    plays.push_back(p);
    return static_cast<int>(plays.size());
  }
  std::vector<engine::AudioPlay> plays;
};

TEST(AudioSourceDistance, EveryPlayCarriesTheSourcesDistances) {
  testing_support::TestEngine t;
  Recording device;
  t.engine().SetAudioDevice(&device);
  t.Build(R"({"name":"steps","components":[{"type":"AudioSource","clip":"HunterSteps","loop":true,"playOnAwake":true,
    "minDistance":2,"maxDistance":40,"rolloff":1.5}]})");
  t.Build(R"({"name":"plain","components":[{"type":"AudioSource","clip":"HunterSteps","playOnAwake":true}]})");
  t.Frames(1);
  ASSERT_EQ(device.plays.size(), 2u);
  EXPECT_FLOAT_EQ(device.plays[0].minDistance, 2.0f);
  EXPECT_FLOAT_EQ(device.plays[0].maxDistance, 40.0f);
  EXPECT_FLOAT_EQ(device.plays[0].rolloff, 1.5f);
  // Unset: full within a metre, fading as the inverse of the distance.
  EXPECT_FLOAT_EQ(device.plays[1].minDistance, 1.0f);
  EXPECT_FLOAT_EQ(device.plays[1].rolloff, 1.0f);
  t.engine().SetAudioDevice(nullptr);
}

}  // namespace
