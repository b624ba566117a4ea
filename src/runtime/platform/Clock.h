#pragma once

#include <cstdint>

namespace rt {

// The platform's clocks. Everything runs on the one thread that delivers
// frames, so nothing here is synchronised.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the game started.
  virtual int64_t millisSinceStart() const = 0;
  // Wall-clock milliseconds since 1 January 1970.
  virtual int64_t wallMillis() const = 0;
};

// The real clocks (a monotonic clock for the first, the system clock for the second).
class SystemClock : public Clock {
 public:
  SystemClock();
  int64_t millisSinceStart() const override;
  int64_t wallMillis() const override;

 private:
  int64_t startNanos_;
};

// A clock that only moves when a test moves it.
class FakeClock : public Clock {
 public:
  explicit FakeClock(int64_t start = 0, int64_t wallStart = 1'700'000'000'000) : now_(start), wall_(wallStart) {}
  int64_t millisSinceStart() const override { return now_; }
  int64_t wallMillis() const override { return wall_; }
  void advance(int64_t ms) { now_ += ms; wall_ += ms; }
  void set(int64_t ms) { wall_ += ms - now_; now_ = ms; }

 private:
  int64_t now_;
  int64_t wall_;
};

// The clock of a run without a window: it moves a frame's worth at a time,
// so that everything timed (timers, sound positions, dates) follows the
// ticks and a run can be repeated exactly. Its wall clock starts at a fixed
// date.
class TickClock : public FakeClock {
 public:
  using FakeClock::FakeClock;
  // One frame at `frameRate` frames a second, in whole milliseconds; the
  // fraction is carried to the next frame (30 a second: 33, 33, 34).
  void advanceFrame(double frameRate);

 private:
  double remainder_ = 0;
};

}  // namespace rt
