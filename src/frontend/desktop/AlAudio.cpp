/*
 * Plays named clips as OpenAL sources: Play fetches or renders the clip's buffer, claims a voice,
 * sets up its source and returns an id that the later calls look up. The constructor stores the
 * device and context only once both work, so a null context_ marks silent mode and makes Play
 * return 0. An id stays valid after its sound ends, until Stop clears it or another Play takes the
 * voice. Positions and directions pass through ToAl on their way to OpenAL.
 */
#include "frontend/desktop/AlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL.h>

namespace desktop {
namespace {

// OpenAL is right-handed and our world is left-handed: mirroring z keeps left on the left.
void ToAl(engine::Vec3 v, float out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

}  // namespace

AlAudio::AlAudio(const std::string& recipesPath) {
  // A recipe file that fails to load is only logged; the device is still opened.
  if (!synth_.LoadFile(recipesPath))
    for (const std::string& error : synth_.errors()) SDL_Log("audio: %s", error.c_str());
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    SDL_Log("audio: no sound device; playing silently");
    return;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    SDL_Log("audio: the sound device would not start; playing silently");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return;
  }
  device_ = device;
  context_ = context;
  // Full level within each source's near distance, then falling off as the inverse of the distance; each
  // play sets its source's distances, since voices are reused.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  for (Voice& v : voices_) alGenSources(1, &v.source);
  if (alGetError() != AL_NO_ERROR) SDL_Log("audio: could not make all %d voices", kVoices);
}

AlAudio::~AlAudio() {
  if (!context_) return;
  // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a source;
  // the context must stay current until both are gone.
  for (Voice& v : voices_) {
    if (!v.source) continue;
    alSourceStop(v.source);
    alDeleteSources(1, &v.source);
  }
  for (auto& [name, buffer] : buffers_)
    if (buffer) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned AlAudio::BufferFor(std::string_view clip) {
  auto it = buffers_.find(clip);
  if (it != buffers_.end()) return it->second;
  ALuint buffer = 0;
  const std::vector<std::int16_t> pcm = synth_.Render(clip);
  if (pcm.empty()) {
    SDL_Log("audio: no recipe for the clip '%.*s'", static_cast<int>(clip.size()), clip.data());
  } else {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 engine::SoundSynth::kSampleRate);
    if (alGetError() != AL_NO_ERROR) {
      SDL_Log("audio: OpenAL refused the clip '%.*s'", static_cast<int>(clip.size()), clip.data());
      alDeleteBuffers(1, &buffer);
      buffer = 0;
    }
  }
  // Failures are cached as 0 too, so a bad clip is not rendered again on each Play.
  buffers_.emplace(std::string(clip), buffer);
  return buffer;
}

AlAudio::Voice* AlAudio::Find(int id) {
  // Free voices hold id 0, so looking up 0 would otherwise match one of them.
  if (id <= 0) return nullptr;
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

// Picks the first voice that is not playing, else the playing one-shot with the lowest start
// count. Returns null when every voice is a playing loop, and Play then gives up with 0.
AlAudio::Voice* AlAudio::FreeVoice() {
  Voice* oldest = nullptr;
  for (Voice& v : voices_) {
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) return &v;
    if (!v.loop && (!oldest || v.started < oldest->started)) oldest = &v;
  }
  // Every voice busy: cut the oldest one-shot; loops (ambience, engines) are never cut.
  return oldest;
}

int AlAudio::Play(const engine::AudioPlay& play) {
  if (!context_) return 0;
  const ALuint buffer = BufferFor(play.clip);
  if (!buffer) return 0;
  Voice* v = FreeVoice();
  if (!v) return 0;
  // OpenAL rejects a new buffer on a playing source, and FreeVoice may hand back one that is.
  alSourceStop(v->source);
  alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(v->source, AL_GAIN, play.volume < 0.0f ? 0.0f : play.volume);
  alSourcei(v->source, AL_LOOPING, play.loop ? AL_TRUE : AL_FALSE);
  float p[3] = {0, 0, 0};
  if (play.spatial) ToAl(play.position, p);
  // A non-spatial sound is placed relative to the listener at offset zero, so it follows the
  // listener and does not fade with distance.
  alSourcei(v->source, AL_SOURCE_RELATIVE, play.spatial ? AL_FALSE : AL_TRUE);
  const float nearest = play.minDistance > 0.0f ? play.minDistance : 1.0f;
  // With near distance 2 and rolloff 1, a source 8 away plays at 2 / (2 + 1 * (8 - 2)) = 0.25 of
  // its gain.
  alSourcef(v->source, AL_REFERENCE_DISTANCE, nearest);
  alSourcef(v->source, AL_MAX_DISTANCE, play.maxDistance > nearest ? play.maxDistance : nearest);
  alSourcef(v->source, AL_ROLLOFF_FACTOR, play.rolloff > 0.0f ? play.rolloff : 0.0f);
  alSourcefv(v->source, AL_POSITION, p);
  alSourcePlay(v->source);
  // The new id replaces the old one, so a caller still holding the cut sound's id can no longer
  // reach this voice.
  v->id = nextId_++;
  if (nextId_ <= 0) nextId_ = 1;
  v->loop = play.loop;
  v->spatial = play.spatial;
  v->started = ++plays_;
  return v->id;
}

void AlAudio::Stop(int voice) {
  if (Voice* v = Find(voice)) {
    alSourceStop(v->source);
    v->id = 0;
    v->loop = false;
  }
}

void AlAudio::SetVoicePosition(int voice, engine::Vec3 position) {
  Voice* v = Find(voice);
  if (!v) return;
  if (!v->spatial) return;  // it stays at the listener
  float p[3];
  ToAl(position, p);
  alSourcefv(v->source, AL_POSITION, p);
}

void AlAudio::SetVoiceVolume(int voice, float volume) {
  Voice* v = Find(voice);
  if (!v) return;
  alSourcef(v->source, AL_GAIN, volume < 0.0f ? 0.0f : volume);
}

void AlAudio::SetListener(engine::Vec3 position, engine::Vec3 forward, engine::Vec3 up) {
  if (!context_) return;
  float p[3], f[3], u[3];
  ToAl(position, p);
  ToAl(forward, f);
  ToAl(up, u);
  // OpenAL takes the orientation as one array, forward vector first and then up.
  const float orientation[6] = {f[0], f[1], f[2], u[0], u[1], u[2]};
  alListenerfv(AL_POSITION, p);
  alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace desktop
