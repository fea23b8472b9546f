#pragma once
// Makes the game's sound clips from small recipes (assets/sounds.json), so nothing binary ships.
// A recipe is a clip length and a list of layers mixed together:
//   "SoundPut": {"duration": 0.25, "gain": 1.0, "layers": [
//     {"wave": "noise", "gain": 0.6, "attack": 0.005, "decay": 0.2, "lowpass": 500},
//     {"wave": "sine", "freq": 120, "to": 60, "decay": 0.15}]}
// Layer fields (all optional except "wave"):
//   wave     sine | square | saw | noise
//   freq     Hz at the layer's start (tone waves); to: Hz at its end (glides exponentially)
//   gain     0..4 peak level; start: s after the clip starts; length: s (default: to the clip's end)
//   attack, decay: s; sustain: level 0..1 held after the decay (default 0, so a decay fades out;
//            without a decay the layer holds its peak); release: s of fade at the layer's end
//   lowpass  Hz cutoff of a gentle two-pole filter (0: off); highpass likewise
//   vibrato  Hz of a pitch wobble, vibratoDepth its size as a fraction of freq
//   tremolo  Hz of a level wobble, tremoloDepth 0..1
//   seed     noise seed, so every build makes the same clip
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SynthLayer {
  enum class Wave : std::uint8_t { Sine, Square, Saw, Noise } wave = Wave::Sine;
  float freq = 440.0f;     // Hz
  float freqEnd = 0.0f;    // Hz; 0: no glide
  float gain = 1.0f;       // peak level
  float start = 0.0f;      // s
  float length = 0.0f;     // s; 0: until the clip ends
  float attack = 0.005f;   // s
  float decay = 0.0f;      // s
  float sustain = 0.0f;    // level after the decay
  float release = 0.0f;    // s
  float lowpass = 0.0f;    // Hz; 0: off
  float highpass = 0.0f;   // Hz; 0: off
  float vibrato = 0.0f;    // Hz
  float vibratoDepth = 0.0f;  // fraction of freq
  float tremolo = 0.0f;    // Hz
  float tremoloDepth = 0.0f;  // 0..1
  std::uint32_t seed = 1;
};

struct SynthRecipe {
  float duration = 0.0f;  // s, 0 < duration <= kMaxDuration
  float gain = 1.0f;      // applied to the mix
  std::vector<SynthLayer> layers;
};

class SoundSynth {
 public:
  static constexpr int kSampleRate = 44100;     // Hz, mono
  static constexpr float kMaxDuration = 10.0f;  // s

  // Reads a recipe file. Good clips load even when others are bad; every problem is one line
  // in errors() naming the file and the clip. Returns false when anything was wrong.
  bool LoadFile(const std::string& path);
  bool LoadText(std::string_view json, std::string_view sourceName);

  const std::vector<std::string>& errors() const { return errors_; }
  bool Has(std::string_view clip) const;
  float Duration(std::string_view clip) const;  // s; 0 for an unknown clip
  std::vector<std::string> ClipNames() const;

  // 16-bit PCM at kSampleRate; empty for an unknown clip.
  std::vector<std::int16_t> Render(std::string_view clip) const;
  static std::vector<std::int16_t> Render(const SynthRecipe& recipe);

 private:
  std::map<std::string, SynthRecipe, std::less<>> recipes_;
  std::vector<std::string> errors_;
};

}  // namespace engine
