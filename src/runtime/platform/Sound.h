#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace rt {

class SoundInProgress;

// One sound of the library: mono 16-bit samples, synthesised at start-up.
//
// While a sound is still being synthesised the library hands out a stand-in:
// a sound with its name and exact length (known from the recipe) but no
// samples yet, whose `inProgress` delivers the finished one. Mixers play a
// stand-in at once, silent, and put the finished sound in its place when it
// arrives (see Mixer).
struct Sound {
  static constexpr int kSampleRate = 44100;

  std::string name;
  std::vector<int16_t> samples;
  std::shared_ptr<SoundInProgress> inProgress;  // set on a stand-in only
  size_t standInSamples = 0;                    // a stand-in's length

  size_t sampleCount() const { return inProgress ? standInSamples : samples.size(); }
  double lengthMs() const { return static_cast<double>(sampleCount()) * 1000.0 / kSampleRate; }
};

// A sound being synthesised on another thread. Whoever needs it first gets
// it: a worker that picks it up, or a thread that waits for it before any
// worker did, which then makes it itself rather than wait in a queue. The
// game's own thread never waits: it plays the stand-in and asks for the
// sound to be made sooner (`hurry`).
class SoundInProgress {
 public:
  using Make = std::function<std::shared_ptr<const Sound>()>;
  explicit SoundInProgress(Make make, std::function<void()> hurry = {})
      : make_(std::move(make)), hurry_(std::move(hurry)) {}

  // The finished sound (null when it could not be made), made here if no
  // one has started on it yet, else waited for.
  std::shared_ptr<const Sound> wait();
  // The finished sound if it is finished, without waiting; null otherwise.
  std::shared_ptr<const Sound> poll() const;
  // The finished sound if it may take the stand-in's place: made, and as
  // long as the game was told it is. Null otherwise.
  std::shared_ptr<const Sound> usable(const Sound& standIn) const { return fitting(poll(), standIn); }
  // The same, made here or waited for as `wait` does.
  std::shared_ptr<const Sound> waitUsable(const Sound& standIn) { return fitting(wait(), standIn); }
  bool done() const { return state_.load(std::memory_order_acquire) == kDone; }
  // For workers: makes it unless another thread has already begun it.
  void runIfUnclaimed();
  bool claimed() const { return state_.load(std::memory_order_acquire) != kQueued; }
  // Asks for it ahead of the sounds not asked for; returns at once.
  void hurry() const {
    if (hurry_ && !claimed()) hurry_();
  }

 private:
  static constexpr int kQueued = 0, kRunning = 1, kDone = 2;
  void run();
  static std::shared_ptr<const Sound> fitting(std::shared_ptr<const Sound> made, const Sound& standIn) {
    return made && made->samples.size() == standIn.standInSamples ? made : nullptr;
  }

  Make make_;
  const std::function<void()> hurry_;
  std::atomic<int> state_{kQueued};
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  std::shared_ptr<const Sound> result_;
};

}  // namespace rt
