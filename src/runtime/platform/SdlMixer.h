#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "runtime/platform/Mixer.h"

namespace rt {

// Plays through the audio device with SDL2_mixer. Channels, positions and
// volumes are kept by the Mixer core exactly as in the silent mixer; this
// only mirrors them onto the device.
class SdlMixer : public Mixer {
 public:
  // Null, with the reason logged, when no audio device can be opened.
  static std::unique_ptr<SdlMixer> open(const Clock& clock, int channels = kDefaultChannels);
  ~SdlMixer() override;

 protected:
  bool playsSamples() const override { return true; }
  bool startOnDevice(const SoundChannel& channel) override;
  void stopOnDevice(const SoundChannel& channel) override;
  void applyVolumeOnDevice(const SoundChannel& channel) override;
  bool deviceStillPlaying(const SoundChannel& channel) override;

 private:
  SdlMixer(const Clock& clock, int channels, int frequency, Uint16 format, int deviceChannels);
  // The sound in the device's own format, converted on first use and kept.
  const std::vector<Uint8>* deviceSamples(const std::shared_ptr<const Sound>& sound);

  int frequency_;
  Uint16 format_;
  int deviceChannels_;
  int frameBytes_;
  std::map<const Sound*, std::pair<std::shared_ptr<const Sound>, std::vector<Uint8>>> converted_;
  std::vector<Mix_Chunk*> chunks_;  // per slot, while it plays
  std::vector<std::vector<Uint8>> turned_;  // per slot: a loop taken up late, turned round
};

// How a channel's sound goes onto the device, in frames of the sound. Each
// play starts again at `begin`; one taken up late starts `at` where its
// position has got to. With plays to come its chunk is the sound turned round
// to start there, so that its repeats stay in step.
struct DeviceTake {
  size_t begin = 0;
  size_t at = 0;
  bool turned = false;  // the chunk runs from `at` to the end, then from `begin` to `at`
  int loops = 0;        // as SDL counts them: the plays after the first; -1 for ever
  int limitMs = -1;     // where the device stops it; -1 when the chunk ends on time
};
DeviceTake deviceTake(const SoundChannel& channel, int frequency, size_t frames);

// The mixer the game runs with: the device's, or the silent one when there
// is none or `silent` asks for it (headless runs).
std::unique_ptr<Mixer> openMixer(const Clock& clock, bool silent);

}  // namespace rt
