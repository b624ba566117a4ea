/*
 * Builds three-frame press buttons and paints small vector icons with a caller's Pen, keeping
 * nothing between calls. pressButton hands a fresh Pen to its callback for each state and turns
 * the result into that state's frame. The icon functions only add shapes to the Pen they are
 * given, so the caller decides when to finish it and can paint an icon alone or over a button
 * face. Later shapes cover earlier ones, so the order of the calls is part of each picture.
 * Negative y is up.
 */
#include <cmath>

#include "clips/art/ArtKit.h"
#include "clips/hud/HudSymbols.h"

// The small pictures on the display's buttons and alerts, each drawn around
// its own centre.
namespace varovaZadi::art {

using namespace palette;

namespace {
constexpr double kHalfPi = 1.57079632679489661923;
}  // namespace

std::shared_ptr<rt::SymbolDef> pressButton(const std::string& name, const std::function<void(Pen&, int)>& face,
                                           const std::function<void(ClipMaker&, int)>& extras) {
  ClipMaker clip(name, 3);
  // Every frame stops, so a button holds the look it was sent to instead of playing on into the
  // next state.
  clip.startStopped().label(1, "_up").label(2, "_over").label(3, "_down").stop(1).stop(2).stop(3);
  for (int state = 0; state < 3; ++state) {
    Pen pen;
    face(pen, state);
    // States count from 0 but frames from 1, and the same first and last frame limits the face to
    // one state: state 2 shows on frame 3 alone.
    clip.draw("face", pen.done(), 0, 0, state + 1, state + 1);
    // An empty `extras` must be skipped, since calling an empty std::function throws. Running it
    // after the face puts labels and icons on top.
    if (extras) extras(clip, state);
  }
  return clip.done();
}

void shopIcon(Pen& pen) {
  // The shop front under its striped awning.
  pen.rect(-13, -5, 26, 19, 2, CREAM, LINE_FINE);
  pen.rect(-4, 2, 9, 12, 1.5, WOOD, LINE_FINE);
  pen.circle(3, 8.5, 1.2, GOLD, 0);
  pen.rect(-11, 0, 5, 5, 1, GLASS, 1.5);
  pen.rect(7, 0, 5, 5, 1, GLASS, 1.5);
  Path awning;
  awning.move(-12, -15).line(12, -15).line(16, -5);
  // Four scallops, each 8 wide, run right to left: the first goes from 16 to 8 and the last ends
  // at -16, ready for the closing edge.
  for (int i = 0; i < 4; ++i) {
    const double right = 16 - 8 * i;
    awning.quad(right - 4, 0, right - 8, -5);
  }
  awning.close();
  pen.path(awning, SHOP_RED, LINE_FINE);
  for (int i = 0; i < 2; ++i) {
    const double x = -6 + 12 * i;
    pen.path(Path().move(x - 2, -15).line(x + 2, -15).line(x + 3, -5).quad(x, -2, x - 3, -5).close(), WHITE, 0);
  }
  // The white stripes have covered parts of the awning's outline, so it is stroked again.
  pen.line(awning, LINE_FINE);
}

void grillIcon(Pen& pen) {
  // Flames lick up behind a patty on the bars.
  const double xs[] = {-9, 0, 9};
  const double hs[] = {14, 19, 13};
  for (int i = 0; i < 3; ++i) {
    const double x = xs[i], h = hs[i];
    pen.path(Path().move(x, -h).quad(x + 7, -h / 2, x + 5, 2).line(x - 5, 2).quad(x - 7, -h / 2, x, -h).close(),
             UI_ORANGE, LINE_FINE);
    pen.path(Path().move(x, -h / 2).quad(x + 3, -h / 4, x + 2.5, 2).line(x - 2.5, 2).quad(x - 3, -h / 4, x, -h / 2).close(),
             GOLD, 0);
  }
  pen.ellipse(0, 0, 13, 5.5, PATTY_MEDIUM, LINE_FINE);
  pen.line(Path().move(-6, -2).line(-3, 2).move(0, -2.5).line(3, 2).move(6, -2).line(8, 1), 1.5, GRILL_MARK);
  pen.rect(-16, 5, 32, 5, 2.5, GRILL, LINE_FINE);
  pen.line(Path().move(-11, 10).line(-13, 15).move(11, 10).line(13, 15), LINE_FINE);
}

void burgerIcon(Pen& pen) {
  pen.rect(-14, 7, 28, 7, 3.5, BUN_HEEL, LINE_FINE);
  pen.rect(-15, 1, 30, 6, 3, PATTY_MEDIUM, LINE_FINE);
  pen.path(Path().move(-13, 1).line(13, 1).line(8, 5).line(4, 1).line(-2, 6).line(-6, 1).close(), CHEESE, 1.5);
  Path leaf;
  leaf.move(-16, 1);
  // Each wave starts where the last ended: -16 to -8, then on to 16, and closing gives the leaf
  // its flat underside at y 1.
  for (int i = 0; i < 4; ++i) leaf.quad(-12 + 8 * i, -4, -8 + 8 * i, 1);
  leaf.close();
  pen.path(leaf, LETTUCE, 1.5);
  pen.path(Path().move(0, -16).quad(15, -16, 15, -2).line(0, -2).mirrorClose(), BUN, LINE_FINE);
  pen.ellipse(-6, -10, 1.6, 1, SESAME, 0).ellipse(1, -13, 1.6, 1, SESAME, 0).ellipse(7, -9, 1.6, 1, SESAME, 0);
}

void cupIcon(Pen& pen) {
  pen.line(Path().move(3, -12).line(7, -19), 3, INK).line(Path().move(3, -12).line(7, -19), 1.5, UI_RED);
  pen.path(Path().move(0, -10).line(9, -10).line(7, 14).line(0, 14).mirrorClose(), WHITE, LINE_FINE);
  // The band's corners follow the cup's taper: the side is about 8.25 out at y -1 and 7.75 at y 5.
  pen.path(Path().move(-8.2, -1).line(8.2, -1).line(7.8, 5).line(-7.8, 5).close(), UI_RED, 0);
  pen.rect(-11, -13, 22, 4, 2, UI_RED, LINE_FINE);
}

void padlockIcon(Pen& pen, double x, double y) {
  pen.line(Path().move(x - 6, y).line(x - 6, y - 6).arc(x, y - 6, 6, 6, 180, 360).line(x + 6, y), 3.5);
  pen.rect(x - 9, y - 1, 18, 14, 3, GOLD, LINE_FINE);
  pen.circle(x, y + 5, 2, INK, 0);
}

void speakerIcon(Pen& pen, bool on, double s, double cx, double cy) {
  // Scaling comes before moving, so `cx` and `cy` are not scaled themselves. Line widths stay the
  // same at any `s`.
  auto at = [&](const Path& p) { return p.scaled(s, s).translated(cx, cy); };
  pen.path(at(Path().move(-9, -4).line(-4, -4).line(2, -9).line(2, 9).line(-4, 4).line(-9, 4).close()), WHITE, LINE_FINE);
  if (on) {
    pen.line(at(Path().arc(2, 0, 6, 6, -45, 45)), 2.2, WHITE);
    pen.line(at(Path().arc(2, 0, 10, 10, -50, 50)), 2.2, WHITE);
  } else {
    const Path cross = at(Path().move(5, -5).line(12, 5).move(12, -5).line(5, 5));
    pen.line(cross, 3.4, INK).line(cross, 1.8, UI_RED);
  }
}

void cameraIcon(Pen& pen, double s, double cx, double cy) {
  pen.rect(cx - 11 * s, cy - 6 * s, 22 * s, 15 * s, 3 * s, GRILL, LINE_FINE);
  pen.rect(cx - 5 * s, cy - 9 * s, 10 * s, 4 * s, 1.5 * s, GRILL, 1.5);
  pen.circle(cx, cy + 1.5 * s, 5 * s, GLASS, LINE_FINE);
  pen.circle(cx + 6 * s, cy - 3 * s, 1.3 * s, GOLD, 0);
}

void bellIcon(Pen& pen, double s) {
  Path bell;
  bell.move(0, -12).quad(8, -12, 8, -3).quad(8, 4, 12, 7).line(0, 7).mirrorClose();
  // The knob and clapper go down first, so that the bell's body overlaps their inner edges.
  pen.circle(0, -13 * s, 2.5 * s, GOLD, LINE_FINE);
  pen.circle(0, 9 * s, 3 * s, GOLD_PALE, LINE_FINE);
  pen.path(bell.scaled(s, s), GOLD, LINE_FINE);
  pen.path(Path().move(-4, -8).quad(-6, -2, -5, 3).scaled(s, s), GOLD_PALE, 0);
  pen.line(Path().move(-4, -8).quad(-6, -2, -5, 3).scaled(s, s), 1.8, WHITE);
}

void kitchenTimerIcon(Pen& pen, uint32_t color) {
  // A wind-up kitchen timer ringing: its bell knob on top, its dial in front.
  pen.rect(-3, -15, 6, 5, 1.5, color, 1.8);
  pen.circle(0, 0, 11.5, color, LINE_FINE);
  pen.circle(0, 0.5, 7.5, WHITE, 1.8);
  Path ticks;
  for (int i = 0; i < 4; ++i) {
    const double a = i * kHalfPi;
    ticks.move(5 * std::cos(a), 0.5 + 5 * std::sin(a)).line(6.8 * std::cos(a), 0.5 + 6.8 * std::sin(a));
  }
  pen.line(ticks, 1.2);
  pen.line(Path().move(0, 0.5).line(3.5, -3), 1.8);
  // Uses the body's own radius, so the highlight lies over the outline at the upper left and has
  // to come after it.
  pen.line(Path().arc(0, 0, 11.5, 11.5, 200, 240), 2.2, lighter(color, 0.5));
}

}  // namespace varovaZadi::art
