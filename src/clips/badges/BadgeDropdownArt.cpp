/*
 * Builds the drop-down notice as a clip with one child, "panel", made by buildPanel(). The panel's
 * children are added from back to front, and its texts start empty under fixed names, so code that
 * fills them depends on those names. ticketIcon() stands outside the unnamed namespace because the
 * header declares it for others too.
 */
#include "clips/art/ArtKit.h"
#include "clips/badges/BadgeSymbols.h"

// The drop-down notice: a ribbon-edged card hanging from the top of the
// stage, the badge's picture on the left, its title and what it was earned
// for in the middle, and the reward on the right.
namespace varovaZadi::art {

namespace {

using namespace palette;

constexpr double W = 324;
constexpr double H = 46;

std::shared_ptr<rt::SymbolDef> buildPanel() {
  ClipMaker panel("badgeDropdownPanel");
  Pen card;
  card.rect(2, 3, W, H, 10, PANEL_SHADOW, 0).alpha(0.35);
  // Only the lower corners are rounded; the top edge lies at y -12, above the panel's origin.
  card.path(Path().move(0, -12).line(W, -12).line(W, H - 10).quad(W, H, W - 10, H).line(10, H).quad(0, H, 0, H - 10).close(),
            CREAM, LINE_FINE);
  card.rect(0, -12, W, 14, 0, SHOP_RED, 0);
  card.line(Path().move(0, 2).line(W, 2), LINE_FINE, SHOP_RED_DARK);
  card.circle(30, 23, 22, GOLD_PALE, LINE_FINE);
  card.rect(W - 78, 8, 70, 30, 8, UI_GREEN, LINE_FINE);
  panel.draw("card", card.done());
  auto& thumb = panel.place("thumb", BADGE_PICTURE, 30, 23);
  // At 0.66 the picture, about 64 points across, comes to some 42 and fits the gold disc of 44.
  keys(thumb, {key(1, 30, 23, 0.66, 1, false)});
  Pen gray;
  // It has the gold disc's centre and radius and is added after the picture, so it veils just
  // that.
  gray.circle(30, 23, 22, UI_GREY, 0).alpha(0.6);
  panel.draw("graybox", gray.done());

  TextStyle title;
  title.size = 15;
  title.color = SHOP_RED_DARK;
  title.bold = true;
  title.align = rt::TextAlignment::Left;
  // Starting at 58, the width W - 140 = 184 ends at 242, 4 short of the reward box at 246.
  panel.text("title_txt", "", title, 58, 4, W - 140, 20);
  TextStyle description;
  description.size = 9.5;
  description.color = CAPTION_BROWN;
  description.title = false;
  description.align = rt::TextAlignment::Left;
  description.wrap = true;
  panel.text("description_txt", "", description, 58, 20, W - 140, 24);
  TextStyle reward;
  reward.size = 13;
  reward.bold = true;
  reward.outline = 2;
  reward.outlineColor = darker(UI_GREEN, 0.4);
  panel.text("reward_txt", "", reward, W - 78, 8, 70, 16);

  Pen ticket;
  ticketIcon(ticket);
  panel.draw("ticketicon", ticket.done(), W - 56, 30);
  TextStyle tickets;
  tickets.size = 11;
  tickets.bold = true;
  tickets.align = rt::TextAlignment::Left;
  panel.text("tickets_txt", "", tickets, W - 45, 23, 30, 14);
  return panel.done();
}

}  // namespace

void ticketIcon(Pen& pen) {
  pen.path(Path().move(-9, -5).line(9, -5).quad(7, 0, 9, 5).line(-9, 5).quad(-7, 0, -9, -5).close(), PRIZE_TICKET, 1.5);
  pen.line(Path().move(-4, -4).line(-4, 4), 1, darker(PRIZE_TICKET, 0.3));
}

std::shared_ptr<rt::SymbolDef> buildBadgeDropdown() {
  ClipMaker clip(BADGE_DROPDOWN);
  clip.nest("panel", buildPanel(), 0, 0);
  return clip.done();
}

}  // namespace varovaZadi::art
