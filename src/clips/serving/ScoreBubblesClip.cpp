/*
 * Starts the perfect stamp's sparks partway through the reveal and halts the clip on its last
 * frame.
 */
#include "clips/serving/ScoreBubblesClip.h"

namespace varovaZadi {

void ScoreBubblesClip::constructed() {
  addFrameScript(FIREWORKS_FRAME, [this] {
    if (auto stamp = child<rt::Clip>("perfect")) stamp->gotoAndPlay("fireworks");
  });
  addFrameScript(LAST_FRAME, [this] { stop(); });
}

}  // namespace varovaZadi
