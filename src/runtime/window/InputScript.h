#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/StageCondition.h"

namespace rt {

// A plain-text list of input steps, one a line; '#' starts a comment.
//   wait N                        N ticks
//   press X Y                     pointer down at design point (X, Y)
//   move X Y                      pointer moves there
//   release X Y                   pointer up there
//   click X Y                     press and release there
//   click-on PATH                 click the centre of a named object
//   drag PATH X Y                 press on its centre, move to (X, Y), release
//   drag PATH onto PATH2 [DX DY]  the same, dropped on PATH2's centre (moved
//                                 by DX DY design points when given)
//   wait-for PATH [COND] [N]      until the condition holds (visible when not
//                                 given), at most N ticks (300)
//   expect PATH COND              the condition holds now, or the script fails
//   expect-store STORE KEY VALUE  the store's file keeps VALUE for KEY
//   type TEXT                     text for the focused input field
//   key NAME                      a key pressed and let go (Enter, Tab,
//                                 Backspace, Escape, Space, Delete, Left,
//                                 Right, Up, Down, Shift, Control, A-Z, 0-9)
//   dump [FILE]                   the shown display tree as JSON
//   screenshot FILE               write the frame as a PNG
//   quit                          stop the run
// PATH is a path of names (see StagePath); COND is one of StageCondition's
// (visible, hidden, @LABEL, ="TEXT", frame=N, ...). Words are separated by blanks; double quotes
// keep blanks and '#' in a word, with \" and \\ inside them.
struct ScriptStep {
  enum class Kind {
    Wait, Press, Move, Release, Click, ClickOn, Drag, WaitFor, Expect, ExpectStore, Type, Key, Dump, Screenshot, Quit
  };
  Kind kind = Kind::Wait;
  int line = 0;
  double x = 0, y = 0;
  int ticks = 0;
  std::string path;  // also the file of dump and screenshot
  std::string target;  // drag onto: where it drops; x, y are then an offset
  StageCondition condition;
  std::string store, key, value;  // expect-store; value is also the typed text
  int keyCode = 0;
  std::string text;  // the line as written, for messages
};

class InputScript {
 public:
  static constexpr int kDefaultWaitForTicks = 300;
  // Scripts are a few hundred short lines. Far more is no script (a device,
  // an endless stream) and is refused before it fills the memory.
  static constexpr std::size_t kMaxBytes = 4u * 1024 * 1024;
  static constexpr std::size_t kMaxLineBytes = 4096;

  // Empty, with "line N: why" in `error`, when a line cannot be read.
  static std::optional<InputScript> parse(const std::string& source, std::string* error);
  // Also empty for a folder, a file that cannot be read, or one larger than
  // kMaxBytes (then no more than that is read).
  static std::optional<InputScript> load(const std::string& file, std::string* error);
  // The next line of `in`, without its newline; false at the end. A line
  // longer than kMaxLineBytes comes back cut after kMaxLineBytes + 1
  // characters (parseLine refuses it), the rest of it left unread.
  static bool readLine(std::istream& in, std::string* line);

  // One line of a script, numbered `lineNo`: false, with "line N: why" in
  // `error`, when it cannot be read (a line longer than kMaxLineBytes among
  // them); `step` stays empty for a blank line or a comment.
  static bool parseLine(const std::string& line, int lineNo, std::optional<ScriptStep>* step, std::string* error);
  // Adds a step read on its own (as a live run reads them).
  void add(ScriptStep step) { steps_.push_back(std::move(step)); }

  // The key code of a key's name (any letter case), 0 for none.
  static int keyCodeNamed(const std::string& name);

  const std::vector<ScriptStep>& steps() const { return steps_; }

 private:
  std::vector<ScriptStep> steps_;
};

}  // namespace rt
