#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "runtime/platform/Clock.h"

namespace rt {

class TimerQueue;

// An interval timer: after start() it ticks every `delayMs` on its queue's
// clock, `repeatCount` times (0 = until stopped), then completes and stops.
// Ticks arrive only from TimerQueue::pump(), which the main loop calls
// between frames, so handlers run on the one game thread. A timer may be
// stopped, reset or destroyed from inside its own handlers.
class Timer {
 public:
  Timer(TimerQueue& queue, int64_t delayMs, int repeatCount = 0);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void onTick(std::function<void()> handler) { onTick_ = std::move(handler); }
  void onComplete(std::function<void()> handler) { onComplete_ = std::move(handler); }

  // Starts counting a full delay from now; does nothing when running.
  void start();
  // Stops without clearing the count; a later start() counts a full delay.
  void stop();
  // Stops and sets the count back to 0, so the timer can run its course again.
  void reset();

  bool running() const { return running_; }
  int currentCount() const { return count_; }
  int64_t delay() const { return delayMs_; }
  int repeatCount() const { return repeatCount_; }
  int64_t nextDue() const { return due_; }

 private:
  friend class TimerQueue;
  void fire();

  TimerQueue& queue_;
  uint64_t id_;
  int64_t delayMs_;
  int repeatCount_;
  int count_ = 0;
  bool running_ = false;
  int64_t due_ = 0;
  std::function<void()> onTick_;
  std::function<void()> onComplete_;
};

// Holds the live timers and delivers their ticks.
class TimerQueue {
 public:
  explicit TimerQueue(const Clock& clock) : clock_(clock) {}
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  // Fires every running timer that is due, in the order they fell due. A
  // timer fires at most once per pump: one that fell far behind (the game
  // was suspended) ticks once and keeps its rhythm from now.
  void pump();

  const Clock& clock() const { return clock_; }
  size_t runningCount() const;

 private:
  friend class Timer;
  uint64_t add(Timer* timer);
  void remove(uint64_t id) { timers_.erase(id); }

  const Clock& clock_;
  uint64_t nextId_ = 1;
  std::map<uint64_t, Timer*> timers_;
};

}  // namespace rt
