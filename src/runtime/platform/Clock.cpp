/*
 * Reads the system's clocks and turns frame rates into whole-millisecond steps for the tick-driven
 * clock, whose fractions carry over between frames.
 */
#include "runtime/platform/Clock.h"

#include <chrono>
#include <cmath>

namespace rt {
namespace {

int64_t steadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SystemClock::SystemClock() : startNanos_(steadyNanos()) {}

int64_t SystemClock::millisSinceStart() const { return (steadyNanos() - startNanos_) / 1'000'000; }

int64_t SystemClock::wallMillis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void TickClock::advanceFrame(double frameRate) {
  // A rate of zero or below counts as 30. At 60, 16.67 advances 16 and carries 0.67, so the next
  // frame advances 17.
  remainder_ += 1000.0 / (frameRate > 0 ? frameRate : 30);
  const double whole = std::floor(remainder_);
  remainder_ -= whole;
  advance(static_cast<int64_t>(whole));
}

}  // namespace rt
