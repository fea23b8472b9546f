#pragma once
// The sound output the engine plays through. Clips are names of recipes in assets/sounds.json.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct AudioPlay {
  std::string_view clip;
  Vec3 position{0.0f};
  float volume = 1.0f;  // 0..1
  bool loop = false;
  bool spatial = true;  // false: heard at full volume wherever the listener is
  // Spatial voices: full volume within minDistance, then falling as minDistance / (minDistance + rolloff x
  // (distance - minDistance)), no further beyond maxDistance.
  float minDistance = 1.0f;    // m
  float maxDistance = 500.0f;  // m
  float rolloff = 1.0f;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Returns a voice id > 0, or 0 when nothing plays (unknown clip, no device).
  virtual int Play(const AudioPlay&) { return 0; }
  virtual void Stop(int /*voice*/) {}
  virtual void SetVoicePosition(int /*voice*/, Vec3 /*position*/) {}
  virtual void SetVoiceVolume(int /*voice*/, float /*volume*/) {}  // 0..1, on a voice already playing
  virtual void SetListener(Vec3 /*position*/, Vec3 /*forward*/, Vec3 /*up*/) {}
};

}  // namespace engine
