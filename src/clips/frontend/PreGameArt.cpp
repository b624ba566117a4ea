/*
 * Builds the timelines of the loading clip and the logo clips on a 640 by 480 stage. Each is drawn
 * from the background up, with keyframes that move and fade its parts. The loading clip stops on
 * its hold frame, and the exit from "animout" has to be started from outside; a logo has no stop
 * before its last frame.
 */
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/frontend/FrontEndSymbols.h"

// The loading screen and the three logos shown before the title, in stage points.
namespace varovaZadi::art {
using namespace palette;

std::shared_ptr<rt::SymbolDef> buildLoading() {
  // 1-27 the track drops in; 28 holds while loading; 29 "animout" to 44.
  constexpr int HOLD = 28, OUT = 29, LAST = 44;
  ClipMaker c("loadingMC", LAST);
  c.label(OUT, "animout").stop(HOLD).stop(LAST);
  Pen back;
  back.shade(0, 0, 640, 480, 0, PAGE_ORANGE, SUNSET_TOP, 0);
  c.back(back.done());
  Pen track;
  track.rect(20, -14, 560, 28, 14, CREAM, 5);
  auto& t = c.draw("", track.done(), 0, 300, 1, LAST);
  // The track starts at y 520, below the stage's edge at 480, rises to 296 and settles at 300 by
  // frame 27. The key on OUT repeats the resting place so that the exit starts there and not
  // earlier.
  keys(t, {key(1, 0, 520, 1, 1, true), key(20, 0, 296, 1, 1, true), key(27, 0, 300, 1, 1, false),
           key(OUT, 0, 300, 1, 1, true), key(LAST, 0, 540, 1, 1, false)});
  TextStyle title{44, WHITE, true, false, rt::TextAlignment::Center, 7, INK};
  auto& words = c.text("", "LOADING...", title, 120, 190, 400, 60, 1, LAST);
  keys(words, {key(1, 120, 190, 1, 0, true), key(20, 120, 190, 1, 1, false), key(OUT, 120, 190, 1, 1, true),
               key(LAST, 120, 190, 1, 0, false)});
  // The bar's end: a little burger that runs along the track.
  ClipMaker bar("loadingBar");
  Pen pen;
  pen.path("M-22 -2 Q-22 -26 0 -26 Q22 -26 22 -2 Z", BUN, 4).rect(-24, -2, 48, 8, 4, LETTUCE, 3);
  pen.rect(-22, 6, 44, 10, 5, PATTY_WELL_DONE, 3).rect(-22, 16, 44, 8, 4, BUN, 3);
  bar.back(pen.done());
  TextStyle percent{18, WHITE, true, false, rt::TextAlignment::Center, 4, INK};
  bar.text("percent_txt", "0%", percent, -40, -58, 80, 28);
  // Absent until the track is at rest, then placed at its left end: x 26 against the track's edge
  // at 20.
  c.nest("loader_bar", bar.done(), 26, 296, HOLD, LAST);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildLogo(const std::string& name) {
  const bool maker = name == "quarrowLogoMC";
  const int last = maker ? 60 : 90;
  ClipMaker c(name, last);
  c.stop(last);
  if (maker) c.label(48, "stopframe");
  Pen back;
  back.rect(0, 0, 640, 480, 0, maker ? WHITE : CREAM, 0);
  c.back(back.done());
  Pen mark;
  if (maker) {
    mark.circle(0, 0, 80, UI_BLUE, 7).circle(0, 0, 46, WHITE, 6);
    mark.line("M26 26 L66 66", 16);
    // Drawn over the 16-point line, the 8-point gold leaves a 4-point border on each side.
    mark.line("M26 26 L66 66", 8, GOLD);
  } else {
    mark.circle(0, 0, 84, GOLD, 7).path("M-44 6 Q-44 -50 0 -50 Q44 -50 44 6 Z", BUN, 5);
    mark.rect(-48, 6, 96, 14, 7, LETTUCE, 4).rect(-46, 20, 92, 18, 9, PATTY_WELL_DONE, 4);
  }
  auto& m = c.draw("", mark.done(), 320, 200);
  keys(m, {key(1, 320, 200, 0.2, 0, true), key(14, 320, 200, 1.1, 1, true), key(20, 320, 200, 1, 1, false)});
  TextStyle style{maker ? 40.0 : 34.0, maker ? UI_BLUE : SHOP_RED, true, false, rt::TextAlignment::Center, 6, INK};
  // A name that is neither the maker's nor the sponsor's gets the license wording.
  const std::string words = maker ? "QUARROW GAMES" : (name == "sponsorLogoMC" ? "PRESENTED BY OUR SPONSOR" : "LICENSED FUN");
  auto& t = c.text("", words, style, 20, 310, 600, 60, 10);
  keys(t, {key(10, 20, 330, 1, 0, true), key(22, 20, 310, 1, 1, false)});
  // Zero alpha keeps the hit area unseen while it covers the whole stage, so it takes a press
  // anywhere.
  Pen hit;
  hit.rect(0, 0, 640, 480, 0, WHITE, 0).alpha(0);
  c.button("btn", hit.done(), 0, 0);
  return c.done();
}

}  // namespace varovaZadi::art
