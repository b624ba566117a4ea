#pragma once

#include <cstdint>
#include <cstddef>
#include <deque>

namespace rt {

// A uniform random source in [0, 1). The game reaches it through one place so
// that tests can seed it or script the draws.
class Random {
 public:
  virtual ~Random() = default;
  virtual double next() = 0;
};

// A seeded generator (the same seed gives the same sequence on every machine).
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed = 0x7016e44aULL);
  double next() override;
  void reseed(uint64_t seed);

 private:
  uint64_t state_;
};

// Draws come from a script first, then from a seeded generator.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(uint64_t seed = 1) : fallback_(seed) {}
  void push(double value) { script_.push_back(value); }
  double next() override;
  size_t pending() const { return script_.size(); }

 private:
  std::deque<double> script_;
  SeededRandom fallback_;
};

}  // namespace rt
