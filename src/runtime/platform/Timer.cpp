/*
 * Runs timers by polling: each registers with its queue on construction, and nothing fires until
 * pump is called. The queue holds plain pointers and each timer a reference back, so the queue
 * must outlive its timers.
 */
#include "runtime/platform/Timer.h"

#include <algorithm>
#include <vector>

namespace rt {

// A repeat count of 0, or a negative one, means the timer never finishes by itself.
Timer::Timer(TimerQueue& queue, int64_t delayMs, int repeatCount)
    : queue_(queue), id_(queue.add(this)), delayMs_(std::max<int64_t>(delayMs, 1)), repeatCount_(std::max(repeatCount, 0)) {}

Timer::~Timer() { queue_.remove(id_); }

void Timer::start() {
  if (running_) return;
  running_ = true;
  due_ = queue_.clock().millisSinceStart() + delayMs_;
}

// Keeps the count, so a later start carries on towards the repeat limit after a full delay.
void Timer::stop() { running_ = false; }

void Timer::reset() {
  running_ = false;
  count_ = 0;
}

void Timer::fire() {
  ++count_;
  int64_t now = queue_.clock().millisSinceStart();
  due_ += delayMs_;
  // Small delays do not add up, but missed ticks are dropped: with delay 100 and due 1000, firing
  // at 1030 sets 1100, firing at 1250 sets 1350.
  if (due_ <= now) due_ = now + delayMs_;
  bool finished = repeatCount_ > 0 && count_ >= repeatCount_;
  // Cleared before the handler runs, so that the handler can start the timer again.
  if (finished) running_ = false;
  // Copies, because a handler may destroy this timer.
  TimerQueue& queue = queue_;
  uint64_t id = id_;
  if (auto tick = onTick_) tick();
  if (!finished) return;
  if (queue.timers_.count(id) == 0) return;
  if (auto complete = onComplete_) complete();
}

uint64_t TimerQueue::add(Timer* timer) {
  uint64_t id = nextId_++;
  timers_[id] = timer;
  return id;
}

void TimerQueue::pump() {
  int64_t now = clock_.millisSinceStart();
  // Ids are collected first because handlers may add or remove timers, which would upset a walk
  // over the map. Sorting fires the earliest due first, ties by lower id.
  std::vector<std::pair<int64_t, uint64_t>> due;
  for (const auto& [id, timer] : timers_)
    if (timer->running_ && timer->due_ <= now) due.emplace_back(timer->due_, id);
  std::sort(due.begin(), due.end());
  for (const auto& [when, id] : due) {
    auto it = timers_.find(id);
    // An earlier handler may have destroyed, stopped or restarted this one.
    if (it == timers_.end() || !it->second->running_ || it->second->due_ > now) continue;
    it->second->fire();
  }
}

size_t TimerQueue::runningCount() const {
  return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& e) { return e.second->running_; }));
}

}  // namespace rt
