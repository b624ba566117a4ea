/*
 * Makes a sound once, on whichever thread claims it first, and shares the result; a waiter makes a
 * still queued sound itself instead of waiting for a worker.
 */
#include "runtime/platform/Sound.h"

namespace rt {

void SoundInProgress::run() {
  std::shared_ptr<const Sound> made = make_ ? make_() : nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    result_ = std::move(made);
    make_ = nullptr;  // lets go of the recipes it held
    // Stored under the mutex, so that a waiter cannot test the state and then miss the
    // notification.
    state_.store(kDone, std::memory_order_release);
  }
  finished_.notify_all();
}

void SoundInProgress::runIfUnclaimed() {
  int expected = kQueued;
  if (state_.compare_exchange_strong(expected, kRunning, std::memory_order_acq_rel)) run();
}

std::shared_ptr<const Sound> SoundInProgress::wait() {
  runIfUnclaimed();
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return state_.load(std::memory_order_acquire) == kDone; });
  return result_;
}

std::shared_ptr<const Sound> SoundInProgress::poll() const {
  if (!done()) return nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  return result_;
}

}  // namespace rt
