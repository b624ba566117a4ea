#include <cmath>
#include <numbers>

#include "clips/serving/ServingArt.h"

// The tip: coins on the counter, the tip jar filling over the day and the
// burst that shows the amount.
namespace varovaZadi::art {
using namespace palette;
namespace {

constexpr uint32_t COIN_EDGE = 0xe0a820;

// One coin lying flat, its centre at (x, y).
void coin(Pen& pen, double x, double y, double r = 11) {
  pen.ellipse(x, y + 2.5, r, r * 0.45, COIN_EDGE, LINE_FINE);
  pen.ellipse(x, y, r, r * 0.45, GOLD, LINE_FINE);
  pen.ellipse(x - r * 0.25, y - r * 0.1, r * 0.35, r * 0.12, GOLD_PALE, 0);
}

// A stack of coins standing on (x, y).
void stack(Pen& pen, double x, double y, int count) {
  for (int i = 0; i < count; ++i) coin(pen, x + (i % 2 == 0 ? 0 : 1.5), y - 5 * i);
}

// A folded note, for the biggest pile.
void note(Pen& pen, double x, double y) {
  pen.path(Path().move(x - 22, y).line(x + 18, y - 6).line(x + 26, y - 20).line(x - 14, y - 14).close(), GRASS, LINE_FINE);
  pen.ellipse(x + 2, y - 10, 6, 4, GRASS_DARK, 1.5);
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildCoinPile() {
  // 1 no coins, up to 6 the biggest pile; the counter's surface is y 0.
  ClipMaker clip("giveOrderTips", 6);
  for (int f = 1; f <= 6; ++f) clip.stop(f);
  for (int f = 2; f <= 6; ++f) {
    Pen pen;
    pen.ellipse(0, 4, 16 + 9 * f, 6 + f, GROUND_SHADOW, 0).alpha(0.12);
    if (f == 6) note(pen, -16, 0);
    if (f >= 5) stack(pen, -22, 0, f == 6 ? 5 : 3);
    if (f >= 4) stack(pen, 20, 0, f == 6 ? 4 : 3);
    if (f >= 3) {
      coin(pen, -6, 2);
      coin(pen, 10, 4);
    }
    stack(pen, 0, f >= 4 ? -2 : 0, f >= 6 ? 6 : f >= 4 ? 3 : 1);
    clip.draw("", pen.done(), 0, 0, f, f);
  }
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildJarCoins() {
  // 1 empty, up to 10 full: the heap of coins inside the jar, bottom at y 0.
  ClipMaker clip("giveOrderJarCoins", 10);
  for (int f = 1; f <= 10; ++f) clip.stop(f);
  for (int f = 2; f <= 10; ++f) {
    const double h = 8 + (f - 2) * 8.5;
    Pen pen;
    Path heap = Path().move(-27, 0).line(-27, -h + 6);
    for (int i = 0; i < 6; ++i) heap.quad(-27 + i * 9 + 4.5, -h - (i % 2 == 0 ? 6 : 2), -18 + i * 9, -h + 3);
    heap.line(27, 0).close();
    pen.path(heap, GOLD, LINE_FINE);
    for (int row = 0; row * 9 < h - 4; ++row) {
      for (int i = 0; i < 3; ++i) {
        const double x = -16 + i * 16 + (row % 2 == 0 ? 0 : 8), y = -4 - row * 9;
        if (x > 22) continue;
        pen.ellipse(x, y, 6, 2.6, COIN_EDGE, 1.5);
      }
    }
    clip.draw("", pen.done(), 0, 0, f, f);
  }
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildTipJar() {
  // The jar's body with its heap of coins and its label; the jar's bottom
  // is at (0, 0).
  ClipMaker body("giveOrderTipJarBody");
  Pen back;
  back.ellipse(0, 3, 42, 8, GROUND_SHADOW, 0).alpha(0.14);
  back.path("M-34 0 Q-38 -40 -32 -82 L32 -82 Q38 -40 34 0 Z", GLASS, 0).alpha(0.3);
  body.back(back.done());
  body.place("coins", "giveOrderJarCoins", 0, -4);
  Pen front;
  front.path("M-34 0 Q-38 -40 -32 -82 L32 -82 Q38 -40 34 0 Z", WHITE, LINE).alpha(0.18);
  front.line("M-34 0 Q-38 -40 -32 -82 L32 -82 Q38 -40 34 0 Z", LINE);
  front.rect(-36, -92, 72, 14, 6, WOOD_LIGHT, LINE);
  front.line("M-24 -70 Q-28 -40 -24 -12", 4, WHITE);
  front.rect(-22, -56, 44, 22, 6, PAPER_YELLOW, LINE_FINE);
  body.draw("", front.done());
  body.text("", "TIPS", {13, CAPTION_BROWN, true}, -22, -54, 44, 18);

  // 1 idle; from 2 a jiggle as the coins go in.
  constexpr int LAST = 18;
  ClipMaker clip("giveOrderTipJar", LAST);
  clip.stop(1).stop(LAST);
  auto& j = clip.nest("clip", body.done(), 0, 0);
  keys(j, {key(1, 0, 0, 1, 1, false), key(2, 0, 0, 1, 1, true, 0), key(4, 0, 0, 1, 1, true, -7),
           key(7, 0, 0, 1, 1, true, 6), key(10, 0, 0, 1, 1, true, -4), key(13, 0, 0, 1, 1, true, 2),
           key(LAST, 0, 0, 1, 1, false, 0)});
  j.keys[2].scaleY = 0.92;
  j.keys[2].scaleX = 1.06;
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildStarburst() {
  // The burst and its amount, `money`.
  ClipMaker burst("giveOrderBurst");
  Pen pen;
  Path spikes;
  for (int i = 0; i < 28; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 14;
    const double r = i % 2 == 0 ? 70 : 50;
    spikes.to(std::cos(a) * r * 1.25, std::sin(a) * r * 0.78);
  }
  pen.path(spikes.close(), UI_ORANGE, LINE_BOLD);
  pen.ellipse(0, 0, 68, 40, GOLD, 0);
  pen.ellipse(-14, -16, 34, 9, GOLD_PALE, 0).alpha(0.8);
  burst.back(pen.done());
  burst.text("money", "$0.00", {34, WHITE, true, false, rt::TextAlignment::Center, 6, INK}, -90, -24, 180, 48);

  // 1 idle; from 2 the burst pops out over the jar and stays.
  constexpr int LAST = 20;
  ClipMaker clip("giveOrderStarburst", LAST);
  clip.stop(1).stop(LAST);
  auto& b = clip.nest("burst", burst.done(), 0, 0);
  keys(b, {key(1, 0, 0, 0.01, 0, false), key(2, 0, 20, 0.2, 1), key(7, 0, -4, 1.2, 1, true, -4),
           key(11, 0, 0, 0.95, 1, true, 2), key(14, 0, 0, 1, 1, false, 0)});
  return clip.done();
}

}  // namespace varovaZadi::art
