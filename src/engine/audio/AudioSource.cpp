#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  Engine& e = Engine::Get();
  const Vec3 pos = transform().position();
  if (voice_) e.audio().Stop(voice_);
  voice_ = e.audio().Play({clip, pos, volume, loop, spatial, minDistance, maxDistance, rolloff});
  playedVolume_ = volume;
  // The resource path names the sound the way game code asked for it ("Sound/SoundPut").
  const GameObject* root = &gameObject();
  while (root->resourcePath.empty() && root->transform().parent()) root = &root->transform().parent()->gameObject();
  for (EngineListener* l : e.listeners()) l->OnSoundPlayed(root->resourcePath, clip, pos);
}

void AudioSource::Stop() {
  if (voice_) Engine::Get().audio().Stop(voice_);
  voice_ = 0;
}

void AudioSource::Update() {
  if (!voice_) return;
  if (spatial) Engine::Get().audio().SetVoicePosition(voice_, transform().position());
  // A radio turned up or down keeps its place in the music: the voice changes level, it does not restart.
  if (volume != playedVolume_) {
    Engine::Get().audio().SetVoiceVolume(voice_, volume);
    playedVolume_ = volume;
  }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
