#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/Clock.h"
#include "runtime/platform/SoundChannel.h"

namespace rt {

struct PlayOptions {
  // The repeat count that means "for ever" (the largest 32-bit signed integer).
  static constexpr int kForever = 2147483647;

  double startMs = 0;  // where to start; each repeat starts there again
  int loops = 0;       // times played: 0 and 1 both mean once
  double volume = 1;
  double pan = 0;
};

// What a mixer tells its observer (the trace of a scripted run).
struct MixerNote {
  enum class Kind { Played, Refused, Audible, Silent };
  Kind kind = Kind::Played;
  std::string name;
  double volume = 0;  // the channel's, times the global volume
  bool loop = false;  // played for ever
};

// Plays sounds on a fixed number of channels. Positions follow the clock, so
// every mixer, real or silent, reports the same positions, and a loop started
// together with another stays in step with it. The backend hooks are all a
// real device needs to add.
//
// A stand-in (a sound still being made, see Sound) plays at once as far as
// the game can tell: its position runs from the start and it ends when its
// length says, so nothing the game sees depends on how soon sounds are made.
// Nothing here ever waits for a sound. A device asks for the sound to be made
// sooner and takes it up between frames, where its position has got to, once
// it is made (one a frame, heard ones first): a loop always, an effect if at
// least half of its last play is still to come; an effect that would be
// mostly over stays silent to its end, as a tail heard alone seems a fault.
class Mixer {
 public:
  static constexpr int kDefaultChannels = 24;

  explicit Mixer(const Clock& clock, int channels = kDefaultChannels);
  virtual ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // A new channel playing `sound`, or null when the sound is missing or
  // empty, or every channel is busy.
  std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, const PlayOptions& options = {});

  // 0 to 1, over every channel (mute, suspend); channels keep their own volume.
  void setGlobalVolume(double volume);
  double globalVolume() const { return globalVolume_; }

  void stopAll();
  // Frees the channels whose sounds have ended; called between frames.
  void update();

  int channelCount() const { return static_cast<int>(slots_.size()); }
  int busyChannels();
  const Clock& clock() const { return clock_; }

  // Told of every play request and of every channel that becomes audible or
  // silent. One observer at a time; an empty function removes it.
  void setObserver(std::function<void(const MixerNote&)> observer) { observer_ = std::move(observer); }

 protected:
  // Whether the backend plays samples (a device); the silent mixer only
  // keeps positions, which need no more than a sound's length.
  virtual bool playsSamples() const { return false; }
  // The backend's side of a channel's life; the silent mixer does nothing.
  virtual bool startOnDevice(const SoundChannel&) { return true; }
  virtual void stopOnDevice(const SoundChannel&) {}
  virtual void applyVolumeOnDevice(const SoundChannel&) {}
  // Whether the device still plays the slot's sound (a real device may run
  // dry before the clock says so).
  virtual bool deviceStillPlaying(const SoundChannel&) { return true; }
  // Told of every play request and its outcome (null channel: refused).
  virtual void noteRequest(const std::shared_ptr<const Sound>&, const PlayOptions&,
                           const std::shared_ptr<SoundChannel>&) {}
  // Call from a backend's destructor, while its device is still open.
  void releaseAll();

 private:
  friend class SoundChannel;
  void finish(SoundChannel& channel, bool onDevice);
  void reclaimEnded();
  // A channel's volume, pan or the global volume changed.
  void volumeChanged(SoundChannel& channel);
  // Puts the made sound in a stand-in's place and starts it on the device
  // where its position is, unless it would be mostly over.
  void takeUpLate(SoundChannel& channel);
  // The first late channel whose sound is made, heard ones first.
  SoundChannel* nextToTakeUp();
  void tell(MixerNote::Kind kind, const SoundChannel& channel);

  const Clock& clock_;
  std::vector<std::shared_ptr<SoundChannel>> slots_;
  double globalVolume_ = 1;
  std::function<void(const MixerNote&)> observer_;
};

// The mixer of a game with no audio device (tests, headless runs): it keeps
// channels, positions and volumes exactly as the real one does.
class SilentMixer : public Mixer {
 public:
  using Mixer::Mixer;
};

// A silent mixer that also records every request, for tests.
class RecordingMixer : public Mixer {
 public:
  struct Played {
    std::string name;
    PlayOptions options;
    std::shared_ptr<SoundChannel> channel;  // null when refused
  };

  using Mixer::Mixer;
  const std::vector<Played>& played() const { return played_; }
  // Names played, in order, refused plays included.
  std::vector<std::string> playedNames() const;
  void clear() { played_.clear(); }

 protected:
  void noteRequest(const std::shared_ptr<const Sound>& sound, const PlayOptions& options,
                   const std::shared_ptr<SoundChannel>& channel) override;

 private:
  std::vector<Played> played_;
};

}  // namespace rt
