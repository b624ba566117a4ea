#pragma once

#include <cstdint>
#include <memory>

#include "runtime/platform/Sound.h"

namespace rt {

class Mixer;

// A sound playing on one of the mixer's channels, as handed to the game. The
// handle stays valid after the sound ends or is stopped (it then plays
// nothing and its position stands still), and after its mixer is gone. A
// default-made channel never plays: it only keeps a volume, for a track that
// stands for silence.
class SoundChannel {
 public:
  SoundChannel() = default;
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;

  bool isPlaying() const;
  // Milliseconds into the sound; with loops, into the current repeat.
  double positionMs() const;
  double volume() const { return volume_; }
  // 0 (silent) to 1 (full); takes effect at once, while playing or not.
  void setVolume(double volume);
  double pan() const { return pan_; }
  // -1 (left) to 1 (right).
  void setPan(double pan);
  void stop();

  // Null for a channel that never played.
  const std::shared_ptr<const Sound>& sound() const { return sound_; }
  int slot() const { return slot_; }
  // Whether the device plays it yet: a loop started silent before its sound
  // was made is taken up by the device once it is (see Mixer).
  bool onDevice() const { return mixer_ != nullptr && !late_; }
  // Where each play begins, and how many plays (PlayOptions::kForever: no end).
  double startMs() const { return startMs_; }
  int plays() const { return plays_; }
  // The plays still to come after the one under way (kForever: no end).
  int playsAfterThis() const;
  // Milliseconds until its last play ends (infinite for ever, 0 once over).
  double remainingMs() const;

 private:
  friend class Mixer;
  // How far it has got: the time since it started, and the length of a play.
  struct Progress {
    double elapsedMs;
    double playMs;
  };
  Progress progressAt(int64_t nowMs) const;
  double positionAt(int64_t nowMs) const;
  bool endedAt(int64_t nowMs) const;

  Mixer* mixer_ = nullptr;  // null once the sound is over
  int slot_ = -1;
  std::shared_ptr<const Sound> sound_;
  int64_t startedAt_ = 0;
  double startMs_ = 0;
  int plays_ = 1;  // kForever for no end
  double volume_ = 1;
  double pan_ = 0;
  double frozenPosition_ = 0;
  bool late_ = false;     // a stand-in not yet on the device
  bool unheard_ = false;  // made too late to be worth hearing: stays silent
  bool audible_ = false;  // as last told to the mixer's observer
};

}  // namespace rt
