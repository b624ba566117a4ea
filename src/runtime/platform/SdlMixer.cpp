/*
 * Mirrors the channels of the Mixer core onto SDL_mixer, one device channel per slot. Starting a
 * channel converts its sound to the device's format, works out with deviceTake where and how often
 * it plays, and wraps the bytes in a chunk. The chunk only borrows those bytes, from the
 * conversion cache or from the slot's turned buffer, so they have to stay put until the channel is
 * halted. When the device cannot be opened, openMixer falls back to the silent mixer.
 */
#include "runtime/platform/SdlMixer.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "runtime/platform/DebugOutput.h"

namespace rt {

std::unique_ptr<SdlMixer> SdlMixer::open(const Clock& clock, int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    debugOutput(std::string("No audio device, playing silently: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(Sound::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    debugOutput(std::string("No audio device, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may settle on another rate or channel count than was asked for, so conversion goes
  // by what it reports.
  int frequency = 0, deviceChannels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &deviceChannels);
  Mix_AllocateChannels(channels);
  return std::unique_ptr<SdlMixer>(new SdlMixer(clock, channels, frequency, format, deviceChannels));
}

SdlMixer::SdlMixer(const Clock& clock, int channels, int frequency, Uint16 format, int deviceChannels)
    : Mixer(clock, channels),
      frequency_(frequency),
      format_(format),
      deviceChannels_(deviceChannels),
      frameBytes_(static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * deviceChannels),
      chunks_(static_cast<size_t>(channels), nullptr),
      turned_(static_cast<size_t>(channels)) {}

SdlMixer::~SdlMixer() {
  // Playback stops before any chunk or buffer goes. Clearing each entry keeps a later stopOnDevice
  // from freeing the same chunk twice.
  Mix_HaltChannel(-1);
  for (Mix_Chunk*& chunk : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
  releaseAll();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The cache is keyed by address, and each entry also holds the sound itself, so that the address
// cannot pass to another sound. Map entries do not move, so the returned pointer outlasts later
// insertions. Null when the conversion fails.
const std::vector<Uint8>* SdlMixer::deviceSamples(const std::shared_ptr<const Sound>& sound) {
  auto it = converted_.find(sound.get());
  if (it != converted_.end()) return &it->second.second;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, Sound::kSampleRate, format_, static_cast<Uint8>(deviceChannels_),
                        frequency_) < 0) {
    debugOutput(std::string("Error: cannot convert sounds for the audio device: ") + SDL_GetError());
    return nullptr;
  }
  const auto bytes = static_cast<int>(sound->samples.size() * sizeof(int16_t));
  // SDL converts in place and may need len_mult times the source size on the way; len_cvt then
  // tells how much of it is the result.
  std::vector<Uint8> buffer(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(buffer.data(), sound->samples.data(), static_cast<size_t>(bytes));
  cvt.buf = buffer.data();
  cvt.len = bytes;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    debugOutput(std::string("Error: cannot convert sound ") + sound->name + ": " + SDL_GetError());
    return nullptr;
  }
  buffer.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : bytes));
  auto& slot = converted_[sound.get()];
  slot.first = sound;
  slot.second = std::move(buffer);
  return &slot.second;
}

// `frames` must be at least 1, or `frames - 1` wraps round; startOnDevice checks this first. Take
// 1000 frames, begin 100, at 400 and two plays to come: the turned chunk is 400 to 999, then 100
// to 399, 900 frames in all. Three rounds make 2700 frames where 600 + 2 * 900 = 2400 are due, and
// limitMs cuts off the last 300. An endless loop gets no limit.
DeviceTake deviceTake(const SoundChannel& channel, int frequency, size_t frames) {
  auto frameAt = [&](double ms) {
    return std::min(static_cast<size_t>(std::llround(std::max(ms, 0.0) * frequency / 1000.0)), frames - 1);
  };
  DeviceTake take;
  take.begin = frameAt(channel.startMs());
  take.at = std::max(frameAt(channel.positionMs()), take.begin);
  const int after = channel.playsAfterThis();
  take.loops = after == PlayOptions::kForever ? -1 : after;
  take.turned = take.at > take.begin && after > 0;
  // Turned round, its last play would run on into the part before `at`:
  // the attack heard again after the sound's true end.
  if (take.turned && take.loops >= 0)
    take.limitMs = static_cast<int>(std::lround(std::min(channel.remainingMs(), double(INT_MAX))));
  return take;
}

// The slot must have been stopped before, because its chunk pointer is overwritten and its turned
// buffer may be refilled here. On false the slot holds no new chunk.
bool SdlMixer::startOnDevice(const SoundChannel& channel) {
  const std::vector<Uint8>* samples = deviceSamples(channel.sound());
  const auto frame = static_cast<size_t>(frameBytes_);
  if (!samples || samples->size() < frame) return false;
  const DeviceTake take = deviceTake(channel, frequency_, samples->size() / frame);
  const auto begin = static_cast<std::ptrdiff_t>(take.begin * frame), at = static_cast<std::ptrdiff_t>(take.at * frame);
  std::vector<Uint8>& turned = turned_[static_cast<size_t>(channel.slot())];
  const Uint8* data = samples->data() + at;
  size_t length = samples->size() - static_cast<size_t>(at);
  if (take.turned) {
    turned.assign(samples->begin() + at, samples->end());
    turned.insert(turned.end(), samples->begin() + begin, samples->begin() + at);
    data = turned.data();
    length = turned.size();
  }
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(data), static_cast<Uint32>(length));
  if (!chunk) return false;
  const int slot = channel.slot();
  chunks_[static_cast<size_t>(slot)] = chunk;
  // Set before it starts, so that a sound begun silent never blips.
  applyVolumeOnDevice(channel);
  if (Mix_PlayChannelTimed(slot, chunk, take.loops, take.limitMs) < 0) {
    debugOutput(std::string("Error playing ") + channel.sound()->name + ": " + Mix_GetError());
    Mix_FreeChunk(chunk);
    chunks_[static_cast<size_t>(slot)] = nullptr;
    return false;
  }
  return true;
}

void SdlMixer::stopOnDevice(const SoundChannel& channel) {
  auto slot = static_cast<size_t>(channel.slot());
  // Halted first, since the device reads from the chunk and the buffer until then.
  Mix_HaltChannel(channel.slot());
  if (chunks_[slot]) Mix_FreeChunk(chunks_[slot]);
  chunks_[slot] = nullptr;
  turned_[slot] = {};
}

void SdlMixer::applyVolumeOnDevice(const SoundChannel& channel) {
  Mix_Volume(channel.slot(), static_cast<int>(std::lround(channel.volume() * globalVolume() * MIX_MAX_VOLUME)));
  double pan = channel.pan();
  // Panning only lowers the far side: pan 0.5 gives left 128 and right 255. It has to lie within
  // -1 to 1 for the results to fit a byte.
  auto left = static_cast<Uint8>(std::lround(255 * (pan <= 0 ? 1 : 1 - pan)));
  auto right = static_cast<Uint8>(std::lround(255 * (pan >= 0 ? 1 : 1 + pan)));
  Mix_SetPanning(channel.slot(), left, right);
}

bool SdlMixer::deviceStillPlaying(const SoundChannel& channel) { return Mix_Playing(channel.slot()) != 0; }

std::unique_ptr<Mixer> openMixer(const Clock& clock, bool silent) {
  if (!silent)
    if (auto device = SdlMixer::open(clock)) return device;
  return std::make_unique<SilentMixer>(clock);
}

}  // namespace rt
