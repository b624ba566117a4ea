#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/display/Stage.h"
#include "runtime/display/StageCondition.h"
#include "runtime/display/StagePath.h"

namespace rt {

// Plays the stage as a player would: finds things by path, presses them,
// drags them, types, waits for conditions. Shared by the headless tests and
// the game's script runner, so both resolve paths (StagePath) and check
// conditions (StageCondition) alike.
class StageDriver {
 public:
  explicit StageDriver(Stage& stage) : stage_(stage) {}

  Stage& stage() { return stage_; }

  // The one shown object the path names (see StagePath), with the reason
  // when there is none or several.
  PathMatch resolve(const std::string& path) const { return resolvePath(stage_, path); }
  // The one object, or null (and the reason logged).
  DisplayObjectPtr find(const std::string& path) const;
  // Whether the object and every ancestor are visible and it is on the stage.
  static bool shown(DisplayObject& object) { return isShown(object); }
  // Bounds in stage coordinates; empty when the path names no one object.
  std::optional<Rect> boundsOf(const std::string& path) const;

  ConditionCheck check(const std::string& path, const StageCondition& condition) const {
    return checkCondition(stage_, path, condition);
  }
  // The condition holds now; otherwise false, with what was found in `why`.
  bool expect(const std::string& path, const std::string& condition, std::string* why = nullptr) const;

  // Runs ticks.
  void step(int frames = 1);
  // Steps until the condition holds, at most maxFrames; returns whether it did.
  bool waitUntil(const std::function<bool()>& condition, int maxFrames);
  // Steps until the condition (as in expect) holds, at most maxFrames; false
  // at once for a path no wait can mend (malformed, ambiguous). `waited`
  // says how many ticks it took.
  bool waitFor(const std::string& path, const std::string& condition, int maxFrames, std::string* why = nullptr,
               int* waited = nullptr);
  bool waitUntilShown(const std::string& path, int maxFrames) { return waitFor(path, "visible", maxFrames); }

  // Pointer at stage points. Each of these queues the input and runs one tick.
  void moveTo(Point p);
  void pressAt(Point p);
  void releaseAt(Point p);
  void clickAt(Point p);
  // The centre of the object's stage bounds; false (and logged) when the
  // path names no one object.
  bool click(const std::string& path);
  bool press(const std::string& path);
  // Presses the object's centre, moves to `to` in `steps` ticks, releases there.
  bool drag(const std::string& path, Point to, int steps = 4);
  // Text for the focused input field, and a key pressed and let go
  // (key codes as in rt::keys); each runs one tick.
  void typeText(const std::string& utf8);
  void pressKey(int keyCode);

  // What a press at the point would reach, when it is not `target` or inside
  // it: null when the press reaches the target.
  DisplayObject* coveredBy(DisplayObject& target, Point stagePoint) const;
  // Where a press reaches the target when its middle is covered (see
  // StageReach); empty when no press reaches it anywhere.
  std::optional<Point> uncoveredPoint(DisplayObject& target) const;

  // The game's design points from the stage's pixels, for dumps; until set,
  // the stage's content fit.
  void setDesignMapping(std::function<Rect(const Rect&)> toDesign) { toDesign_ = std::move(toDesign); }
  // The shown tree as JSON (see StageDump), indented when `pretty`.
  std::string dump(bool pretty = true) const;
  // An indented listing of the tree (names, kinds, frames), for failure messages.
  std::string describeTree() const;

 private:
  Stage& stage_;
  std::function<Rect(const Rect&)> toDesign_;
};

}  // namespace rt
