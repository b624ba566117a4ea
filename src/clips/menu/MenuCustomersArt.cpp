/*
 * Builds the symbols of the customers page and of a single thumbnail. Most of the small parts hold
 * one look a frame and start stopped, so the photo's colour, the seal, the stars and the ribbon
 * are chosen by moving them to a frame. Texts start empty and the figures' places are empty
 * holders, all reached by instance name, so those names must stay as they are. The order of
 * drawing is the stacking order: the fader comes after the details because it has to cover them.
 */
#include <cmath>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/menu/MenuArtParts.h"
#include "clips/menu/MenuSymbols.h"

// The CUSTOMERS page: a photo of the chosen customer on the left, its card
// of details on the right, and below them the strip of thumbnails that
// slides a page of sixteen at a time.
namespace varovaZadi::art::menu {

using namespace palette;

namespace {

constexpr double PI = 3.14159265358979;

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius. Taking off a
// quarter turn puts the first one straight up: star(0, 0, 9, 4) starts at (0, -9) and goes on to
// about (2.4, -3.2).
Path star(double cx, double cy, double outer, double inner) {
  Path p;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = PI * i / 5 - PI / 2;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) {
      p.move(x, y);
    } else {
      p.line(x, y);
    }
  }
  return p.close();
}

// The photo's backdrop, in the holder's own points: one frame a colour,
// labelled with the colour's name, with soft rays behind the figure.
std::shared_ptr<rt::SymbolDef> photoHolder() {
  const auto& colours = photoColours();
  ClipMaker c("menuPhotoHolder", static_cast<int>(colours.size()));
  c.startStopped();
  for (size_t i = 0; i < colours.size(); ++i) {
    const int frame = static_cast<int>(i) + 1;
    c.label(frame, colours[i].label).stop(frame);
    Pen pen;
    // The holder is nested at y 66, so starting at -20 puts the backdrop's top at 46, exactly
    // where the page's mask begins.
    pen.rect(0, -20, 190, 200, 0, colours[i].colour, 0);
    // Stepping by 2 draws every other 30-degree wedge: 0 to 30, 60 to 90 and so on, six rays in
    // all. They reach 260 points from the centre, well past the backdrop, and rely on the page's
    // mask to trim them.
    for (int r = 0; r < 12; r += 2) {
      const double a0 = PI * r / 6, a1 = PI * (r + 1) / 6;
      pen.path(Path().move(95, 100).line(95 + 260 * std::cos(a0), 100 + 260 * std::sin(a0))
                   .line(95 + 260 * std::cos(a1), 100 + 260 * std::sin(a1)).close(),
               lighter(colours[i].colour, 0.3), 0);
    }
    pen.ellipse(95, 176, 90, 26, darker(colours[i].colour, 0.2), 0);
    c.draw("", pen.done(), 0, 0, frame, frame);
  }
  return c.done();
}

// One frame a metal: 1 bronze, 2 silver, 3 gold. The ribbon tails are drawn first so that the disc
// covers their upper ends.
std::shared_ptr<rt::SymbolDef> seal() {
  ClipMaker c("menuCustomerSeal", 3);
  c.startStopped().stop(1).stop(2).stop(3);
  const uint32_t metals[] = {SEAL_BRONZE, SEAL_SILVER, SEAL_GOLD};
  for (int i = 0; i < 3; ++i) {
    Pen pen;
    pen.path("M-12 10 L-18 34 L-8 28 L-2 38 L2 12 Z", RIBBON_BLUE, LINE_FINE);
    pen.path("M12 10 L18 34 L8 28 L2 38 L-2 12 Z", RIBBON_BLUE, LINE_FINE);
    Path rim;
    // Twenty-four points, 15 degrees apart, switch between radius 24 and 20, which gives the rim
    // twelve teeth.
    for (int k = 0; k < 24; ++k) {
      const double r = k % 2 == 0 ? 24 : 20;
      const double a = PI * k / 12;
      if (k == 0) {
        rim.move(r * std::cos(a), r * std::sin(a));
      } else {
        rim.line(r * std::cos(a), r * std::sin(a));
      }
    }
    pen.path(rim.close(), metals[i], LINE_FINE);
    pen.circle(0, 0, 14, lighter(metals[i], 0.3), 1.5);
    pen.path(star(0, 0, 9, 4), darker(metals[i], 0.25), 0);
    c.draw("", pen.done(), 0, 0, i + 1, i + 1);
  }
  return c.done();
}

