#pragma once

#include <memory>

#include "runtime/display/StageDriver.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Random.h"
#include "runtime/platform/Timer.h"

namespace rt {

// A stage without a window, for tests: its own fake clock (moved by one
// frame's worth of milliseconds at the start of every tick), a timer queue on
// that clock pumped right after, a seeded random source, the log lines
// captured, and a driver.
class HeadlessStage {
 public:
  explicit HeadlessStage(int width = 640, int height = 480, uint64_t seed = 1);

  Stage& stage() { return *stage_; }
  const StagePtr& stagePtr() const { return stage_; }
  StageDriver& driver() { return driver_; }
  FakeClock& clock() { return clock_; }
  TimerQueue& timers() { return timers_; }
  SeededRandom& random() { return random_; }
  CapturedDebugOutput& log() { return log_; }

  void step(int frames = 1) { driver_.step(frames); }
  DisplayObjectPtr find(const std::string& pathOrName) const { return driver_.find(pathOrName); }
  bool click(const std::string& pathOrName) { return driver_.click(pathOrName); }

 private:
  CapturedDebugOutput log_;
  TickClock clock_;
  TimerQueue timers_{clock_};
  SeededRandom random_;
  StagePtr stage_;
  StageDriver driver_;
};

}  // namespace rt
