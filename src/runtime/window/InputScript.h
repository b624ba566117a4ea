#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

// A plain-text list of input steps, one a line; '#' starts a comment.
//   wait N               N ticks
//   press X Y            pointer down at stage point (X, Y)
//   move X Y             pointer moves there
//   release X Y          pointer up there
//   click X Y            press and release there
//   click-on PATH        click the centre of a named object
//   drag PATH X Y        press on its centre, move to (X, Y), release
//   wait-for PATH [N]    until the object is visible, at most N ticks (300)
//   screenshot FILE      write the frame as a PNG
//   quit                 stop the run
// PATH is a dotted path of instance names from the stage, or a bare name
// found among the visible objects that take the pointer.
struct ScriptStep {
  enum class Kind { Wait, Press, Move, Release, Click, ClickOn, Drag, WaitFor, Screenshot, Quit };
  Kind kind = Kind::Wait;
  int line = 0;
  double x = 0, y = 0;
  int ticks = 0;
  std::string path;  // also the screenshot's file
  std::string text;  // the line as written, for messages
};

class InputScript {
 public:
  static constexpr int kDefaultWaitForTicks = 300;

  // Empty, with "line N: why" in `error`, when a line cannot be read.
  static std::optional<InputScript> parse(const std::string& source, std::string* error);
  static std::optional<InputScript> load(const std::string& file, std::string* error);

  const std::vector<ScriptStep>& steps() const { return steps_; }

 private:
  std::vector<ScriptStep> steps_;
};

}  // namespace rt
