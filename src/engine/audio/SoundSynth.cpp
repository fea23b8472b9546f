/*
 * Parses sound recipes from JSON and renders them to 16-bit samples. LoadFile hands its text to
 * LoadText, which checks each clip by itself and stores only those that pass. Render sums the
 * layers into a float buffer through MixLayer, then applies the recipe's gain, the end fade and
 * the clipping. Field ranges are enforced while parsing; rendering itself only limits the
 * duration. Rendering keeps nothing between calls, and its noise comes from the layer's seed.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"

namespace engine {
namespace {

using Json = nlohmann::json;
constexpr float kTwoPi = 6.28318530718f;
constexpr float kMaxHz = 20000.0f;
constexpr float kEndFade = 0.003f;  // s; a hard stop clicks, so every clip fades out over this

struct FloatField {
  const char* name;
  float SynthLayer::*member;
  float min, max;
};

constexpr float kMaxSec = SoundSynth::kMaxDuration;
// Ties each JSON key to the member it fills and its inclusive range. ParseLayer takes its number
// fields from here, so a new one needs just a row.
const FloatField kLayerFields[] = {
    {"freq", &SynthLayer::freq, 0.0f, kMaxHz},
    {"to", &SynthLayer::freqEnd, 0.0f, kMaxHz},
    {"gain", &SynthLayer::gain, 0.0f, 4.0f},
    {"start", &SynthLayer::start, 0.0f, kMaxSec},
    {"length", &SynthLayer::length, 0.0f, kMaxSec},
    {"attack", &SynthLayer::attack, 0.0f, kMaxSec},
    {"decay", &SynthLayer::decay, 0.0f, kMaxSec},
    {"sustain", &SynthLayer::sustain, 0.0f, 1.0f},
    {"release", &SynthLayer::release, 0.0f, kMaxSec},
    {"lowpass", &SynthLayer::lowpass, 0.0f, kMaxHz},
    {"highpass", &SynthLayer::highpass, 0.0f, kMaxHz},
    {"vibrato", &SynthLayer::vibrato, 0.0f, 100.0f},
    {"vibratoDepth", &SynthLayer::vibratoDepth, 0.0f, 1.0f},
    {"tremolo", &SynthLayer::tremolo, 0.0f, 100.0f},
    {"tremoloDepth", &SynthLayer::tremoloDepth, 0.0f, 1.0f},
};

bool ParseWave(const std::string& s, SynthLayer::Wave* wave) {
  if (s == "sine") *wave = SynthLayer::Wave::Sine;
  else if (s == "square") *wave = SynthLayer::Wave::Square;
  else if (s == "saw") *wave = SynthLayer::Wave::Saw;
  else if (s == "noise") *wave = SynthLayer::Wave::Noise;
  else return false;
  return true;
}

// Returns an empty string when the layer is good, else what is wrong with it (path-prefixed).
std::string ParseLayer(const Json& j, const std::string& path, SynthLayer* layer) {
  if (!j.is_object()) return path + ": a layer must be an object";
  bool hasWave = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const std::string where = path + "." + key;
    if (key == "wave") {
      if (!it->is_string() || !ParseWave(it->get<std::string>(), &layer->wave))
        // A list or an object is named, not printed: printing recurses once per level of nesting.
        return where + ": unknown wave " + (it->is_structured() ? std::string(it->type_name()) : it->dump()) +
               " (sine, square, saw, noise)";
      hasWave = true;
      continue;
    }
    if (key == "seed") {
      // The cast keeps the low 32 bits of a larger seed.
      if (!it->is_number_unsigned()) return where + ": must be a whole number >= 0";
      layer->seed = static_cast<std::uint32_t>(it->get<std::uint64_t>());
      continue;
    }
    const FloatField* field = nullptr;
    for (const FloatField& f : kLayerFields)
      if (key == f.name) field = &f;
    if (!field) return where + ": unknown field";
    if (!it->is_number()) return where + ": must be a number";
    const float v = it->get<float>();
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(v >= field->min && v <= field->max))
      return where + ": " + it->dump() + " is outside " + Json(field->min).dump() + ".." + Json(field->max).dump();
    layer->*(field->member) = v;
  }
  if (!hasWave) return path + ": missing \"wave\"";
  // Checked after the loop because it needs both fields, whatever order the keys come in. A
  // missing freq keeps its 440 Hz default and passes; noise ignores freq.
  if (layer->wave != SynthLayer::Wave::Noise && layer->freq <= 0.0f) return path + ".freq: a tone needs a frequency above 0";
  return {};
}

std::string ParseRecipe(const Json& j, SynthRecipe* recipe) {
  if (!j.is_object()) return "a recipe must be an object";
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "duration" || key == "gain") {
      if (!it->is_number()) return key + ": must be a number";
      const float v = it->get<float>();
      if (key == "duration") {
        if (!(v > 0.0f && v <= SoundSynth::kMaxDuration)) return "duration: " + it->dump() + " is outside (0, 10] s";
        recipe->duration = v;
      } else {
        if (!(v >= 0.0f && v <= 4.0f)) return "gain: " + it->dump() + " is outside 0..4";
        recipe->gain = v;
      }
    } else if (key == "layers") {
      if (!it->is_array() || it->empty()) return "layers: must be a non-empty array";
      for (std::size_t i = 0; i < it->size(); ++i) {
        // A fresh layer each time, so fields left out get the defaults and not the previous
        // layer's values.
        SynthLayer layer;
        std::string err = ParseLayer((*it)[i], "layers[" + std::to_string(i) + "]", &layer);
        if (!err.empty()) return err;
        recipe->layers.push_back(layer);
      }
    } else {
      return key + ": unknown field";
    }
  }
  // Zero is the default and is refused when given, so here it can only mean the key was absent.
  if (recipe->duration <= 0.0f) return "missing \"duration\"";
  if (recipe->layers.empty()) return "missing \"layers\"";
  return {};
}

// Level at t seconds into the layer: a linear attack, then a squared fall to sustain. With attack
// 0.005, decay 0.2 and sustain 0, t = 0.105 gives x = 0.5 and a level of 0.25. A zero attack skips
// the first branch and so its division.
float Envelope(const SynthLayer& l, float t, float length) {
  float level;
  if (t < l.attack) {
    level = t / l.attack;
  } else if (l.decay > 0.0f) {
    const float x = std::min((t - l.attack) / l.decay, 1.0f);
    level = l.sustain + (1.0f - l.sustain) * (1.0f - x) * (1.0f - x);
  } else {
    level = 1.0f;
  }
  // Release scales whatever level is left: in a 1 s layer with release 0.2, t = 0.9 halves it.
  if (l.release > 0.0f && t > length - l.release) level *= std::max(length - t, 0.0f) / l.release;
  return level;
}

// The share of the gap to its input that the filter closes per sample: about 0.069 at 500 Hz.
float OnePole(float cutoffHz) { return 1.0f - std::exp(-kTwoPi * cutoffHz / SoundSynth::kSampleRate); }

void MixLayer(const SynthLayer& l, float clipDuration, std::vector<float>& mix) {
  const int total = static_cast<int>(mix.size());
  const int begin = std::min(static_cast<int>(std::lround(l.start * SoundSynth::kSampleRate)), total);
  const float endTime = l.length > 0.0f ? std::min(l.start + l.length, clipDuration) : clipDuration;
  const int end = std::min(static_cast<int>(std::lround(endTime * SoundSynth::kSampleRate)), total);
  const float length = static_cast<float>(end - begin) / SoundSynth::kSampleRate;
  // Drops a layer that starts at or after the clip's end, and keeps the glide below from dividing
  // by zero.
  if (length <= 0.0f) return;
  // The off values make the filters neutral: 1 lets the low-pass follow its input exactly, 0 keeps
  // the high-pass state at zero so nothing is subtracted.
  const float lowA = l.lowpass > 0.0f ? OnePole(l.lowpass) : 1.0f;
  const float highA = l.highpass > 0.0f ? OnePole(l.highpass) : 0.0f;
  // The log of the ratio gives an even glide in pitch: 120 to 60 Hz passes about 85 Hz halfway,
  // not 90.
  const float glide = (l.freqEnd > 0.0f && l.freq > 0.0f) ? std::log(l.freqEnd / l.freq) : 0.0f;
  // The xorshift steps below would stay at zero for ever from a zero seed, so 0 becomes 1.
  std::uint32_t noise = l.seed ? l.seed : 1u;
  double phase = 0.0;
  float low1 = 0.0f, low2 = 0.0f, high1 = 0.0f, high2 = 0.0f;
  for (int i = begin; i < end; ++i) {
    const float t = static_cast<float>(i - begin) / SoundSynth::kSampleRate;
    float s;
    if (l.wave == SynthLayer::Wave::Noise) {
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      s = static_cast<float>(noise) / 2147483648.0f - 1.0f;
    } else {
      float f = l.freq * std::exp(glide * t / length);
      if (l.vibrato > 0.0f) f *= 1.0f + l.vibratoDepth * std::sin(kTwoPi * l.vibrato * t);
      // Phase is summed sample by sample, so glide and vibrato bend the pitch without a jump in
      // the wave. It is wrapped to one cycle to keep its precision.
      phase += static_cast<double>(f) / SoundSynth::kSampleRate;
      phase -= std::floor(phase);
      const float p = static_cast<float>(phase);
      switch (l.wave) {
        case SynthLayer::Wave::Square: s = p < 0.5f ? 1.0f : -1.0f; break;
        case SynthLayer::Wave::Saw: s = 2.0f * p - 1.0f; break;
        default: s = std::sin(kTwoPi * p); break;
      }
    }
    // Two poles each way: one alone leaves a "thud" too hissy.
    low1 += lowA * (s - low1);
    low2 += lowA * (low1 - low2);
    s = low2;
    high1 += highA * (s - high1);
    high2 += highA * (high1 - high2);
    // The high-pass is the signal minus its own low-passed copy.
    s -= high2;
    float level = Envelope(l, t, length) * l.gain;
    // Swings the level between full and 1 - tremoloDepth: a depth of 0.4 moves it between 1 and
    // 0.6.
    if (l.tremolo > 0.0f) level *= 1.0f - l.tremoloDepth * (0.5f + 0.5f * std::sin(kTwoPi * l.tremolo * t));
    mix[i] += s * level;
  }
}

}  // namespace

bool SoundSynth::LoadFile(const std::string& path) {
  constexpr std::size_t kMaxBytes = 16u << 20;  // the recipes are a few KiB
  std::string text, why;
  if (!ReadRegularFile(path, kMaxBytes, text, &why)) {
    errors_.assign(1, path + ": cannot open the sound recipes: " + why);
    return false;
  }
  return LoadText(text, path);
}

bool SoundSynth::LoadText(std::string_view json, std::string_view sourceName) {
  // Only the errors are cleared. Recipes from earlier loads stay, and a good clip of the same name
  // replaces the old one.
  errors_.clear();
  const std::string source(sourceName);
  Json root;
  try {
    // The arguments mean no callback, exceptions on, and comments in the JSON ignored.
    root = Json::parse(json, nullptr, true, true);
  } catch (const Json::exception& e) {
    errors_.push_back(source + ": not valid JSON: " + e.what());
    return false;
  }
  if (!root.is_object()) {
    errors_.push_back(source + ": the top level must be an object of clip name to recipe");
    return false;
  }
  for (auto it = root.begin(); it != root.end(); ++it) {
    SynthRecipe recipe;
    std::string err = ParseRecipe(*it, &recipe);
    if (!err.empty()) {
      errors_.push_back(source + ": clip '" + it.key() + "': " + err);
      continue;
    }
    recipes_[it.key()] = std::move(recipe);
  }
  return errors_.empty();
}

bool SoundSynth::Has(std::string_view clip) const { return recipes_.find(clip) != recipes_.end(); }

float SoundSynth::Duration(std::string_view clip) const {
  auto it = recipes_.find(clip);
  return it == recipes_.end() ? 0.0f : it->second.duration;
}

std::vector<std::string> SoundSynth::ClipNames() const {
  std::vector<std::string> names;
  for (const auto& [name, recipe] : recipes_) names.push_back(name);
  return names;
}

std::vector<std::int16_t> SoundSynth::Render(std::string_view clip) const {
  auto it = recipes_.find(clip);
  if (it == recipes_.end()) return {};
  return Render(it->second);
}

std::vector<std::int16_t> SoundSynth::Render(const SynthRecipe& recipe) {
  // A recipe passed in directly may not have been through the parser, so its duration is limited
  // here.
  const float duration = std::clamp(recipe.duration, 0.0f, kMaxDuration);
  const int count = static_cast<int>(std::lround(duration * kSampleRate));
  std::vector<float> mix(static_cast<std::size_t>(count), 0.0f);
  for (const SynthLayer& layer : recipe.layers) MixLayer(layer, duration, mix);
  // 0.003 s is 132 samples; a shorter clip fades over its whole length. The last sample is scaled
  // to exactly 0.
  const int fade = std::min(count, static_cast<int>(kEndFade * kSampleRate));
  std::vector<std::int16_t> pcm(mix.size());
  for (int i = 0; i < count; ++i) {
    float s = mix[i] * recipe.gain;
    if (i >= count - fade) s *= static_cast<float>(count - 1 - i) / static_cast<float>(fade);
    // Overlapping layers can add up beyond 1, so the sum is clamped before it is narrowed to 16
    // bits.
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  }
  return pcm;
}

}  // namespace engine
