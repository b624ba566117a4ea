#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/StageDriver.h"
#include "runtime/display/StageFit.h"
#include "runtime/platform/StoreValue.h"
#include "runtime/window/InputScript.h"

namespace rt {

// Plays an input script against a stage, one step at a time, whether the
// ticks come from the window's loop or from a headless run. Call
// beforeTick() before every tick; it queues that tick's input. Coordinates
// in the script are points of the 640 by 480 design stage and are mapped to
// the stage's device pixels with the same fit the game uses. Paths and
// conditions are the StageDriver's, as in the tests.
class ScriptRunner {
 public:
  enum class Status { Running, Finished, Quit, Failed };
  // Writes the frame as it is now; false with a reason on failure.
  using Screenshot = std::function<bool(const std::string& file, std::string* error)>;
  // The value a store's file keeps for a key; empty, with the reason, when
  // there is none.
  using StoreReader =
      std::function<std::optional<StoreValue>(const std::string& store, const std::string& key, std::string* why)>;

  struct Options {
    Screenshot screenshot;
    StoreReader readStore;
    // Each finished step, with the tick it finished on, when set.
    std::ostream* trace = nullptr;
    // Where `dump` without a file writes; standard output when not set.
    std::ostream* output = nullptr;
    // A click that would land on something other than its target fails.
    bool strict = false;
  };

  ScriptRunner(InputScript script, Stage& stage, Options options);
  ScriptRunner(InputScript script, Stage& stage, Screenshot screenshot)
      : ScriptRunner(std::move(script), stage, Options{std::move(screenshot), nullptr, nullptr, nullptr, false}) {}

  Status beforeTick();
  // Echoes a step that finished with the last tick; call once the loop ends.
  void finish();
  Status status() const { return status_; }
  // Why the run failed, naming the line: empty unless Failed.
  const std::string& error() const { return error_; }
  // The shown tree as JSON when the run failed (see StageDriver::dump).
  const std::string& failureDump() const { return failureDump_; }
  // Clicks that land elsewhere than their target, named by line.
  const std::vector<std::string>& warnings() const { return warnings_; }

  // The text a stored value is compared as: numbers in their shortest form,
  // texts as they are, lists as JSON.
  static std::string storedText(const StoreValue& value);

 private:
  Point toDevice(double x, double y) const;
  bool fail(const ScriptStep& step, const std::string& why);
  // Where a named object's centre is on the stage; fails the step if none,
  // and warns when something else would take the press there.
  bool centreOf(const ScriptStep& step, Point* out);
  bool expectStore(const ScriptStep& step);
  bool writeDump(const ScriptStep& step);
  void echo(const ScriptStep& step, const std::string& note = "");
  void flushEcho();
  // The step is done; `afterTick` when its last input is handled by the tick to come.
  void next(bool afterTick = false);

  InputScript script_;
  Stage& stage_;
  StageDriver driver_;
  Options options_;
  size_t index_ = 0;
  int phase_ = 0;  // progress within the current step, in ticks
  Point from_;
  Status status_ = Status::Running;
  std::string error_;
  std::string failureDump_;
  std::vector<std::string> warnings_;
  std::optional<size_t> pendingEcho_;  // a step whose input the next tick handles
};

}  // namespace rt
