#pragma once
// Checks that a sound can be heard: the loudest sample and the full-scale samples of a rendered clip, and
// the source a sound resource plays when the game creates it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"

namespace testing_support {

inline int Peak(const std::vector<std::int16_t>& pcm) {
  int peak = 0;
  for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Samples at full scale: more than a few means the recipe's mix is overdriven.
inline long Clipped(const std::vector<std::int16_t>& pcm) {
  return std::count_if(pcm.begin(), pcm.end(), [](std::int16_t s) { return std::abs(static_cast<int>(s)) >= 32767; });
}

// Creates the resource at `path` as the game would and returns its audio source (its own or a child's)
// when it plays on awake a clip `synth` has a recipe for; otherwise records the failure and returns null.
inline engine::AudioSource* AudibleSource(engine::Engine& engine, const engine::SoundSynth& synth, const char* path) {
  engine::GameObject* sound = engine.Instantiate(path);
  if (!sound) {
    ADD_FAILURE() << path << ": no such resource";
    return nullptr;
  }
  auto* source = sound->GetComponentInChildren<engine::AudioSource>();
  if (!source) {
    ADD_FAILURE() << path << ": no audio source";
    return nullptr;
  }
  EXPECT_TRUE(source->playOnAwake) << path;
  if (!synth.Has(source->clip)) {
    ADD_FAILURE() << path << ": no recipe for clip \"" << source->clip << "\"";
    return nullptr;
  }
  return source;
}

}  // namespace testing_support
