#pragma once

#include <optional>
#include <string>

namespace rt {

class Stage;

// What a script or a test expects of the object a path names:
//   visible      the path names one shown object
//   hidden       it names no shown object
//   @LABEL       the one object is a clip whose current label is LABEL
//   =TEXT        the one object is a text field showing exactly TEXT
//   stopped      the one object is a clip that is not playing (a panel that
//                has finished sliding in), `playing` the opposite
//   at-rest      the one object neither plays (when a clip) nor moves (see
//                DisplayObject::moving): a bottle flown home, a tray slid in
//   enabled      the one object takes presses now (see StageReach), and
//   disabled     the opposite: a disabled button, one under a cover
//   frame=N      the one object is a clip at frame N (counted from 1), for
//   frame>=N     frames that carry state without a label (a side's colour,
//   frame<=N     a clock's band); or at N or later, or at N or earlier
struct StageCondition {
  enum class Kind {
    Visible, Hidden, Label, Text, Stopped, Playing, AtRest, Enabled, Disabled, Frame, FrameAtLeast, FrameAtMost
  };
  Kind kind = Kind::Visible;
  std::string value;
  int frame = 0;  // the N of the frame tests

  // Empty, with the reason in `error`, for a word that is none of the above.
  static std::optional<StageCondition> parse(const std::string& word, std::string* error);
  // As a script writes it ("visible", "@show", "=\"Empty Slot\"", "stopped").
  std::string text() const;
};

// Whether a condition holds for a path now. `settled` marks an answer that no
// wait can change (a malformed or ambiguous path, a label asked of an object
// that is no clip): the step should fail at once.
struct ConditionCheck {
  bool holds = false;
  bool settled = false;
  std::string detail;  // what was found instead, when it does not hold
};

ConditionCheck checkCondition(Stage& stage, const std::string& path, const StageCondition& condition);

}  // namespace rt
