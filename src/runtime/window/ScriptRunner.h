#pragma once

#include <functional>
#include <string>

#include "runtime/display/StageDriver.h"
#include "runtime/display/StageFit.h"
#include "runtime/window/InputScript.h"

namespace rt {

// Plays an input script against a stage, one step at a time, whether the
// ticks come from the window's loop or from a headless run. Call
// beforeTick() before every tick; it queues that tick's input. Coordinates
// in the script are points of the 640 by 480 design stage and are mapped to
// the stage's device pixels with the same fit the game uses.
class ScriptRunner {
 public:
  enum class Status { Running, Finished, Quit, Failed };
  // Writes the frame as it is now; false with a reason on failure.
  using Screenshot = std::function<bool(const std::string& file, std::string* error)>;

  ScriptRunner(InputScript script, Stage& stage, Screenshot screenshot);

  Status beforeTick();
  Status status() const { return status_; }
  // Why the run failed, naming the line: empty unless Failed.
  const std::string& error() const { return error_; }

 private:
  Point toDevice(double x, double y) const;
  bool fail(const ScriptStep& step, const std::string& why);
  // Where a named object's centre is on the stage; fails the step if none.
  bool centreOf(const ScriptStep& step, Point* out);
  void next() {
    ++index_;
    phase_ = 0;
  }

  InputScript script_;
  Stage& stage_;
  StageDriver driver_;
  Screenshot screenshot_;
  size_t index_ = 0;
  int phase_ = 0;  // progress within the current step, in ticks
  Point from_;
  Status status_ = Status::Running;
  std::string error_;
};

}  // namespace rt
