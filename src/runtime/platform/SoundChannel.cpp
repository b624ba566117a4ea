#include "runtime/platform/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "runtime/platform/Mixer.h"

namespace rt {

bool SoundChannel::endedAt(int64_t nowMs) const {
  if (plays_ == PlayOptions::kForever) return false;
  double segment = sound_->lengthMs() - startMs_;
  return static_cast<double>(nowMs - startedAt_) >= segment * plays_;
}

double SoundChannel::positionAt(int64_t nowMs) const {
  double segment = sound_->lengthMs() - startMs_;
  double elapsed = static_cast<double>(nowMs - startedAt_);
  if (endedAt(nowMs)) return sound_->lengthMs();
  return startMs_ + std::fmod(elapsed, segment);
}

int SoundChannel::playsAfterThis() const {
  if (plays_ == PlayOptions::kForever) return plays_;
  if (!mixer_) return 0;
  const double segment = sound_->lengthMs() - startMs_;
  const double elapsed = static_cast<double>(mixer_->clock().millisSinceStart() - startedAt_);
  return std::max(plays_ - 1 - static_cast<int>(std::floor(elapsed / segment)), 0);
}

bool SoundChannel::isPlaying() const {
  return mixer_ && !endedAt(mixer_->clock().millisSinceStart()) && (late_ || mixer_->deviceStillPlaying(*this));
}

double SoundChannel::positionMs() const {
  return mixer_ ? positionAt(mixer_->clock().millisSinceStart()) : frozenPosition_;
}

void SoundChannel::setVolume(double volume) {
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
