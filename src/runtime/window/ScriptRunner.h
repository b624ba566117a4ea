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
    // When set, the run is live: once the steps given are done, it reads the
    // next line from here (false at the end of the input, which ends the run
    // as `quit` does) and the ticks wait meanwhile. Each step is answered on
    // `output` with one JSON line (see answer()).
    std::function<bool(std::string* line)> live;
  };

  ScriptRunner(InputScript script, Stage& stage, Options options);
  ScriptRunner(InputScript script, Stage& stage, Screenshot screenshot)
      : ScriptRunner(std::move(script), stage, Options{std::move(screenshot), nullptr, nullptr, nullptr, false, nullptr}) {}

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
  // Where to press a named object: its centre, or the middle of its
  // uncovered part when something covers the centre (said in the step's
  // note). Fails the step if there is no such object, and warns (or fails,
  // when strict) when nothing of it is uncovered.
  bool pressPointOf(const ScriptStep& step, Point* out);
  // Where a drag drops: the design point given, or the target's centre
  // moved by the offset.
  bool dropPointOf(const ScriptStep& step, Point* out);
  // Reads live lines until one holds a step; false at the end of the input.
  bool readLive();
  // The JSON line a live run answers a step with: {"line", "tick", "ok":
  // true or "error", "note" when something is worth saying, "dump" with the
  // tree for a dump without a file}.
  void answer(int line, const std::string& error, const std::string& note = "");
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
  Point from_, to_;
  std::string pressNote_;  // how the current step's press was placed, when not at the middle
  std::string liveDump_;   // the tree a live dump answers with
  int liveLines_ = 0;
  Status status_ = Status::Running;
  std::string error_;
  std::string failureDump_;
  std::vector<std::string> warnings_;
  std::optional<size_t> pendingEcho_;  // a step whose input the next tick handles
};

}  // namespace rt
