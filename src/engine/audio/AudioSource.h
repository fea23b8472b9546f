#pragma once
// Plays a clip at its object's position. Sound resources carry one with playOnAwake set
// and a Destroy timer, so whoever creates a sound never has to remove it.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::string clip;         // a recipe name in assets/sounds.json
  float volume = 1.0f;      // 0..1; a change reaches a playing voice on the next frame
  bool loop = false;
  bool playOnAwake = false; // plays when the object first starts (after its creator has placed it)
  bool spatial = true;
  float minDistance = 1.0f;    // m: heard at full volume this close (spatial only)
  float maxDistance = 500.0f;  // m: it grows no quieter beyond this
  float rolloff = 1.0f;        // how fast it fades past minDistance; 0 never fades

  void Play();
  void Stop();
  bool isPlaying() const { return voice_ != 0; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

  static void Describe(ClassBuilder<AudioSource>& c) {
    c.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatial", &AudioSource::spatial)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloff", &AudioSource::rolloff);
  }

 private:
  int voice_ = 0;
  float playedVolume_ = 1.0f;  // what the voice was last told
};

}  // namespace engine
