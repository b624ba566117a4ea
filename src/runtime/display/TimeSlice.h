#pragma once

#include <chrono>

namespace rt {

// A share of a frame's time for work done a piece at a time: at least one
// piece, then more until the time is spent. Pieces are counted, not timed
// ahead, as one may take a hundred times another.
class TimeSlice {
 public:
  explicit TimeSlice(double milliseconds)
      : start_(std::chrono::steady_clock::now()), budget_(milliseconds) {}
  // A piece was done.
  void worked() { worked_ = true; }
  // True once a piece was done and the time is up.
  bool spent() const { return worked_ && std::chrono::steady_clock::now() - start_ >= budget_; }

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::duration<double, std::milli> budget_;
  bool worked_ = false;
};

}  // namespace rt
