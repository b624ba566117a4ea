/*
 * Draws the bonus shop popup: a card with a title bar, the two balances, six pack buttons, a
 * message field, a spinner and a close button. storePanel assembles it back to front and takes
 * each pack's picture from packFace, which in turn has ticket or coin add their shapes to its pen.
 */
#include "clips/dayend/StorePanelArt.h"

#include <cmath>
#include <string>

#include "clips/art/ArtKit.h"

namespace varovaZadi::art {

using namespace palette;

namespace {

TextStyle cardText(double size, uint32_t color = INK) { return TextStyle{size, color, true, false, rt::TextAlignment::Center}; }

// A prize ticket, tilted a little, with its notched ends.
void ticket(Pen& pen, double x, double y) {
  pen.rect(x - 14, y - 9, 28, 18, 3, PRIZE_TICKET, LINE_FINE);
  // The notches are painted in the card's cream, not cut out, so they stay cream on a tinted pack
  // face as well.
  pen.circle(x - 14, y, 3.5, CREAM, 0).circle(x + 14, y, 3.5, CREAM, 0);
  pen.line(Path().move(x - 6, y - 6).line(x - 6, y + 6), 1.2, CREAM);
}

// A coin with its dollar mark.
void coin(Pen& pen, double x, double y) {
  pen.circle(x, y, 11, GOLD, LINE_FINE);
  pen.circle(x, y, 7, lighter(GOLD, 0.3), 0);
  pen.line(Path().move(x, y - 6).line(x, y + 6), 1.6, darker(GOLD, 0.45));
}

std::shared_ptr<const rt::VectorContent> packFace(bool tickets, int count) {
  Pen pen;
  pen.rect(-52, -30, 104, 60, 12, tickets ? lighter(PRIZE_TICKET, 0.55) : lighter(UI_GREEN, 0.55), LINE);
  // Bigger packs show more pieces: 10, 30 and 100 tickets give one, two and three, as do 200, 500
  // and 1500 in tips. Each piece is drawn 12 right of and 3 below the last, so they overlap like a
  // fanned pile.
  const int shown = tickets ? (count >= 100 ? 3 : count >= 30 ? 2 : 1) : (count >= 1500 ? 3 : count >= 500 ? 2 : 1);
  for (int i = 0; i < shown; ++i) {
    const double x = -30 + 12 * i;
    if (tickets) {
      ticket(pen, x, -6 + 3 * i);
    } else {
      coin(pen, x, -6 + 3 * i);
    }
  }
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> storePanel() {
  ClipMaker c("storepanel");
  Pen card;
  card.rect(-190, -150, 380, 300, 26, CREAM, LINE_BOLD);
  card.rect(-190, -150, 380, 58, 26, UI_PURPLE, LINE_BOLD);
  // This strip squares off the rounded lower end of the title bar.
  card.rect(-188, -112, 376, 20, 0, UI_PURPLE, 0);
  c.back(card.done());
  c.text("", "BONUS SHOP", TextStyle{26, WHITE, true, false, rt::TextAlignment::Center, 4, INK}, -150, -142, 300, 36)
      .mouseEnabled = false;
  Pen money;
  coin(money, -150, -72);
  ticket(money, 40, -72);
  c.draw("", money.done());
  c.text("tips_txt", "$0.00", cardText(18), -132, -84, 150, 24).mouseEnabled = false;
  c.text("tickets_txt", "0", cardText(18), 60, -84, 100, 24).mouseEnabled = false;
  struct Pack {
    const char* name;
    bool tickets;
    int count;
    const char* words;
  };
  const Pack packs[] = {{"Tickets10", true, 10, "10 Tickets"},   {"Tickets30", true, 30, "30 Tickets"},
                        {"Tickets100", true, 100, "100 Tickets"}, {"Tips200", false, 200, "$200 Tips"},
                        {"Tips500", false, 500, "$500 Tips"},     {"Tips1500", false, 1500, "$1500 Tips"}};
  for (int i = 0; i < 6; ++i) {
    const Pack& p = packs[i];
    ClipMaker face(std::string("storepanel/") + p.name);
    face.back(packFace(p.tickets, p.count));
    face.text("", p.words, cardText(13), -50, 6, 100, 20);
    // Three columns by two rows, tickets above tips: i = 4 is column 1, row 1, so "Tips500_btn"
    // stands at (0, 60).
    auto& b = c.nest(std::string(p.name) + "_btn", face.done(), -120 + 120 * (i % 3), -12 + 72 * (i / 3));
    b.buttonMode = true;
    b.mouseChildren = false;
  }
  // The field lies across the packs, so it ignores the mouse to let clicks through to them.
  c.text("message_txt", "", TextStyle{16, INK, true, false, rt::TextAlignment::Center, 0, INK, true}, -160, -30, 320,
         60)
      .mouseEnabled = false;
  ClipMaker spin("storepanel/spinner", 8);
  for (int f = 1; f <= 8; ++f) {
    Pen dots;
    for (int k = 0; k < 8; ++k) {
      // Each frame turns the ring by 45 degrees, and the step from frame 8 back to 1 is the same
      // size, so the loop has no seam. The dots grow with k, from 3 to 7.2, which makes the
      // turning visible.
      const double a = (k + f) * 3.14159265 / 4;
      dots.circle(22 * std::cos(a), 22 * std::sin(a), 3 + 0.6 * k, UI_PURPLE, 0);
    }
    spin.draw("", dots.done(), 0, 0, f, f);
  }
  c.nest("spinner", spin.done(), 0, 40).mouseEnabled = false;
  Pen close;
  close.circle(0, 0, 18, UI_RED, LINE);
  close.line(Path().move(-7, -7).line(7, 7).move(7, -7).line(-7, 7), 4, WHITE);
  c.button("close_btn", close.done(), 170, -130);
  return c.done();
}

}  // namespace varovaZadi::art
