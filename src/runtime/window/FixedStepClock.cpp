/*
 * Counts ticks from an origin: each deadline is computed afresh as the origin plus n periods,
 * ticksDue moves the count on, and a new rate or a long stall moves the origin.
 */
#include "runtime/window/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Keeps the divisor in periodAt above zero.
double sane(double frameRate) { return std::clamp(std::isfinite(frameRate) ? frameRate : 30.0, 0.1, 1000.0); }
}  // namespace

FixedStepClock::FixedStepClock(double frameRate, int64_t nowNanos)
    : frameRate_(sane(frameRate)), originNanos_(nowNanos) {}

void FixedStepClock::setFrameRate(double frameRate, int64_t nowNanos) {
  frameRate_ = sane(frameRate);
  originNanos_ = nowNanos;
  ticksSinceOrigin_ = 0;
}

int64_t FixedStepClock::periodAt(int64_t n) const {
  return originNanos_ + static_cast<int64_t>(std::llround(static_cast<double>(n) * 1e9 / frameRate_));
}

int64_t FixedStepClock::nextDeadline() const { return periodAt(ticksSinceOrigin_ + 1); }

// At 30 ticks a second from 0, a call at 200 ms returns 3 and restarts the count there, so the
// next deadline is about 233 ms.
int FixedStepClock::ticksDue(int64_t nowNanos) {
  int due = 0;
  while (nowNanos >= nextDeadline()) {
    ++ticksSinceOrigin_;
    if (++due == kMaxCatchUp) break;
  }
  if (due == kMaxCatchUp && nowNanos >= nextDeadline()) {
    // Too far behind (a stall, a debugger): start counting again from now.
    originNanos_ = nowNanos;
    ticksSinceOrigin_ = 0;
  }
  return due;
}

}  // namespace rt
