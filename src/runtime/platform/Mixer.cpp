/*
 * Runs a fixed set of sound channels against a clock and tells a backend when to start, stop or
 * change them. play puts a channel in a free slot; update takes up at most one late sound and then
 * frees ended channels; finish detaches a channel and empties its slot. A channel that starts late
 * stays so until its made sound is taken up, and meanwhile the device is not told of it. Volume
 * changes pass through volumeChanged, which also notes when a channel turns audible or silent.
 */
#include "runtime/platform/Mixer.h"

#include <algorithm>
#include <cmath>

#include "runtime/platform/DebugOutput.h"

namespace rt {

Mixer::Mixer(const Clock& clock, int channels) : clock_(clock), slots_(static_cast<size_t>(std::max(channels, 1))) {}

// The derived backend is already destroyed here, so its hooks can no longer be reached. The
// channels are still detached, because callers may hold them longer than the mixer lives.
Mixer::~Mixer() { releaseAll(); }

void Mixer::releaseAll() {
  for (auto& slot : slots_)
    if (slot) finish(*slot, false);
}

void Mixer::finish(SoundChannel& channel, bool onDevice) {
  if (!channel.mixer_) return;
  int64_t now = clock_.millisSinceStart();
  // The position is frozen while the channel still belongs to the mixer, so that it can be
  // reported after the clock is out of reach.
  channel.frozenPosition_ = channel.positionAt(now);
  if (onDevice && !channel.late_) stopOnDevice(channel);
  channel.mixer_ = nullptr;
  channel.late_ = false;
  auto& slot = slots_[static_cast<size_t>(channel.slot_)];
  // Last, because emptying the slot may drop the last reference and destroy the channel.
  if (slot.get() == &channel) slot.reset();
}

void Mixer::reclaimEnded() {
  int64_t now = clock_.millisSinceStart();
  // A late channel was never started on the device, so only the clock can end it.
  for (auto& slot : slots_)
    if (slot && (slot->endedAt(now) || (!slot->late_ && !deviceStillPlaying(*slot)))) finish(*slot, true);
}

void Mixer::update() {
  // One a frame: a device may convert a whole loop when it takes it up.
  if (SoundChannel* late = nextToTakeUp()) takeUpLate(*late);
  reclaimEnded();
}

SoundChannel* Mixer::nextToTakeUp() {
  SoundChannel* silent = nullptr;
  for (auto& slot : slots_) {
    // late_ is set only for a sound with inProgress, so the pointer is not null here.
    if (!slot || !slot->late_ || slot->unheard_ || !slot->sound_->inProgress->done()) continue;
    if (slot->audible_) return slot.get();
    if (!silent) silent = slot.get();
  }
  return silent;
}

void Mixer::takeUpLate(SoundChannel& channel) {
  const std::shared_ptr<const Sound> standIn = channel.sound_;
  std::shared_ptr<const Sound> made = standIn->inProgress->usable(*standIn);
  if (!made) {
    // Its position runs on as promised; nothing is heard.
    debugOutput("Error: sound \"" + standIn->name + "\" could not be made; its channel stays silent");
    channel.unheard_ = true;
    return;
  }
  if (channel.plays_ != PlayOptions::kForever) {
    // The last play more than half over: a tail of it would be heard on
    // its own, out of step with whatever it belonged to.
    const auto [elapsed, playMs] = channel.progressAt(clock_.millisSinceStart());
    // With 3 plays of 1000 ms the limit is 2500: at 2400 the sound is taken up, at 2600 it stays
    // silent.
    if (elapsed > playMs * (channel.plays_ - 0.5)) {
      channel.unheard_ = true;
      return;
    }
  }
  channel.late_ = false;
  channel.sound_ = std::move(made);
  if (!startOnDevice(channel)) debugOutput("Error: the device could not take up \"" + standIn->name + "\"");
}

void Mixer::volumeChanged(SoundChannel& channel) {
  const bool audible = channel.volume_ * globalVolume_ > 0;
  if (channel.late_ && audible && playsSamples()) {
    // Heard from now on: made, it is taken up here; else sooner than others,
    // asked once as it turns audible, as a fade sets a volume every frame.
    if (!channel.unheard_ && channel.sound_->inProgress->done()) takeUpLate(channel);
    else if (!channel.audible_) channel.sound_->inProgress->hurry();
  }
  if (!channel.late_) applyVolumeOnDevice(channel);
  // audible_ holds the old state up to here, so the observer hears only of crossings: 0.5 to 0.2
  // tells nothing, 0.2 to 0 tells Silent.
  if (audible != channel.audible_) {
    channel.audible_ = audible;
    tell(audible ? MixerNote::Kind::Audible : MixerNote::Kind::Silent, channel);
  }
}

void Mixer::tell(MixerNote::Kind kind, const SoundChannel& channel) {
  if (!observer_) return;
  MixerNote note;
  note.kind = kind;
  note.name = channel.sound_ ? channel.sound_->name : std::string();
  note.volume = channel.volume_ * globalVolume_;
  note.loop = channel.plays_ == PlayOptions::kForever;
  observer_(note);
}

int Mixer::busyChannels() {
  reclaimEnded();
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s != nullptr; }));
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const Sound> sound, const PlayOptions& options) {
  std::shared_ptr<SoundChannel> result;
  // Kept because sound may be swapped for the made one and is moved from below; the notes name
  // what was asked for.
  const std::shared_ptr<const Sound> requested = sound;
  // NaN is caught first, since std::clamp would let it through.
  const double volume = std::isnan(options.volume) ? 0 : std::clamp(options.volume, 0.0, 1.0);
  const bool forever = options.loops == PlayOptions::kForever;
  if (sound && sound->inProgress && sound->inProgress->done()) {
    // Made meanwhile: the made sound plays. One that failed keeps its
    // stand-in, so that the game sees the same channel either way.
    if (auto made = sound->inProgress->usable(*sound)) sound = std::move(made);
  }
  if (sound && sound->sampleCount() > 0) {
    // Ended sounds give up their slots before a free one is looked for, or play could be refused
    // needlessly.
    reclaimEnded();
    auto free = std::find(slots_.begin(), slots_.end(), nullptr);
    if (free != slots_.end()) {
      auto channel = std::make_shared<SoundChannel>();
      channel->mixer_ = this;
      channel->slot_ = static_cast<int>(free - slots_.begin());
      double start = std::isnan(options.startMs) ? 0 : options.startMs;
      // A start past the end plays nothing useful; begin again instead.
      channel->startMs_ = start >= 0 && start < sound->lengthMs() ? start : 0;
      channel->plays_ = forever ? options.loops : std::max(options.loops, 1);
      channel->startedAt_ = clock_.millisSinceStart();
      channel->volume_ = volume;
      channel->pan_ = std::isnan(options.pan) ? 0 : std::clamp(options.pan, -1.0, 1.0);
      // Still true for a sound whose making failed: it keeps its slot and position, and takeUpLate
      // marks it unheard.
      channel->late_ = sound->inProgress != nullptr;
      channel->audible_ = volume * globalVolume_ > 0;
      // Moved only now, as the lines above still read its length and inProgress.
      channel->sound_ = std::move(sound);
      *free = channel;
      if (channel->late_ && playsSamples() && channel->audible_) channel->sound_->inProgress->hurry();
      // A late channel counts as playing without the device; otherwise a failed start gives the
      // slot back and the request is refused.
      if (channel->late_ || startOnDevice(*channel)) {
        result = channel;
      } else {
        channel->mixer_ = nullptr;
        free->reset();
      }
    }
  }
  if (result) {
    tell(MixerNote::Kind::Played, *result);
  } else if (observer_) {
    observer_({MixerNote::Kind::Refused, requested ? requested->name : std::string(), 0, forever});
  }
  noteRequest(requested, options, result);
  return result;
}

void Mixer::setGlobalVolume(double volume) {
  globalVolume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
  // Each channel goes through volumeChanged, so unmuting can also take up or hurry late sounds.
  for (auto& slot : slots_)
    if (slot) volumeChanged(*slot);
}

void Mixer::stopAll() {
  // finish empties the slot but leaves the vector's size alone, so the loop stays valid.
  for (auto& slot : slots_)
    if (slot) finish(*slot, true);
}

void RecordingMixer::noteRequest(const std::shared_ptr<const Sound>& sound, const PlayOptions& options,
                                 const std::shared_ptr<SoundChannel>& channel) {
  // Refused requests are recorded too, with a null channel and the options as given, before any
  // clamping.
  played_.push_back({sound ? sound->name : std::string(), options, channel});
}

std::vector<std::string> RecordingMixer::playedNames() const {
  std::vector<std::string> names;
  for (const auto& p : played_) names.push_back(p.name);
  return names;
}

}  // namespace rt
