#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// One sound of the library: mono 16-bit samples, rendered once at start-up.
struct Sound {
  static constexpr int kSampleRate = 44100;

  std::string name;
  std::vector<int16_t> samples;

  double lengthMs() const { return static_cast<double>(samples.size()) * 1000.0 / kSampleRate; }
};

}  // namespace rt
