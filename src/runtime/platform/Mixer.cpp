#include "runtime/platform/Mixer.h"

#include <algorithm>
#include <cmath>

namespace rt {

Mixer::Mixer(const Clock& clock, int channels) : clock_(clock), slots_(static_cast<size_t>(std::max(channels, 1))) {}

Mixer::~Mixer() { releaseAll(); }

void Mixer::releaseAll() {
  for (auto& slot : slots_)
    if (slot) finish(*slot, false);
}

void Mixer::finish(SoundChannel& channel, bool onDevice) {
  if (!channel.mixer_) return;
  int64_t now = clock_.millisSinceStart();
  channel.frozenPosition_ = channel.positionAt(now);
  if (onDevice) stopOnDevice(channel);
  channel.mixer_ = nullptr;
  auto& slot = slots_[static_cast<size_t>(channel.slot_)];
  if (slot.get() == &channel) slot.reset();
}

void Mixer::reclaimEnded() {
  int64_t now = clock_.millisSinceStart();
  for (auto& slot : slots_)
    if (slot && (slot->endedAt(now) || !deviceStillPlaying(*slot))) finish(*slot, true);
}

void Mixer::update() { reclaimEnded(); }

int Mixer::busyChannels() {
  reclaimEnded();
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s != nullptr; }));
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const Sound> sound, const PlayOptions& options) {
  std::shared_ptr<SoundChannel> result;
  const std::shared_ptr<const Sound> requested = sound;
  if (sound && !sound->samples.empty()) {
    reclaimEnded();
    auto free = std::find(slots_.begin(), slots_.end(), nullptr);
    if (free != slots_.end()) {
      auto channel = std::make_shared<SoundChannel>();
      channel->mixer_ = this;
      channel->slot_ = static_cast<int>(free - slots_.begin());
      double start = std::isnan(options.startMs) ? 0 : options.startMs;
      // A start past the end plays nothing useful; begin again instead.
      channel->startMs_ = start >= 0 && start < sound->lengthMs() ? start : 0;
      channel->plays_ = options.loops == PlayOptions::kForever ? options.loops : std::max(options.loops, 1);
      channel->startedAt_ = clock_.millisSinceStart();
      channel->volume_ = std::isnan(options.volume) ? 0 : std::clamp(options.volume, 0.0, 1.0);
      channel->pan_ = std::isnan(options.pan) ? 0 : std::clamp(options.pan, -1.0, 1.0);
      channel->sound_ = std::move(sound);
      *free = channel;
      if (startOnDevice(*channel)) {
        result = channel;
      } else {
        channel->mixer_ = nullptr;
        free->reset();
      }
    }
  }
  noteRequest(requested, options, result);
  return result;
}

void Mixer::setGlobalVolume(double volume) {
  globalVolume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
  for (auto& slot : slots_)
    if (slot) applyVolumeOnDevice(*slot);
}

void Mixer::stopAll() {
  for (auto& slot : slots_)
    if (slot) finish(*slot, true);
}

void RecordingMixer::noteRequest(const std::shared_ptr<const Sound>& sound, const PlayOptions& options,
                                 const std::shared_ptr<SoundChannel>& channel) {
  played_.push_back({sound ? sound->name : std::string(), options, channel});
}

std::vector<std::string> RecordingMixer::playedNames() const {
  std::vector<std::string> names;
  for (const auto& p : played_) names.push_back(p.name);
  return names;
}

}  // namespace rt
