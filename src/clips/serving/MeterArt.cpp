#include <cmath>
#include <numbers>

#include "clips/serving/ServingArt.h"

// The day's quality meter on the counter's front, its three prize marks and
// the prize tickets that drop beside it.
namespace varovaZadi::art {
using namespace palette;
namespace {

constexpr double BAR_H = 18;

// The prize ticket's outline: a strip with round notches at both ends.
Path ticketOutline(double w, double h) {
  const double x0 = -w / 2, x1 = w / 2, y0 = -h, y1 = 0, n = h * 0.22;
  return Path()
      .move(x0, y0)
      .line(x1, y0)
      .line(x1, y0 + h / 2 - n)
      .arcTo(n, n, 0, false, false, x1, y0 + h / 2 + n)
      .line(x1, y1)
      .line(x0, y1)
      .line(x0, y0 + h / 2 + n)
      .arcTo(n, n, 0, false, false, x0, y0 + h / 2 - n)
      .close();
}

void ticket(Pen& pen, double w, double h, uint32_t colour, double stroke) {
  pen.path(ticketOutline(w, h), colour, stroke);
  pen.line(Path().move(-w / 2 + h * 0.55, -h + 4).line(-w / 2 + h * 0.55, -4), 1.5, darker(colour, 0.3));
  pen.line(Path().move(w / 2 - h * 0.55, -h + 4).line(w / 2 - h * 0.55, -4), 1.5, darker(colour, 0.3));
  pen.path(starPath(0, -h / 2, h * 0.3), GOLD_PALE, 1.5);
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildPrizeTicket() {
  // Drawn standing on its bottom edge, centred on x 0.
  ClipMaker clip("game_ticket_counter");
  Pen pen;
  pen.rect(-22, -24, 48, 26, 3, GROUND_SHADOW, 0).alpha(0.15);
  ticket(pen, 48, 26, PRIZE_TICKET, LINE_FINE);
  clip.back(pen.done());
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildMeterBall() {
  // 1 idle, a pale ticket mark; "earn" pops it and lights it up.
  constexpr int LAST = 14;
  ClipMaker clip("giveOrderMeterBall", LAST);
  clip.label(2, "earn").stop(1).stop(LAST);
  Pen idle;
  idle.circle(0, 0, 14, CREAM_DIM, LINE_FINE);
  idle.path(starPath(0, 0, 7), UI_GREY, 0);
  clip.draw("", idle.done(), 0, 0, 1, 1);
  Pen lit;
  lit.circle(0, 0, 19, GOLD_PALE, 0).alpha(0.8);
  lit.circle(0, 0, 14, PRIZE_TICKET, LINE_FINE);
  lit.path(starPath(0, 0, 8), GOLD, 1.5);
  auto& l = clip.draw("", lit.done(), 0, 0, 2, LAST);
  keys(l, {key(2, 0, 0, 0.4), key(6, 0, -6, 1.5, 1, true, 20), key(10, 0, 0, 0.9, 1, true, -6), key(LAST, 0, 0, 1, 1, false)});
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildTicketMeter() {
  // The bar runs from x 0 to its full length on y 0; code scales `bar`
  // from 0 to 1, and `masker` keeps it inside the rounded track.
  const double L = serving::METER_LENGTH;
  ClipMaker clip("giveOrderTicketMeter");
  Pen track;
  track.rect(-46, -BAR_H / 2 - 8, L + 60, BAR_H + 16, (BAR_H + 16) / 2, WOOD_DARK, LINE);
  track.rect(-4, -BAR_H / 2, L + 8, BAR_H, BAR_H / 2, NIGHT, 0).alpha(0.55);
  Pen icon;
  ticket(icon, 34, 20, PRIZE_TICKET, LINE_FINE);
  clip.back(track.done());
  clip.draw("icon", icon.done(), -26, 10);
  Pen fill;
  fill.shade(0, -BAR_H / 2, L, BAR_H, 0, lighter(UI_GREEN, 0.25), darker(UI_GREEN, 0.15), 0);
  fill.rect(0, -BAR_H / 2 + 3, L, 4, 2, WHITE, 0).alpha(0.45);
  clip.draw("bar", fill.done(), 0, 0);
  Pen mask;
  mask.rect(-4, -BAR_H / 2, L + 8, BAR_H, BAR_H / 2, WHITE, 0);
  clip.draw("masker", mask.done(), 0, 0);
  for (int i = 1; i <= 3; ++i) clip.place("ball" + std::to_string(i), "giveOrderMeterBall", L * 0.3 * i, 0);
  return clip.done();
}

}  // namespace varovaZadi::art
