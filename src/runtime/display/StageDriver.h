#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/display/Stage.h"

namespace rt {

// Plays the stage as a player would: finds things by name, presses them,
// drags them, waits. Shared by the headless tests and the game's script runner.
//
// Look-ups: a path with dots ("menu.playBtn") is followed by instance names
// from the stage, or else from one of the stage's children (the game's root,
// topmost first); a bare name is searched depth-first (top-most children
// first) among objects shown on the stage that can take the pointer, then, if
// none, among every object shown.
class StageDriver {
 public:
  explicit StageDriver(Stage& stage) : stage_(stage) {}

  Stage& stage() { return stage_; }
  DisplayObjectPtr find(const std::string& pathOrName) const;
  // Whether the object and every ancestor are visible and it is on the stage.
  static bool shown(DisplayObject& object);
  // Bounds in stage coordinates; empty when not found.
  std::optional<Rect> boundsOf(const std::string& pathOrName) const;

  // Runs ticks.
  void step(int frames = 1);
  // Steps until the condition holds, at most maxFrames; returns whether it did.
  bool waitUntil(const std::function<bool()>& condition, int maxFrames);
  bool waitUntilShown(const std::string& pathOrName, int maxFrames);

  // Pointer at stage points. Each of these queues the input and runs one tick.
  void moveTo(Point p);
  void pressAt(Point p);
  void releaseAt(Point p);
  void clickAt(Point p);
  // The centre of the object's stage bounds; false (and logged) when not found.
  bool click(const std::string& pathOrName);
  bool press(const std::string& pathOrName);
  // Presses the object's centre, moves to `to` in `steps` ticks, releases there.
  bool drag(const std::string& pathOrName, Point to, int steps = 4);
  void typeText(const std::string& utf8);

  // An indented listing of the tree (names, kinds, frames), for failure messages.
  std::string describeTree() const;

 private:
  Stage& stage_;
};

}  // namespace rt
