#pragma once

#include <cstdint>

namespace rt {

// Paces ticks at a fixed rate against a monotonic clock in nanoseconds.
// Deadlines are counted from a start point, never from the previous tick, so
// the rate does not drift; a long stall skips the missed ticks instead of
// running them all at once.
class FixedStepClock {
 public:
  // At most this many ticks run back to back to catch up.
  static constexpr int kMaxCatchUp = 3;

  explicit FixedStepClock(double frameRate = 30, int64_t nowNanos = 0);

  // Changes the rate from `nowNanos` on; the next tick is one new period away.
  void setFrameRate(double frameRate, int64_t nowNanos);
  double frameRate() const { return frameRate_; }

  // How many ticks are due at `nowNanos` (0 to kMaxCatchUp); consumes them.
  int ticksDue(int64_t nowNanos);
  // When the next tick is due.
  int64_t nextDeadline() const;

 private:
  double frameRate_;
  int64_t originNanos_;
  int64_t ticksSinceOrigin_ = 0;
  int64_t periodAt(int64_t n) const;
};

}  // namespace rt
