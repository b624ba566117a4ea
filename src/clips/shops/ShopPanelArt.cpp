#include <cmath>
#include <numbers>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/furniture/FurnitureParts.h"
#include "clips/shops/ShopArt.h"
#include "clips/shops/ShopSymbols.h"

// The two shops in stage points, between the menu frame's slim top and
// bottom: a sign with the banked tips at the top, six panels in two rows of
// three sliding in and out as one set, and a paging arrow at either side.
namespace varovaZadi::art::shops {
using namespace palette;

namespace {

constexpr double PI = std::numbers::pi;

// Where the six panels stand, left to right, top row first.
constexpr double PANEL_X[] = {42, 230, 418};
constexpr double PANEL_Y[] = {80, 252};
// Far enough for a panel to clear the widest window on either side.
constexpr double SLIDE = 820;

TextStyle plain(double size, uint32_t color, rt::TextAlignment align = rt::TextAlignment::Left) {
  return TextStyle{size, color, false, true, align, 0, INK, true};
}

TextStyle titled(double size, uint32_t color = WHITE) {
  return TextStyle{size, color, true, false, rt::TextAlignment::Center, 3, INK};
}

// ---- the panel's parts ----

// The paper card every panel is drawn on, in the shop's colour.
Drawing panelFace(uint32_t header) {
  Pen pen;
  pen.rect(3, 6, PANEL_W, PANEL_H, 16, PANEL_SHADOW, 0).alpha(0.35);
  pen.rect(0, 0, PANEL_W, PANEL_H, 16, CREAM_LIGHT, LINE);
  pen.path(Path().move(0, 30).line(0, 16).quad(0, 0, 16, 0).line(PANEL_W - 16, 0).quad(PANEL_W, 0, PANEL_W, 16)
               .line(PANEL_W, 30).close(),
           header, LINE);
  pen.line(Path().move(16, 6).line(PANEL_W - 16, 6), 3, lighter(header));
  return pen.done();
}

// What sits on the card over the owned backdrop: the picture's spotlight
// and the price tag.
Drawing panelFixtures() {
  Pen pen;
  pen.rect(THUMB_X - 36, THUMB_Y - 36, 72, 72, 14, CREAM_DIM, LINE_FINE);
  pen.circle(THUMB_X, THUMB_Y, 30, GOLD_PALE, 0).alpha(0.9);
  // The price tag, strung to a hole at its point.
  pen.path("M10 128 L74 128 Q80 128 84 134 L92 141 L84 148 Q80 154 74 154 L10 154 Q6 154 6 150 L6 132 Q6 128 10 128 Z",
           GOLD, LINE_FINE);
  pen.circle(82, 141, 3, CREAM_LIGHT, 1.5);
  return pen.done();
}

// The owned backdrop: the card turns gold and sparkles, with a word of
// pride where the buy button stands when it does not.
std::shared_ptr<rt::SymbolDef> ownedBackdrop() {
  ClipMaker c("shopOwnedBackdrop");
  Pen pen;
  pen.rect(4, 32, PANEL_W - 8, PANEL_H - 36, 12, GOLD_PALE, 0);
  for (const auto& [x, y] : {std::pair{98.0, 100.0}, {170.0, 112.0}, {172.0, 40.0}}) {
    pen.path(Path().move(x, y - 6).quad(x, y, x + 6, y).quad(x, y, x, y + 6).quad(x, y, x - 6, y).quad(x, y, x, y - 6).close(),
             GOLD, 0);
  }
  c.back(pen.done());
  auto& word = c.text("", "YOURS!", TextStyle{17, GOLD, true, false, rt::TextAlignment::Center, 3, INK}, 98, 130, 80, 24);
  word.keys[0].rotation = -4;
  return c.done();
}

// Laid over a panel bought in this visit: hides it and keeps its button.
std::shared_ptr<rt::SymbolDef> cover() {
  ClipMaker c("upgradeCover");
  Pen pen;
  pen.rect(0, 0, PANEL_W, PANEL_H, 16, CREAM_DIM, LINE);
  for (int i = 0; i < 6; ++i) pen.line(Path().move(12 + 30 * i, 150).line(40 + 30 * i, 14), 8, CREAM);
  // A stamp with a big tick.
  pen.circle(PANEL_W / 2, 66, 38, UI_GREEN, LINE_BOLD);
  pen.circle(PANEL_W / 2, 66, 30, lighter(UI_GREEN, 0.25), 0);
  pen.line("M74 66 L88 80 L112 52", 9, WHITE);
  c.back(pen.done());
  auto& stamp = c.text("", "BOUGHT!", titled(22, SHOP_RED), 12, 110, PANEL_W - 24, 32);
  stamp.keys[0].rotation = -6;
  return c.done();
}

// The yes and no of a purchase, over the panel's lower part.
std::shared_ptr<rt::SymbolDef> confirm() {
  ClipMaker c("furniConfirm");
  Pen pen;
  pen.rect(2, 4, PANEL_W - 4, 100, 16, SHOP_RED_DEEP, 0).alpha(0.4);
  pen.rect(0, 0, PANEL_W - 4, 96, 16, SHOP_RED, LINE);
  pen.rect(6, 6, PANEL_W - 16, 38, 10, SHOP_RED_LIGHT, 0);
  // The bubble's point up at the picture.
  pen.path("M34 1 L44 -14 L56 1 Z", SHOP_RED, LINE_FINE);
  c.back(pen.done());
  c.text("", "Buy one?", titled(19), 0, 10, PANEL_W - 4, 28);
  c.placeButton("yes_btn", "shopYesButton", 46, 68);
  c.placeButton("no_btn", "shopNoButton", 134, 68);
  return c.done();
}

// Instead of the buy button while the tips fall short; it does nothing.
std::shared_ptr<rt::SymbolDef> needMoreTips() {
  ClipMaker c("shopNeedTipsSign");
  Pen pen;
  pen.rect(-42, -16, 84, 34, 9, UI_GREY, LINE_FINE);
  // A coin with a little frown beside the words.
  pen.circle(-29, 1, 9, GOLD, 2);
  pen.line("M-33 5 Q-29 1 -25 5", 1.8);
  pen.circle(-32, -2, 1.3, INK, 0).circle(-26, -2, 1.3, INK, 0);
  c.back(pen.done());
  c.text("", "NEED MORE TIPS", TextStyle{9, WHITE, true, false, rt::TextAlignment::Center, 2, INK, true}, -19, -13, 60,
         28);
  return c.done();
}

// A round arrow button; `dir` 1 points right.
Drawing arrow(int dir) {
  Pen pen;
  pen.circle(0, 5, 20, darker(UI_ORANGE), 0);
  pen.circle(0, 0, 20, UI_ORANGE, LINE);
  pen.path(Path().move(-8 * dir, -11).line(10 * dir, 0).line(-8 * dir, 11).close(), WHITE, LINE_FINE);
  pen.line(Path().arc(0, 0, 14, 14, 200, 250), 3, lighter(UI_ORANGE));
  return pen.done();
}

// The panel; the furniture shop's has what it adds to the upgrade shop's.
std::shared_ptr<rt::SymbolDef> panel(bool furni) {
  ClipMaker c(furni ? "furniShopPanel" : "upgradeShopPanel");
  c.back(panelFace(furni ? UI_BLUE : SHOP_RED));
  if (furni) c.nest("purchasedbg", ownedBackdrop(), 0, 0);
  c.draw("", panelFixtures(), 0, 0);
  auto& thumb = c.place("thumb", furni ? "furniShopThumb" : "upgradeShopThumb", THUMB_X, THUMB_Y);
  thumb.mouseEnabled = false;
  thumb.mouseChildren = false;
  c.text("title_txt", "", TextStyle{14, WHITE, true, false, rt::TextAlignment::Center, 3, INK}, 6, 5, PANEL_W - 12, 22);
  c.text("info_txt", "", plain(10.5, CAPTION_BROWN), 84, 34, PANEL_W - 90, 74);
  c.text("effect_txt", "", TextStyle{10, LETTUCE_DARK, false, true, rt::TextAlignment::Center, 0, INK, false}, 4, 109,
         PANEL_W - 8, 16);
  c.text("price_txt", "$0.00", TextStyle{15, INK, true, false, rt::TextAlignment::Center, 0, INK}, 8, 131, 74, 22);
  if (furni) {
    Pen chip;
    chip.rect(0, 0, 44, 18, 9, UI_BLUE, 2);
    c.draw("", chip.done(), 6, 90);
    c.text("", "OWN", TextStyle{9, WHITE, true, false, rt::TextAlignment::Center, 0, INK}, 7, 93, 22, 14);
    c.text("own_txt", "0", TextStyle{12, WHITE, true, false, rt::TextAlignment::Center, 2, INK}, 27, 90, 22, 18);
    c.place("needmoretips_btn", "shopNeedTipsSign", 136, 141);
  }
  c.placeButton("purchase_btn", "shopBuyButton", 136, 141);
  if (furni) {
    c.nest("confirm", confirm(), 2, 62);
  } else {
    auto& sheet = c.nest("cover", cover(), 0, 0);
    sheet.mouseEnabled = true;
    sheet.mouseChildren = false;
  }
  if (furni) {
    auto& sparks = c.place("fireworks", "shopFireworks", THUMB_X + 10, THUMB_Y - 6);
    sparks.mouseEnabled = false;
    sparks.mouseChildren = false;
  }
  return c.done();
}

// The holder of the six panels: the set in, standing, out, in both ways.
std::shared_ptr<rt::SymbolDef> panels(bool furni) {
  ClipMaker c(furni ? "furniShopPanels" : "upgradeShopPanels", PANELS_PREV_REFILL);
  c.stop(PANELS_STOP).stop(PANELS_BACK_STOP).label(PANELS_STOP + 1, "nextset").label(PANELS_BACK_STOP + 1, "prevset");
  auto face = panel(furni);
  for (int i = 0; i < PANELS_PER_SET; ++i) {
    const double x = PANEL_X[i % 3], y = PANEL_Y[i / 3];
    // Each column a frame behind the one before, so the set rolls in.
    const int lag = i % 3 == 0 ? 0 : 1;
    auto& p = c.nest("panel" + std::to_string(i + 1), face, x, y, 1, PANELS_PREV_REFILL);
    p.keys.clear();
    keys(p, {key(1, x + SLIDE, y), key(4 + lag, x - 14, y), key(PANELS_STOP, x, y, 1, 1, false),
             key(PANELS_STOP + 1, x, y), key(PANELS_NEXT_REFILL, x - SLIDE, y, 1, 1, false),
             key(PANELS_BACK_FROM, x - SLIDE, y), key(PANELS_BACK_FROM + 3 + lag, x + 14, y),
             key(PANELS_BACK_STOP, x, y, 1, 1, false), key(PANELS_BACK_STOP + 1, x, y),
             key(PANELS_PREV_REFILL, x + SLIDE, y, 1, 1, false)});
  }
  return c.done();
}

// What hangs on the tool wall beside the panels, for wide windows: a
// spatula, a ladle and a shelf of boxed gadgets on each side.
void toolWall(Pen& pen, double cx) {
  // A shelf with two wrapped boxes and a jar of coins.
  pen.rect(cx - 46, 300, 92, 10, 3, WOOD, LINE_FINE);
  pen.line(Path().move(cx - 36, 310).line(cx - 30, 326).line(cx - 22, 310), LINE_FINE);
  pen.line(Path().move(cx + 22, 310).line(cx + 30, 326).line(cx + 36, 310), LINE_FINE);
  pen.rect(cx - 42, 262, 36, 38, 4, UI_BLUE, LINE_FINE).rect(cx - 27, 262, 6, 38, 0, GOLD, 0);
  pen.rect(cx - 38, 238, 28, 24, 4, SHOP_RED, LINE_FINE).rect(cx - 27, 238, 6, 24, 0, GOLD, 0);
  pen.rect(cx + 4, 268, 32, 32, 8, GLASS, LINE_FINE).alpha(0.9);
  pen.circle(cx + 14, 290, 6, GOLD, 2).circle(cx + 26, 288, 6, GOLD, 2).circle(cx + 20, 278, 6, GOLD, 2);
  // A spatula and a ladle on their pegs.
  pen.circle(cx - 20, 110, 4, WOOD_DARK, 0).circle(cx + 20, 100, 4, WOOD_DARK, 0);
  pen.rect(cx - 24, 110, 8, 70, 4, WOOD, LINE_FINE);
  pen.rect(cx - 34, 176, 28, 34, 5, METAL_LIGHT, LINE_FINE);
  for (double x : {-26.0, -20.0, -14.0}) pen.line(Path().move(cx + x, 184).line(cx + x, 202), 2, METAL);
  pen.line(Path().move(cx + 20, 100).line(cx + 20, 176), 6, METAL);
  pen.path(Path().move(cx + 4, 176).quad(cx + 4, 204, cx + 20, 204).quad(cx + 36, 204, cx + 36, 176).close(), METAL_LIGHT,
           LINE_FINE);
}

// The showroom's sides: a framed picture over a floor lamp on the left, a
// plant on the right.
void showroomSide(Pen& pen, double cx, bool lamp) {
  pen.rect(cx - 34, 90, 68, 56, 4, WOOD_LIGHT, LINE).rect(cx - 26, 98, 52, 40, 2, SKY_BOTTOM, LINE_FINE);
  pen.path(Path().move(cx - 26, 138).line(cx - 8, 116).line(cx + 4, 128).line(cx + 14, 120).line(cx + 26, 138).close(),
           GRASS, LINE_FINE);
  pen.circle(cx + 14, 108, 5, SUN, 1.5);
  if (lamp) {
    pen.line(Path().move(cx, 250).line(cx, 404), 5, BRASS);
    pen.ellipse(cx, 406, 22, 6, BRASS, LINE_FINE);
    pen.path(Path().move(cx - 14, 214).line(cx + 14, 214).line(cx + 28, 252).line(cx - 28, 252).close(), CHEESE, LINE);
    pen.ellipse(cx, 262, 34, 8, GOLD_PALE, 0).alpha(0.6);
  } else {
    furniart::leafBall(pen, cx, 300, 40, LETTUCE);
    furniart::leafBall(pen, cx - 16, 330, 26, LETTUCE_DARK);
    furniart::pot(pen, cx, 410, 56, 50, SHOP_RED);
  }
}

// The shop's room, out to the widest window's edges.
Drawing room(bool furni) {
  Pen pen;
  const double left = stage::DRAWN_LEFT, width = stage::DRAWN_RIGHT - stage::DRAWN_LEFT;
  const uint32_t wall = furni ? 0xcdeee0 : WALL_WARM, stripe = furni ? 0xb5e3cf : WALL_TILE;
  pen.rect(left, 0, width, 480, 0, wall, 0);
  if (furni) {
    // A showroom's striped wallpaper and its picture rail.
    for (double x = left; x < stage::DRAWN_RIGHT; x += 40) pen.rect(x, 0, 18, 430, 0, stripe, 0);
    pen.rect(left, 40, width, 10, 0, WOOD_LIGHT, 0);
  } else {
    // A tool wall of pegboard behind the counter.
    for (double y = 60; y < 420; y += 24) {
      for (double x = left + 12; x < stage::DRAWN_RIGHT; x += 24) pen.circle(x, y, 2.5, stripe, 0);
    }
  }
  // The sides a wide window shows.
  const double leftSide = (stage::DRAWN_LEFT + 30) / 2 - 6, rightSide = 640 - leftSide;
  if (furni) {
    showroomSide(pen, leftSide, true);
    showroomSide(pen, rightSide, false);
  } else {
    toolWall(pen, leftSide);
    toolWall(pen, rightSide);
  }
  // Rays behind the panels.
  for (int i = 0; i < 16; i += 2) {
    const double a0 = PI * i / 8, a1 = PI * (i + 1) / 8;
    pen.path(Path().move(320, 250).line(320 + 900 * std::cos(a0), 250 + 900 * std::sin(a0))
                 .line(320 + 900 * std::cos(a1), 250 + 900 * std::sin(a1)).close(),
             WHITE, 0)
        .alpha(0.22);
  }
  pen.rect(left, 424, width, 56, 0, WOOD, 0);
  pen.line(Path().move(left, 424).line(stage::DRAWN_RIGHT, 424), LINE);
  return pen.done();
}

// The banked tips, on a little hanging sign.
Drawing tipsSign() {
  Pen pen;
  pen.line("M250 40 L262 50", LINE_FINE).line("M390 40 L378 50", LINE_FINE);
  pen.rect(222, 50, 196, 26, 12, WOOD, LINE);
  pen.rect(228, 54, 184, 18, 8, WOOD_LIGHT, 0);
  // A jar of coins at the sign's left.
  pen.rect(230, 47, 20, 26, 6, GLASS, 2.5).alpha(0.9);
  pen.circle(236, 66, 4, GOLD, 1.5).circle(244, 63, 4, GOLD, 1.5).circle(239, 58, 4, GOLD, 1.5);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> shop(bool furni) {
  ClipMaker c(furni ? "furniShopMC" : "upgradeShopMC");
  c.back(room(furni));
  c.draw("", tipsSign(), 0, 0);
  c.text("", "TIPS", titled(13, CREAM), 252, 54, 50, 20);
  c.text("tips_txt", "$0.00", titled(15, GOLD_PALE), 294, 52, 120, 22);
  c.nest("panels", panels(furni), 0, 0);
  c.button("prev_btn", arrow(-1), 20, 248);
  c.button("next_btn", arrow(1), 620, 248);
  return c.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildUpgradeShop() { return shop(false); }
std::shared_ptr<rt::SymbolDef> buildFurniShop() { return shop(true); }
std::shared_ptr<rt::SymbolDef> buildShopNeedTipsSign() { return needMoreTips(); }

}  // namespace varovaZadi::art::shops