std::shared_ptr<rt::SymbolDef> starMark(const std::string& name, double size) {
  ClipMaker c(name, 2);
  c.startStopped().stop(1).stop(2);
  Pen off;
  off.path(star(0, 0, size, size * 0.45), UI_GREY, LINE_FINE);
  c.draw("", off.done(), 0, 0, 1, 1);
  Pen on;
  on.path(star(0, 0, size, size * 0.45), GOLD, LINE_FINE);
  on.path(star(-size * 0.15, -size * 0.2, size * 0.35, size * 0.16), GOLD_PALE, 0);
  c.draw("", on.done(), 0, 0, 2, 2);
  return c.done();
}

// The ribbon across the photo's corner: CLOSER on frame 1, FOOD CRITIC on 2.
std::shared_ptr<rt::SymbolDef> typeLabel() {
  ClipMaker c("menuCustomerType", 2);
  c.startStopped().stop(1).stop(2);
  const char* words[] = {"CLOSER", "FOOD CRITIC"};
  const uint32_t colours[] = {UI_PURPLE, SHOP_RED};
  for (int i = 0; i < 2; ++i) {
    Pen pen;
    pen.path("M-70 -13 L70 -13 L60 0 L70 13 L-70 13 L-60 0 Z", colours[i], LINE_FINE);
    c.draw("", pen.done(), 0, 0, i + 1, i + 1);
    c.text("", words[i], headerText(14), -60, -10, 120, 20, i + 1, i + 1);
  }
  return c.done();
}

// A cream veil over the details that clears as the clip plays: opaque on frame 1, gone by frame 7,
// and nothing left on frame 8, where it stops. Playing it again from frame 1 repeats the fade. Its
// size and corners copy the card in details, so change both together.
std::shared_ptr<rt::SymbolDef> topFader() {
  ClipMaker c("menuDetailsFader", 8);
  c.stop(8);
  Pen pen;
  pen.rect(0, 0, 404, 190, 16, CREAM, 0);
  auto& veil = c.draw("", pen.done(), 0, 0, 1, 7);
  keys(veil, {key(1, 0, 0, 1, 1), key(7, 0, 0, 1, 0, false)});
  return c.done();
}

