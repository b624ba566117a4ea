/*
 * Draws the panel's parts with Pen and sets each on its own short timeline. The star and seal
 * clips hold one state a frame and change look by being sent to another frame. The award, ribbon
 * and fireworks rest on frame 1 and play once from frame 2; the first two hold their last frame,
 * while the fireworks go back to the first. buildStarsPanel places them all by symbol name, so
 * those names have to agree with the registered ones.
 */
#include <cmath>
#include <numbers>

#include "clips/serving/ServingArt.h"

// The customer's award panel: five stars toward the next seal, the seal
// held, the award of a new one, the critic's blue ribbon and fireworks.
namespace varovaZadi::art {
using namespace palette;

// Ten points 36 degrees apart alternate between r and r * inner, so `inner` is a fraction of r and
// not a length. The start angle of -90 degrees puts a tip straight up: point 0 is (cx, cy - r),
// and point 5, an inner one, is (cx, cy + r * inner).
Path starPath(double cx, double cy, double r, double inner) {
  Path p;
  for (int i = 0; i < 10; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double d = i % 2 == 0 ? r : r * inner;
    p.to(cx + std::cos(a) * d, cy + std::sin(a) * d);
  }
  return p.close();
}

// Adds a script to `frame` that sends the clip to frame 1 and stops it there. buildFireworks keeps
// drawing after this call and calls done() again, so it relies on done() handing back the same
// definition.
void rewindAndStop(ClipMaker& clip, int frame) {
  auto def = clip.done();
  def->scripts[frame].push_back({rt::FrameAction::Op::GotoAndStop, 1, {}});
}

namespace {

constexpr double STAR_R = 14;
constexpr uint32_t SEAL_COLOURS[] = {SEAL_BRONZE, SEAL_SILVER, SEAL_GOLD};

// A rosette: a scalloped disc with two ribbon tails, a star in its middle.
std::shared_ptr<const rt::VectorContent> rosette(uint32_t colour, double r, bool tails = true) {
  Pen pen;
  // The tails go down first so that the disc covers their upper ends; one is drawn and the other
  // is its mirror image.
  if (tails) {
    const Path tail = Path().move(-4, 4).line(-r * 0.7, r * 1.9).line(-r * 0.35, r * 1.55).line(-r * 0.1, r * 2.0).line(4, 6).close();
    pen.path(tail, darker(colour, 0.15), LINE_FINE).path(tail.mirrored(), darker(colour, 0.15), LINE_FINE);
  }
  Path scallops;
  const int bumps = 14;
  // Each curve starts where the last one ended, so only the first needs a move. The ends lie at
  // 0.86 r and the control point at 1.12 r, which puts a bump's crest near 0.98 r: about 21.5 for
  // r 22.
  for (int i = 0; i < bumps; ++i) {
    const double a0 = i * 2 * std::numbers::pi / bumps, a1 = (i + 0.5) * 2 * std::numbers::pi / bumps,
                 a2 = (i + 1) * 2 * std::numbers::pi / bumps;
    if (i == 0) scallops.move(std::cos(a0) * r * 0.86, std::sin(a0) * r * 0.86);
    scallops.quad(std::cos(a1) * r * 1.12, std::sin(a1) * r * 1.12, std::cos(a2) * r * 0.86, std::sin(a2) * r * 0.86);
  }
  pen.path(scallops.close(), colour, LINE_FINE);
  pen.circle(0, 0, r * 0.64, lighter(colour, 0.25), LINE_FINE);
  pen.path(starPath(0, 0, r * 0.46), darker(colour, 0.2), 0);
  pen.line(Path().move(-r * 0.45, -r * 0.25).quad(-r * 0.28, -r * 0.5, 0, -r * 0.52), 2.5, WHITE);
  return pen.done();
}

// Eight rays and sparks round a point: one burst of a firework.
std::shared_ptr<const rt::VectorContent> sparks(uint32_t colour) {
  Pen pen;
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    const double c = std::cos(a), s = std::sin(a);
    pen.line(Path().move(c * 10, s * 10).line(c * 26, s * 26), 4, colour);
    pen.circle(c * 33, s * 33, 3.5, i % 2 == 0 ? WHITE : colour, 0);
  }
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildAwardStar() {
  // 1 empty, 2 held, 3 just won, 4 lost.
  ClipMaker clip("giveOrderStar", 4);
  // A stop on each frame keeps the star in whichever state it is sent to.
  for (int f = 1; f <= 4; ++f) clip.stop(f);
  Pen empty;
  empty.path(starPath(0, 0, STAR_R), CREAM_DIM, LINE_FINE, CARD_SHADOW);
  clip.draw("", empty.done(), 0, 0, 1, 1);
  Pen held;
  held.path(starPath(0, 0, STAR_R), GOLD, LINE_FINE);
  held.path(starPath(-2, -3, STAR_R * 0.45), GOLD_PALE, 0);
  clip.draw("", held.done(), 0, 0, 2, 2);
  Pen won;
  won.circle(0, 0, STAR_R * 1.5, GOLD_PALE, 0).alpha(0.8);
  won.path(starPath(0, 0, STAR_R * 1.2), GOLD, LINE_FINE);
  won.path(starPath(-2, -3, STAR_R * 0.55), WHITE, 0).alpha(0.7);
  won.line(Path().move(STAR_R * 1.3, -STAR_R * 1.3).line(STAR_R * 1.7, -STAR_R * 1.7), 2.5, GOLD);
  won.line(Path().move(-STAR_R * 1.4, -STAR_R * 1.1).line(-STAR_R * 1.8, -STAR_R * 1.4), 2.5, GOLD);
  clip.draw("", won.done(), 0, 0, 3, 3);
  Pen lost;
  lost.path(starPath(0, 0, STAR_R), UI_GREY, LINE_FINE, darker(UI_GREY, 0.4));
  lost.line(Path().move(-2, -STAR_R).line(2, -4).line(-3, 2).line(1, STAR_R * 0.5), 2, darker(UI_GREY, 0.5));
  clip.draw("", lost.done(), 0, 0, 4, 4);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildSeal() {
  // One frame a seal: 1 bronze, 2 silver, 3 gold.
  ClipMaker clip("giveOrderSeal", 3);
  for (int f = 1; f <= 3; ++f) {
    clip.stop(f);
    // Frames count from 1 and the colours from 0, so the array's order is the frame order: frame 2
    // shows SEAL_COLOURS[1].
    clip.draw("", rosette(SEAL_COLOURS[f - 1], 22), 0, 0, f, f);
  }
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildAward() {
  // 1 idle; from 2 the new seal rises large from the middle of the counter,
  // shines, and settles onto the panel's seal.
  constexpr int LAST = 40;
  ClipMaker clip("giveOrderAward", LAST);
  clip.stop(1).stop(LAST);
  Pen glow;
  glow.circle(0, 0, 46, GOLD_PALE, 0).alpha(0.7);
  for (int i = 0; i < 12; ++i) {
    const double a = i * std::numbers::pi / 6;
    // The rays' bases at radius 40 lie inside the disc of radius 46, so no gap shows between them.
    glow.path(Path().move(std::cos(a - 0.12) * 40, std::sin(a - 0.12) * 40).line(std::cos(a) * 70, std::sin(a) * 70)
                  .line(std::cos(a + 0.12) * 40, std::sin(a + 0.12) * 40).close(),
              GOLD, 0).alpha(0.8);
  }
  auto& g = clip.draw("glow", glow.done(), -150, 120, 2, 30);
  // The glow is gone by frame 30, while the seal is still on its way from frame 26 to its place at
  // frame 36.
  keys(g, {key(2, -150, 120, 0.2, 0), key(10, -150, 120, 1.3, 1), key(22, -150, 120, 1.5, 1, true, 40),
           key(30, -150, 120, 0.4, 0)});
  // The seal spans the idle frame too, so the frame code gives it holds.
  auto& s = clip.place("seal", "giveOrderSeal", 0, 0, 1, LAST);
  // The origin is the seal's resting place, and (-150, 120) is the offset from it where the seal
  // swells. It lands a little small at 0.9 and grows to full size by LAST.
  keys(s, {key(1, 0, 0, 0.01, 0, false), key(2, -150, 120, 0.3, 1), key(10, -150, 120, 2.4, 1, true, -8),
           key(16, -150, 120, 2.2, 1, true, 6), key(26, -150, 120, 2.3, 1), key(36, 0, 0, 0.9, 1), key(40, 0, 0, 1, 1)});
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildRibbon() {
  // 1 idle; from 2 the critic's blue ribbon swings down and pins on.
  constexpr int LAST = 24;
  ClipMaker clip("giveOrderRibbon", LAST);
  clip.stop(1).stop(LAST);
  Pen pen;
  const Path tail = Path().move(-6, 10).line(-20, 58).line(-10, 50).line(-2, 60).line(4, 12).close();
  pen.path(tail, darker(RIBBON_BLUE, 0.2), LINE_FINE).path(tail.mirrored(), darker(RIBBON_BLUE, 0.2), LINE_FINE);
  pen.circle(0, 0, 24, RIBBON_BLUE, LINE_FINE);
  pen.circle(0, 0, 16, lighter(RIBBON_BLUE, 0.3), LINE_FINE);
  pen.path(starPath(0, 0, 10), WHITE, 0);
  auto& r = clip.draw("", pen.done(), 0, 0, 2, LAST);
  // Each swing turns the other way and is smaller than the last, -40, 14, -8, 3, then 0, so the
  // ribbon seems to lose speed before it hangs still.
  keys(r, {key(2, 0, -90, 0.6, 0, true, -40), key(8, 0, 4, 1.1, 1, true, 14), key(13, 0, -2, 1, 1, true, -8),
           key(18, 0, 0, 1, 1, true, 3), key(LAST, 0, 0, 1, 1, false, 0)});
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildFireworks() {
  // 1 idle; from 2 bursts of sparks round the panel, then back to rest.
  constexpr int LAST = 32;
  ClipMaker clip("giveOrderFireworks", LAST);
  clip.stop(1);
  rewindAndStop(clip, LAST);
  struct Burst {
    double x, y;
    int start;
    uint32_t colour;
  };
  // A burst lasts 14 frames from its start, so the last one, starting at 17, ends at 31, just
  // before the rewind on LAST. A later start needs a larger LAST.
  const Burst bursts[] = {{-60, -30, 2, GOLD}, {70, -50, 6, SHOP_RED_LIGHT}, {10, 40, 10, UI_BLUE},
                          {-90, 30, 14, UI_GREEN}, {100, 20, 17, GOLD}};
  for (const Burst& b : bursts) {
    auto& p = clip.draw("", sparks(b.colour), b.x, b.y, b.start, b.start + 14);
    // Over its last six frames a burst spreads, fades and drops by 6, as if falling.
    keys(p, {key(b.start, b.x, b.y, 0.2, 1), key(b.start + 8, b.x, b.y, 1.1, 1), key(b.start + 14, b.x, b.y + 6, 1.4, 0)});
  }
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildStarsPanel() {
  ClipMaker clip("giveOrderStarsMC");
  Pen card;
  card.rect(4, 6, 200, 78, 16, PANEL_SHADOW, 0).alpha(0.25);
  card.rect(0, 0, 200, 78, 16, CREAM, LINE);
  card.rect(24, 38, 154, 30, 15, CREAM_DIM, 0);
  clip.back(card.done());
  // The centres run from x 42 to 170 in steps of 32, and y 53 is the middle of the dim strip (38 +
  // 30 / 2).
  for (int i = 1; i <= 5; ++i) clip.place("star" + std::to_string(i), "giveOrderStar", 42 + 32 * (i - 1), 53);
  clip.place("currentseal", "giveOrderSeal", 6, 44);
  // The award shares the current seal's position, so its last key at (0, 0) lands exactly on that
  // seal; move the two together.
  clip.place("award", "giveOrderAward", 6, 44);
  clip.place("ribbon", "giveOrderRibbon", 212, 46);
  clip.place("fireworks", "giveOrderFireworks", 100, 40);
  return clip.done();
}

}  // namespace varovaZadi::art
