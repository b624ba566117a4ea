#pragma once

#include "runtime/display/Clip.h"

namespace varovaZadi {

// The score bubbles of the give-order station (`scoreBubblesMC`): the
// waiting, grilling, building, drink and total scores, each a child with a
// `score_txt`, and the perfect stamp `perfect`. Parked on frame 1, it is
// played from "reveal"; the stamp's fireworks start on its frame 93 and the
// clip stops on frame 108.
class ScoreBubblesClip : public rt::Clip {
 public:
  static constexpr const char* SYMBOL = "scoreBubblesMC";
  static constexpr int FIREWORKS_FRAME = 93;
  static constexpr int LAST_FRAME = 108;

 protected:
  void constructed() override;
};

}  // namespace varovaZadi