// The details, with a caption above each text.
void details(ClipMaker& c) {
  Pen pen;
  card(pen, 218, 50, 404, 190, SHOP_RED, 40);
  pen.line("M232 170 L608 170", LINE_FINE, CARD_SHADOW);
  c.draw("", pen.done()).mouseEnabled = false;
  c.text("name_txt", "", headerText(24), 228, 54, 384, 34);
  // The five stars are named star_1 to star_5 and stand 26 points apart, with centres from x 250
  // to 354.
  for (int k = 1; k <= 5; ++k) c.nest("star_" + std::to_string(k), starMark("menuCustomerStar", 11), 250 + (k - 1) * 26, 106);
  c.text("", "First visit", captionText(12), 392, 92, 110, 16);
  c.text("firstvisit_txt", "", valueText(16), 392, 106, 110, 22);
  c.text("", "Orders", captionText(12), 506, 92, 106, 16);
  c.text("orders_txt", "", valueText(16), 506, 106, 106, 22);
  c.text("", "First seen in", captionText(12), 232, 128, 370, 16);
  c.text("firstgame_txt", "", valueText(15), 232, 142, 310, 22);
  c.text("", "Favourite toppings", captionText(12), 232, 174, 370, 16);
  c.text("favorites_txt", "", TextStyle{13, INK, false, true, rt::TextAlignment::Left, 0, INK, true}, 232, 188,
         378, 48);
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildCustomerThumb() {
  // A cell of the grid is 41 by 55; the card fills it less a small gap.
  ClipMaker c(CUSTOMER_THUMB);
  Pen frame;
  frame.rect(1, 2, 38, 52, 6, PANEL_SHADOW, 0).alpha(0.35);
  c.draw("", frame.done());
  // The holder lies between the shadow and the rim, so that the outline is drawn over the edges of
  // whatever is put inside.
  c.place("inside", "emptyHolder", 0, 0);
  Pen rim;
  rim.rect(0, 0, 38, 52, 6, 0, LINE_FINE).alpha(0);
  rim.line(Path().move(6, 0).line(32, 0).quad(38, 0, 38, 6).line(38, 46).quad(38, 52, 32, 52).line(6, 52)
               .quad(0, 52, 0, 46).line(0, 6).quad(0, 0, 6, 0),
           LINE_FINE);
  c.draw("", rim.done());
  ClipMaker mark("menuThumbStar", 2);
  mark.startStopped().stop(1).stop(2);
  Pen gold;
  gold.path(star(0, 0, 8, 3.6), GOLD, 1.5);
  // Nothing is drawn on frame 1, so a thumbnail shows no star until its mark is moved to frame 2.
  mark.draw("", gold.done(), 0, 0, 2, 2);
  c.nest("star", mark.done(), 31, 8);
  // The touch area over the whole card.
  Pen area;
  // Almost invisible, and placed last so that it lies above the picture and the star.
  area.rect(0, 0, 38, 52, 6, WHITE, 0).alpha(0.01);
  c.button("btn", area.done(), 0, 0);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildCustomersPage() {
  ClipMaker c("menuCustomersPage");
  Pen photo;
  photo.rect(14, 46, 200, 210, 10, PANEL_SHADOW, 0).alpha(0.35);
  photo.rect(8, 40, 204, 212, 10, WHITE, LINE);
  c.draw("", photo.done());
  // The mask is given by instance name, so this must match the "masker" drawing added below.
  c.nest("holder", photoHolder(), 15, 66).mask = "masker";
  Pen mask;
  mask.rect(15, 46, 190, 200, 0, WHITE, 0);
  c.draw("masker", mask.done());
  Pen tape;
  tape.rect(-24, -9, 48, 18, 2, PAPER_YELLOW, 0).alpha(0.8);
  auto& t = c.draw("", tape.done(), 110, 40);
  // The key carries its own position, so 110, 40 is repeated here along with the turn of -4 that
  // sets the tape askew.
  keys(t, {key(1, 110, 40, 1, 1, false, -4)});
  c.nest("sealMC", seal(), 180, 76);
  c.nest("typelabel", typeLabel(), 110, 232);
  details(c);
  addButton(c, "playnow_btn", pillButton("menuPlayNow", "PLAY", 70, UI_ORANGE), 574, 152).visible = false;
  auto& fade = c.nest("topfader", topFader(), 218, 50);
  // The fader lies over the PLAY button and stays in place after it has cleared, so it must let
  // the mouse through.
  fade.mouseEnabled = false;
  fade.mouseChildren = false;

  // The shelf the thumbnails stand on.
  Pen shelf;
  shelf.rect(120, 256, 400, 120, 16, WOOD, LINE_BOLD);
  shelf.rect(130, 262, 380, 108, 10, WOOD_DARK, LINE_FINE);
  c.draw("", shelf.done());
  c.place("thumbholder", "emptyHolder", 155, 264).mask = "thumbmask";
  Pen strip;
  // The window fits one page: eight columns of 41 points make 328, and two rows of 55 make 110.
  // With the holder at 155, the eighth card ends at 480, inside the edge at 481, and the next page
  // would start at 483, just out of sight. A change of cell size has to be carried over to here.
  strip.rect(153, 258, 328, 114, 0, WHITE, 0);
  c.draw("thumbmask", strip.done());
  // Starts hidden, unlike the right arrow, so it has to be made visible once there is a page to go
  // back to.
  addButton(c, "left_btn", arrowButton("menuCustomersLeft", true), 96, 316).visible = false;
  addButton(c, "right_btn", arrowButton("menuCustomersRight", false), 544, 316);
  return c.done();
}

}  // namespace varovaZadi::art::menu
