/*
 * Builds two timeline symbols: the perfect stamp and the reveal that shows it last.
 * buildScoreBubbles makes four badges and a total banner as nested symbols, then staggers them
 * with popIn so each score lands before the next one starts. The stamp is placed by its library
 * name, so that name has to be registered separately. Each badge and the banner carry a text child
 * called score_txt, with sample text in it. The reveal's own timeline stops only on frame 1; the
 * halt at its end comes from ScoreBubblesClip.
 */
#include <cmath>
#include <numbers>

#include "clips/serving/ScoreBubblesClip.h"
#include "clips/serving/ServingArt.h"

// The score bubbles: one round badge for each score with a little picture of
// what it judges, the points on a banner, and the perfect stamp.
namespace varovaZadi::art {
using namespace palette;
namespace {

constexpr double R = 33;

std::shared_ptr<const rt::VectorContent> clockIcon() {
  Pen pen;
  pen.circle(0, 0, 11, WHITE, LINE_FINE);
  pen.line(Path().move(0, -7).line(0, 0).line(5, 3), 2.5);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> grillIcon() {
  Pen pen;
  pen.path("M-8 4 Q-12 -6 -4 -14 Q-4 -6 0 -8 Q2 -14 6 -16 Q14 -6 8 4 Z", UI_YELLOW, 2);
  pen.ellipse(0, 5, 13, 5, PATTY_MEDIUM, 2);
  pen.line("M-7 4 L-3 6 M1 4 L5 6", 1.5, GRILL_MARK);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> burgerIcon() {
  Pen pen;
  pen.path("M-13 -2 Q-13 -14 0 -14 Q13 -14 13 -2 Z", BUN, 2);
  pen.rect(-14, -2, 28, 4, 2, LETTUCE, 1.5);
  pen.rect(-13, 2, 26, 5, 2.5, PATTY_MEDIUM, 1.5);
  pen.rect(-13, 7, 26, 5, 2.5, BUN_HEEL, 1.5);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> cupIcon() {
  Pen pen;
  pen.path("M-9 -10 L9 -10 L7 12 L-7 12 Z", WHITE, 2);
  pen.rect(-10, -13, 20, 4, 2, SHOP_RED, 1.5);
  pen.line("M3 -13 L6 -20", 2);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> bubble(const std::string& name, uint32_t colour,
                                      std::shared_ptr<const rt::VectorContent> icon) {
  ClipMaker clip("scoreBubble/" + name);
  Pen pen;
  pen.circle(3, 4, R, PANEL_SHADOW, 0).alpha(0.25);
  pen.circle(0, 0, R, colour, LINE);
  pen.circle(0, 0, R - 6, lighter(colour, 0.15), 0);
  pen.line(Path().arc(0, 0, R - 9, R - 9, 200, 255), 3.5, WHITE);
  clip.back(pen.done());
  // The icon sits 13 above the centre to leave the lower half to the score, whose box starts at y
  // -2.
  clip.draw("icon", std::move(icon), 0, -13);
  clip.text("score_txt", "100%", {17, WHITE, true, false, rt::TextAlignment::Center, 4, INK}, -R, -2, 2 * R, 26);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> totalBanner() {
  ClipMaker clip("scoreBubble/total");
  Pen pen;
  // The tails reach in to x -96 while the banner starts at -100, so the banner, drawn after them,
  // covers their inner ends.
  const Path tail = Path().move(-96, -6).line(-118, -6).line(-108, 6).line(-118, 18).line(-96, 18).close();
  pen.path(tail, SHOP_RED_DARK, LINE).path(tail.mirrored(), SHOP_RED_DARK, LINE);
  pen.rect(-100, -14, 200, 32, 10, SHOP_RED, LINE);
  pen.rect(-92, -10, 184, 6, 3, SHOP_RED_LIGHT, 0);
  clip.back(pen.done());
  clip.text("score_txt", "100 POINTS", {19, WHITE, true, false, rt::TextAlignment::Center, 4, INK}, -100, -12, 200, 28);
  return clip.done();
}

// Hides an instance until `frame`, then pops it out to its size.
void popIn(rt::TimelinePlacement& p, double x, double y, int frame, double overshoot = 1.2) {
  // The first key does not tween, which keeps the instance at alpha 0 instead of fading in early.
  // With `frame` 14 it appears at 14, overshoots at 19 and rests at full size from 22.
  keys(p, {key(1, x, y, 0.01, 0, false), key(frame, x, y, 0.2, 1), key(frame + 5, x, y, overshoot),
           key(frame + 8, x, y, 1, 1, false)});
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildPerfectStamp() {
  // 1 the stamp at rest; "fireworks" bursts sparks round it.
  constexpr int LAST = 26;
  ClipMaker clip("scorePerfectStamp", LAST);
  clip.label(2, "fireworks").stop(1).stop(LAST);
  Pen pen;
  // Red ink on white, with an inner rule, as a rubber stamp prints.
  pen.rect(-84, -26, 168, 52, 13, SHOP_RED, 0);
  pen.rect(-78, -20, 156, 40, 9, WHITE, 0).alpha(0.92);
  pen.rect(-74, -16, 148, 32, 7, SHOP_RED, 0);
  pen.rect(-71, -13, 142, 26, 5, WHITE, 0);
  clip.back(pen.done());
  clip.text("", "PERFECT!", {28, SHOP_RED, true}, -80, -18, 160, 36);
  const double xs[] = {-90, 0, 92, -50, 60};
  const double ys[] = {-30, -44, -24, 36, 40};
  for (int i = 0; i < 5; ++i) {
    Pen spark;
    for (int r = 0; r < 6; ++r) {
      // Six rays stand 60 degrees apart; adding `i` radians turns each burst differently.
      const double a = r * std::numbers::pi / 3 + i;
      spark.line(Path().move(std::cos(a) * 6, std::sin(a) * 6).line(std::cos(a) * 16, std::sin(a) * 16), 3,
                 i % 2 == 0 ? GOLD : UI_ORANGE);
    }
    // Bursts start on frames 2, 5, 8, 11 and 14 and last 12 frames, so the fifth ends exactly on
    // LAST, 26. Adding or lengthening one means raising LAST too. Each fades to alpha 0, leaving
    // the bare stamp.
    const int from = 2 + i * 3;
    auto& s = clip.draw("", spark.done(), xs[i], ys[i], from, from + 12);
    keys(s, {key(from, xs[i], ys[i], 0.3), key(from + 6, xs[i], ys[i], 1.2), key(from + 12, xs[i], ys[i], 1.5, 0)});
  }
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildScoreBubbles() {
  ClipMaker clip(ScoreBubblesClip::SYMBOL, ScoreBubblesClip::LAST_FRAME);
  clip.label(2, "reveal").stop(1);
  struct Spec {
    const char* name;
    uint32_t colour;
    std::shared_ptr<const rt::VectorContent> icon;
    double x;
    int at;
  };
  // Starts are 12 frames apart and a pop takes 8, so a badge rests for 4 frames before the next.
  // The name serves as both the child's name and part of its symbol's name.
  const Spec specs[] = {{"order_score", UI_BLUE, clockIcon(), 40, 2},
                        {"grill_score", UI_ORANGE, grillIcon(), 114, 14},
                        {"build_score", UI_GREEN, burgerIcon(), 188, 26},
                        {"drink_score", UI_PURPLE, cupIcon(), 262, 38}};
  for (const Spec& s : specs) popIn(clip.nest(s.name, bubble(s.name, s.colour, s.icon), s.x, 0), s.x, 0, s.at);
  popIn(clip.nest("total_score", totalBanner(), 114, 58), 114, 58, 44, 1.15);
  // The stamp stays invisible until frame 80, then shrinks from 2.4 to 0.9 and settles at 89, four
  // frames before FIREWORKS_FRAME. Keep that order if the timing changes.
  auto& stamp = clip.place("perfect", "scorePerfectStamp", 114, 116);
  keys(stamp, {key(1, 114, 116, 2.4, 0, false, -12), key(80, 114, 116, 2.4, 0, true, -12),
               key(86, 114, 116, 0.9, 1, true, -12), key(89, 114, 116, 1, 1, false, -12)});
  return clip.done();
}

}  // namespace varovaZadi::art
