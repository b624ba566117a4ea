/*
 * Works out where a playing sound stands from the mixer's clock and the channel's start time,
 * without counting samples. While the mixer pointer is set, volume, pan and stop are passed on to
 * the mixer. Once it is null, queries give fixed answers such as the frozen position, and volume
 * and pan are merely stored.
 */
#include "runtime/platform/SoundChannel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/platform/Mixer.h"

namespace rt {

SoundChannel::Progress SoundChannel::progressAt(int64_t nowMs) const {
  return {static_cast<double>(nowMs - startedAt_), sound_->lengthMs() - startMs_};
}

bool SoundChannel::endedAt(int64_t nowMs) const {
  if (plays_ == PlayOptions::kForever) return false;
  const auto [elapsed, playMs] = progressAt(nowMs);
  return elapsed >= playMs * plays_;
}

double SoundChannel::positionAt(int64_t nowMs) const {
  if (endedAt(nowMs)) return sound_->lengthMs();
  const auto [elapsed, playMs] = progressAt(nowMs);
  // A 1000 ms sound started at 200 has plays of 800 ms, so 900 ms elapsed gives 200 + 100 = 300.
  return startMs_ + std::fmod(elapsed, playMs);
}

int SoundChannel::playsAfterThis() const {
  if (plays_ == PlayOptions::kForever) return plays_;
  if (!mixer_) return 0;
  const auto [elapsed, playMs] = progressAt(mixer_->clock().millisSinceStart());
  return std::max(plays_ - 1 - static_cast<int>(std::floor(elapsed / playMs)), 0);
}

double SoundChannel::remainingMs() const {
  if (!mixer_) return 0;
  if (plays_ == PlayOptions::kForever) return std::numeric_limits<double>::infinity();
  const auto [elapsed, playMs] = progressAt(mixer_->clock().millisSinceStart());
  return std::max(playMs * plays_ - elapsed, 0.0);
}

bool SoundChannel::isPlaying() const {
  return mixer_ && !endedAt(mixer_->clock().millisSinceStart()) && (late_ || mixer_->deviceStillPlaying(*this));
}

double SoundChannel::positionMs() const {
  return mixer_ ? positionAt(mixer_->clock().millisSinceStart()) : frozenPosition_;
}

void SoundChannel::setVolume(double volume) {
  // NaN is caught first because clamp would let it through.
  volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
  if (mixer_) mixer_->volumeChanged(*this);
}

void SoundChannel::setPan(double pan) {
  pan_ = std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0);
  if (mixer_) mixer_->volumeChanged(*this);
}

void SoundChannel::stop() {
  if (mixer_) mixer_->finish(*this, true);
}

}  // namespace rt
