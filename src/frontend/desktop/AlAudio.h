#pragma once
// Sound through OpenAL Soft. Clips are made by the synth on first use and kept; voices come from
// a fixed pool of sources. With no audio device it logs one line and stays silent.
#include <cstdint>
#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSynth.h"

namespace desktop {

class AlAudio : public engine::AudioDevice {
 public:
  static constexpr int kVoices = 32;

  explicit AlAudio(const std::string& recipesPath = TARNWICK_ASSETS_DIR "/sounds.json");
  ~AlAudio() override;
  AlAudio(const AlAudio&) = delete;
  AlAudio& operator=(const AlAudio&) = delete;

  bool Available() const { return context_ != nullptr; }
  const engine::SoundSynth& Synth() const { return synth_; }

  int Play(const engine::AudioPlay& play) override;
  void Stop(int voice) override;
  void SetVoicePosition(int voice, engine::Vec3 position) override;
  void SetVoiceVolume(int voice, float volume) override;
  void SetListener(engine::Vec3 position, engine::Vec3 forward, engine::Vec3 up) override;

 private:
  struct Voice {
    unsigned source = 0;
    int id = 0;  // the id Play handed out; 0 when free
    bool loop = false;
    bool spatial = true;
    std::uint64_t started = 0;
  };
  unsigned BufferFor(std::string_view clip);
  Voice* Find(int id);
  Voice* FreeVoice();

  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  engine::SoundSynth synth_;
  std::map<std::string, unsigned, std::less<>> buffers_;  // 0 marks a clip that failed, so it is reported once
  Voice voices_[kVoices];
  int nextId_ = 1;
  std::uint64_t plays_ = 0;
};

}  // namespace desktop
