#include <cmath>

#include "clips/art/ArtKit.h"
#include "clips/menu/MenuArtParts.h"
#include "clips/menu/MenuSymbols.h"

// The INFO page: the day on a hanging sign, the tips card on the left, the
// points and rank card on the right and the worker in the middle between
// the hat arrows, all over the lobby's picture.
namespace varovaZadi::art::menu {

using namespace palette;

namespace {

constexpr double PI = 3.14159265358979;

std::shared_ptr<rt::SymbolDef> daySign() {
  ClipMaker inside("menuDayInside");
  Pen pen;
  pen.line("M-70 -30 L-60 -8 M70 -30 L60 -8", LINE);
  pen.rect(-90, -10, 180, 40, 14, WOOD, LINE_BOLD);
  pen.rect(-82, -4, 164, 28, 10, WOOD_LIGHT, LINE_FINE);
  pen.circle(-78, 10, 3, WOOD_DARK, 0).circle(78, 10, 3, WOOD_DARK, 0);
  inside.back(pen.done());
  inside.text("day_txt", "Day 1", headerText(22), -80, -5, 160, 30);
  ClipMaker c("menuDaySign");
  c.nest("inside", inside.done(), 0, 0);
  return c.done();
}

void row(ClipMaker& c, const std::string& caption, const std::string& field, double y, uint32_t colour) {
  c.text("", caption, captionText(13), 14, y, 170, 18);
  c.text(field, "", valueText(20, colour), 14, y + 15, 170, 26);
}

std::shared_ptr<rt::SymbolDef> tipsCard() {
  ClipMaker c("menuTipsCard");
  Pen pen;
  card(pen, 0, 0, 190, 262, UI_GREEN);
  // A coin and a banknote for the header.
  pen.circle(26, 15, 10, MEDAL_GOLD, LINE_FINE).circle(26, 15, 5, GOLD_PALE, 1.5);
  pen.rect(148, 7, 28, 16, 3, LETTUCE, LINE_FINE).circle(162, 15, 4, LETTUCE_DARK, 0);
  pen.line("M14 196 L176 196", LINE_FINE, CARD_SHADOW);
  c.back(pen.done());
  c.text("", "TIPS", headerText(18), 0, 3, 190, 26);
  row(c, "Today", "today_txt", 38, SHOP_RED_DARK);
  row(c, "All tips", "total_txt", 86, SHOP_RED_DARK);
  row(c, "Weekly wage", "wage_txt", 134, darker(UI_GREEN, 0.3));
  c.text("payday_txt", "", TextStyle{15, SHOP_RED, true, true, rt::TextAlignment::Center, 0, INK, true}, 8, 204, 174,
         48);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> sparks() {
  ClipMaker c("menuRankFireworks", 20);
  c.startStopped().stop(20);
  Pen pen;
  for (int i = 0; i < 10; ++i) {
    const double a = PI * i / 5;
    const uint32_t tint = i % 2 == 0 ? GOLD : UI_BLUE;
    pen.circle(40 * std::cos(a), 40 * std::sin(a), 5, tint, LINE_FINE);
  }
  auto& s = c.draw("", pen.done(), 0, 0, 2, 20);
  keys(s, {key(2, 0, 0, 0.3, 1), key(20, 0, 0, 1.4, 0, false)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> nextRank() {
  ClipMaker c("menuNextRank");
  Pen pen;
  pen.rect(0, 0, 170, 46, 12, WOOD_LIGHT, LINE_FINE);
  c.back(pen.done());
  c.text("", "Next rank in", captionText(12, rt::TextAlignment::Center), 0, 3, 170, 16);
  c.text("nextrank_txt", "0", valueText(18, INK, rt::TextAlignment::Center), 0, 17, 170, 26);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> pointsCard() {
  // The rank's digits are put in at (105 - their width / 2, 158).
  ClipMaker c("menuPointsCard");
  Pen pen;
  card(pen, 0, 0, 210, 300, UI_BLUE);
  pen.rect(45, 146, 120, 62, 16, CREAM_LIGHT, LINE_FINE);
  // Two ribbons hang from the rank's plate.
  pen.path("M70 206 L64 226 L74 222 L80 230 L86 206 Z", SHOP_RED, LINE_FINE);
  pen.path("M124 206 L130 230 L136 222 L146 226 L140 206 Z", SHOP_RED, LINE_FINE);
  c.back(pen.done());
  c.text("", "POINTS", headerText(18), 0, 3, 210, 26);
  c.text("", "Today", captionText(13), 14, 36, 90, 18);
  c.text("today_txt", "0", valueText(19), 14, 51, 95, 26);
  c.text("", "Total", captionText(13), 108, 36, 90, 18);
  c.text("total_txt", "0", valueText(19), 108, 51, 95, 26);
  c.text("", "YOUR RANK", captionText(13, rt::TextAlignment::Center), 0, 126, 210, 18);
  c.nest("fireworks", sparks(), 105, 178);
  c.text("rank_title", "", TextStyle{15, SHOP_RED_DARK, true, true, rt::TextAlignment::Center, 0, INK, true}, 10, 230,
         190, 22);
  c.nest("nextrank", nextRank(), 20, 252).mouseEnabled = false;
  return c.done();
}

// The worker's stage: a spotlight and a little round rug to stand on.
std::shared_ptr<const rt::VectorContent> spotlight() {
  Pen pen;
  pen.path("M270 60 L370 60 L430 350 L210 350 Z", CREAM_LIGHT, 0).alpha(0.35);
  pen.ellipse(320, 344, 92, 20, SHOP_RED, LINE);
  pen.ellipse(320, 342, 74, 14, SHOP_RED_LIGHT, 0);
  pen.rect(258, 352, 124, 26, 13, CREAM, LINE_FINE);
  return pen.done();
}

// The worker standing for the picker: the bare-headed figure with an empty
// `hair` on the head's centre, which carries the worn hat.
std::shared_ptr<rt::SymbolDef> worker(bool female) {
  ClipMaker c(female ? "menuWorkerLoretta" : "menuWorkerDwight", 30);
  c.label(1, "stand").gotoAndPlay(30, 1);
  c.place("figure", female ? "lorettaBareHead" : "dwightBareHead", 0, 0);
  c.place("hair", "emptyHolder", 0, -178);
  return c.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildInfoPage() {
  ClipMaker c("menuInfoPage");
  c.place("backdrop_holder", "emptyHolder", 0, 0);
  c.draw("", spotlight(), 0, 0).mouseEnabled = false;
  c.nest("day", daySign(), 320, 70);
  c.nest("tips", tipsCard(), 18, 92);
  c.nest("points", pointsCard(), 414, 66);
  // Both workers stand ready; the page shows the slot's.
  for (bool female : {false, true}) {
    auto& w = c.nest(female ? "loretta" : "dwight", worker(female), 320, 344);
    keys(w, {key(1, 320, 344, 0.9, 1, false)});
  }
  addButton(c, "hat_left_btn", arrowButton("menuHatLeft", true), 236, 162);
  addButton(c, "hat_right_btn", arrowButton("menuHatRight", false), 404, 162);
  c.text("", "HAT", captionText(11, rt::TextAlignment::Center), 258, 351, 124, 14);
  c.text("hat_tally_txt", "1/1", valueText(14, INK, rt::TextAlignment::Center), 258, 361, 124, 18);
  return c.done();
}

}  // namespace varovaZadi::art::menu
