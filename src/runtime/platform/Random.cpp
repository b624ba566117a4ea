#include "runtime/platform/Random.h"

namespace rt {
namespace {

// SplitMix64: tiny, fast, and the same on every machine and compiler, which
// std::uniform_real_distribution does not promise.
uint64_t splitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

SeededRandom::SeededRandom(uint64_t seed) : state_(seed) {}

void SeededRandom::reseed(uint64_t seed) { state_ = seed; }

double SeededRandom::next() {
  // The top 53 bits fill a double's mantissa exactly, so the result is in [0, 1).
  return static_cast<double>(splitMix(state_) >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next() {
  if (script_.empty()) return fallback_.next();
  double value = script_.front();
  script_.pop_front();
  return value;
}

}  // namespace rt
