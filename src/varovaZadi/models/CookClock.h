#pragma once

#include "runtime/display/Clip.h"

namespace varovaZadi {

// Draws a cook clock: a face whose hand turns with the cook total, whose
// grey band shows the doneness reached and whose coloured disc shows, as a
// pie from 12 o'clock, through a wedge drawn into its mask. Patties, their
// timers and info displays, and order tickets all show this clock; the
// clip's children are `clockhand`, `gray`, `color` and `masker`.
struct CookClock {
  // Masks the coloured disc by the (hidden) wedge.
  static void hookUpMask(const rt::ClipPtr& clock);
  // Turns the hand through `handShare` of a full turn and shows a grey band.
  static void setHand(const rt::ClipPtr& clock, double handShare, int grayFrame);
  // Redraws the wedge over `pieShare` of the face, in 20 straight steps.
  static void drawPie(const rt::ClipPtr& clock, double pieShare);
  // The clock of a cook total: hand and pie at the same share.
  static void show(const rt::ClipPtr& clock, double share);
};

}  // namespace varovaZadi
