#include <string>

#include "clips/art/ArtKit.h"
#include "clips/badges/BadgeSymbols.h"
#include "clips/menu/MenuArtParts.h"
#include "clips/menu/MenuSymbols.h"

// The BADGES page: ten badge cards in two columns on a sliding panel, the
// earned tally and the page number above them, the page arrows beside.
namespace varovaZadi::art::menu {

using namespace palette;

namespace {

constexpr double CARD_W = 280;
constexpr double CARD_H = 56;

std::shared_ptr<rt::SymbolDef> badgeCard() {
  ClipMaker c("menuBadgeCard");
  Pen pen;
  pen.rect(3, 4, CARD_W, CARD_H, 12, PANEL_SHADOW, 0).alpha(0.3);
  pen.rect(0, 0, CARD_W, CARD_H, 12, CREAM, LINE_FINE);
  pen.circle(30, 28, 24, GOLD_PALE, LINE_FINE);
  pen.rect(CARD_W - 66, 6, 60, 44, 10, lighter(UI_GREEN, 0.55), 1.5);
  c.draw("", pen.done());
  auto& thumb = c.place("thumb", BADGE_PICTURE, 30, 28);
  keys(thumb, {key(1, 30, 28, 0.68, 1, false)});
  Pen gray;
  gray.circle(30, 28, 24, UI_GREY, 0).alpha(0.75);
  gray.rect(0, 0, CARD_W, CARD_H, 12, UI_GREY, 0).alpha(0.25);
  // A padlock on the cover.
  gray.rect(22, 28, 16, 12, 3, METAL, 1.5);
  gray.line(Path().move(25, 28).line(25, 23).quad(30, 15, 35, 23).line(35, 28), 2.5, METAL);
  c.draw("graybox", gray.done());
  Pen check;
  check.circle(48, 46, 9, UI_GREEN, LINE_FINE);
  check.line(Path().move(43.5, 46).line(47, 49.5).line(53, 42.5), 2.5, WHITE);
  c.draw("earned", check.done());

  TextStyle title{13, SHOP_RED_DARK, true, true, rt::TextAlignment::Left, 0, INK};
  c.text("title_txt", "", title, 60, 3, CARD_W - 130, 18);
  TextStyle description{9.5, CAPTION_BROWN, false, false, rt::TextAlignment::Left, 0, INK, true};
  c.text("description_txt", "", description, 60, 20, CARD_W - 130, 34);
  TextStyle reward{13, WHITE, true, true, rt::TextAlignment::Center, 2.5, darker(UI_GREEN, 0.45)};
  c.text("reward_txt", "", reward, CARD_W - 66, 8, 60, 18);
  Pen ticket;
  ticketIcon(ticket);
  c.draw("ticketicon", ticket.done(), CARD_W - 48, 37);
  c.text("tickets_txt", "", valueText(12, INK), CARD_W - 36, 29, 30, 16);
  return c.done();
}

// The panel slides its cards in from one side and out to the other; each
// run ends, stopped, on its marker frame.
std::shared_ptr<rt::SymbolDef> slidingPanel() {
  constexpr int S = MEDALS_SLIDE;
  constexpr double FAR = 700;
  // Four runs: entries from the right and the left, exits to the left and the right.
  const struct {
    const char* label;
    const char* marker;
    double from, to;
  } runs[] = {
      {"innext", "innextframe", FAR, 0},
      {"inprev", "inprevframe", -FAR, 0},
      {"outnext", "outnextframe", 0, -FAR},
      {"outprev", "outprevframe", 0, FAR},
  };
  ClipMaker c("menuBadgesPanel", 4 * (S + 1));
  c.startStopped();
  for (int r = 0; r < 4; ++r) {
    const int first = r * (S + 1) + 1;
    c.label(first, runs[r].label).label(first + S, runs[r].marker).stop(first + S);
  }
  auto def = badgeCard();
  for (int k = 1; k <= 10; ++k) {
    const double x = 36 + ((k - 1) % 2) * 290;
    const double y = 80 + ((k - 1) / 2) * 60;
    auto& p = c.nest("panel" + std::to_string(k), def, x, y, 1, 0);
    p.keys.clear();
    for (int r = 0; r < 4; ++r) {
      const int first = r * (S + 1) + 1;
      // The cards of a row leave a frame apart, so the page ripples across.
      const int lag = (k - 1) / 2 > 2 ? 1 : 0;
      p.keys.push_back(key(first, x + runs[r].from, y, 1, runs[r].from == 0 ? 1 : 0));
      if (lag) p.keys.push_back(key(first + lag, x + runs[r].from, y, 1, runs[r].from == 0 ? 1 : 0));
      p.keys.push_back(key(first + S, x + runs[r].to, y, 1, runs[r].to == 0 ? 1 : 0, false));
    }
  }
  return c.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildMedalsPage() {
  ClipMaker c("menuMedalsPage");
  Pen pen;
  pen.rect(150, 46, 340, 30, 15, WOOD, LINE);
  pen.circle(170, 61, 9, MEDAL_GOLD, LINE_FINE).circle(170, 61, 4.5, GOLD_PALE, 1.2);
  c.draw("", pen.done());
  c.text("", "EARNED", captionText(12, rt::TextAlignment::Left), 184, 53, 64, 18);
  c.text("total_txt", "0/70", valueText(16, WHITE), 250, 50, 80, 24);
  c.text("", "PAGE", captionText(12, rt::TextAlignment::Left), 356, 53, 44, 18);
  c.text("page_txt", "1 / 7", valueText(16, WHITE), 400, 50, 80, 24);
  c.nest("panel", slidingPanel(), 0, 0);
  addButton(c, "prev_btn", arrowButton("menuMedalsPrev", true, 15, UI_ORANGE), 18, 226);
  addButton(c, "next_btn", arrowButton("menuMedalsNext", false, 15, UI_ORANGE), 622, 226);
  return c.done();
}

}  // namespace varovaZadi::art::menu
