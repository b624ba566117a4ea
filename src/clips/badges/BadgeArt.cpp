/*
 * Builds one clip whose frames are the badge pictures. buildBadgePictures() walks the table from
 * pictures() and, for each row, places a medal, an optional hat, a banner and a caption that live
 * on that row's frame alone. The row supplies what varies: emblem() switches on its kind and draws
 * it in the row's tint with the small helpers above it, which work in medal coordinates. The
 * origin is the medal's centre and y grows downwards. Within a pen, later shapes cover earlier
 * ones, so the order of the drawing calls matters.
 */
#include <array>
#include <cmath>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/badges/BadgeSymbols.h"

// The badge pictures: a medal in the colour of what was earned, the emblem
// of its kind in the middle, and the count (or the rank) on a banner below,
// so that each badge tells at a glance what it was earned for.
namespace varovaZadi::art {

namespace {

using namespace palette;

enum class Emblem {
  RankStar, Gamepad, Trophy, Trophies, ShoppingBag, Poster, Plant, Timer, Bell, HatStack, Seal, WaitClock,
  Flame, Burger, PerfectStar, Ribbon, Smile, Money, Crowd, Cheese, Sauce, Hat, Patty, CheeseSlice, Tomato,
  Lettuce, Pickle, Onion, Mushroom, Bacon, OnionRing,
};

struct BadgePicture {
  Emblem emblem;
  uint32_t tint;
  const char* label;
  // The hat a hat badge wears.
  const char* hat;
};

// clang-format off
const std::array<BadgePicture, BADGE_PICTURES>& pictures() {
  // A row's place is its badge number, and it lands on frame place + 1, so inserting or reordering
  // rows changes which badge shows what. One row too many does not compile, but one too few does:
  // the last entry would be zero-filled, giving a RankStar with a null label.
  static const std::array<BadgePicture, BADGE_PICTURES> rows = {{
      {Emblem::RankStar, palette::MEDAL_BRONZE, "5", nullptr},
      {Emblem::RankStar, palette::MEDAL_BRONZE, "10", nullptr},
      {Emblem::RankStar, palette::MEDAL_SILVER, "20", nullptr},
      {Emblem::RankStar, palette::MEDAL_SILVER, "30", nullptr},
      {Emblem::RankStar, palette::MEDAL_GOLD, "40", nullptr},
      {Emblem::RankStar, palette::MEDAL_GOLD, "53", nullptr},
      {Emblem::Gamepad, palette::UI_PURPLE, "7", nullptr},
      {Emblem::Trophy, palette::MEDAL_SILVER, "1", nullptr},
      {Emblem::Trophy, palette::MEDAL_GOLD, "20", nullptr},
      {Emblem::Trophies, palette::MEDAL_SILVER, "7", nullptr},
      {Emblem::Trophies, palette::MEDAL_GOLD, "35", nullptr},
      {Emblem::ShoppingBag, palette::SHOP_RED, "50", nullptr},
      {Emblem::Poster, palette::UI_BLUE, "8", nullptr},
      {Emblem::Plant, palette::GRASS, "8", nullptr},
      {Emblem::Timer, palette::UI_ORANGE, "3", nullptr},
      {Emblem::Bell, palette::UI_YELLOW, "6", nullptr},
      {Emblem::HatStack, palette::UI_PURPLE, "12", nullptr},
      {Emblem::Seal, palette::SEAL_BRONZE, "5", nullptr},
      {Emblem::Seal, palette::SEAL_BRONZE, "15", nullptr},
      {Emblem::Seal, palette::SEAL_SILVER, "10", nullptr},
      {Emblem::Seal, palette::SEAL_GOLD, "15", nullptr},
      {Emblem::Seal, palette::SEAL_GOLD, "65", nullptr},
      {Emblem::WaitClock, palette::UI_BLUE, "20", nullptr},
      {Emblem::Flame, palette::UI_ORANGE, "20", nullptr},
      {Emblem::Burger, palette::UI_GREEN, "20", nullptr},
      {Emblem::PerfectStar, palette::GOLD, "30", nullptr},
      {Emblem::Ribbon, palette::RIBBON_BLUE, "1", nullptr},
      {Emblem::Ribbon, palette::RIBBON_BLUE, "5", nullptr},
      {Emblem::Smile, palette::UI_GREEN, "90%", nullptr},
      {Emblem::Smile, palette::UI_GREEN, "95%", nullptr},
      {Emblem::Money, palette::UI_GREEN, "1", nullptr},
      {Emblem::Money, palette::UI_GREEN, "4", nullptr},
      {Emblem::Crowd, palette::CLOTH_MID_RED, "4", nullptr},
      {Emblem::Crowd, palette::CLOTH_NAVY, "7", nullptr},
      {Emblem::Crowd, palette::CLOTH_QUARROW, "2", nullptr},
      {Emblem::Crowd, palette::GOLD, "65", nullptr},
      {Emblem::Cheese, palette::CHEESE, "3", nullptr},
      {Emblem::Sauce, palette::KETCHUP, "5", nullptr},
      {Emblem::Burger, palette::BUN, "17", nullptr},
      {Emblem::Hat, palette::UI_BLUE, "30", "oldvisor"},
      {Emblem::Hat, palette::UI_BLUE, "30", "wintercap"},
      {Emblem::Hat, palette::UI_BLUE, "30", "burgerhat"},
      {Emblem::Hat, palette::UI_BLUE, "40", "furcap"},
      {Emblem::Hat, palette::UI_BLUE, "40", "sombrero"},
      {Emblem::Hat, palette::UI_BLUE, "45", "strawhat"},
      {Emblem::Hat, palette::UI_BLUE, "45", "captainhat"},
      {Emblem::Hat, palette::UI_BLUE, "50", "chefhat"},
      {Emblem::Hat, palette::UI_BLUE, "60", "piratehat"},
      {Emblem::Hat, palette::UI_BLUE, "70", "rangerhat"},
      {Emblem::Hat, palette::UI_BLUE, "80", "viking"},
      {Emblem::Hat, palette::UI_BLUE, "100", "crown"},
      {Emblem::Patty, palette::PATTY_MEDIUM, "5", nullptr},
      {Emblem::Patty, palette::PATTY_MEDIUM, "30", nullptr},
      {Emblem::Patty, palette::PATTY_RARE, "30", nullptr},
      {Emblem::Patty, palette::PATTY_WELL_DONE, "30", nullptr},
      {Emblem::CheeseSlice, palette::CHEESE, "30", nullptr},
      {Emblem::CheeseSlice, palette::SWISS, "30", nullptr},
      {Emblem::CheeseSlice, palette::PEPPERJACK, "30", nullptr},
      {Emblem::Tomato, palette::TOMATO, "30", nullptr},
      {Emblem::Lettuce, palette::LETTUCE, "30", nullptr},
      {Emblem::Pickle, palette::PICKLE, "30", nullptr},
      {Emblem::Onion, palette::ONION, "30", nullptr},
      {Emblem::Mushroom, palette::MUSHROOM, "30", nullptr},
      {Emblem::Bacon, palette::BACON, "30", nullptr},
      {Emblem::OnionRing, palette::ONION_RING, "30", nullptr},
      {Emblem::Sauce, palette::KETCHUP, "30", nullptr},
      {Emblem::Sauce, palette::MUSTARD, "30", nullptr},
      {Emblem::Sauce, palette::MAYO, "30", nullptr},
      {Emblem::Sauce, palette::BBQ_SAUCE, "30", nullptr},
      {Emblem::Sauce, palette::SPECIAL_SAUCE, "30", nullptr},  }};
  return rows;
}
// clang-format on

Path star(double cx, double cy, double outer, double inner, int points = 5) {
  // The corners alternate between the outer and the inner radius, starting straight up at -90
  // degrees and stepping 180 / points. star(0, -2, 20, 9) steps 36 degrees: first (0, -22), then
  // about (5.3, -9.3).
  Path p;
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -M_PI / 2 + i * M_PI / points;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) p.move(x, y);
    else p.line(x, y);
  }
  return p.close();
}

// Everything but the line width is measured in s from (cx, cy): at s 1.3 and cy -4 the cup's rim
// is at -22.2 and the foot ends at 12.9.
void trophy(Pen& pen, double cx, double cy, double s, uint32_t tint) {
  pen.path(Path().move(cx, cy - 14 * s).line(cx + 12 * s, cy - 14 * s).quad(cx + 12 * s, cy + 2 * s, cx, cy + 4 * s)
               .mirrorClose(cx), tint, LINE_FINE);
  pen.rect(cx - 3 * s, cy + 3 * s, 6 * s, 6 * s, 0, tint, LINE_FINE);
  pen.rect(cx - 8 * s, cy + 9 * s, 16 * s, 4 * s, 1, WOOD_DARK, LINE_FINE);
  // mirrorClose() would join the handles into one closed figure, so each is its own open stroke
  // with the x offsets negated.
  pen.line(Path().move(cx + 12 * s, cy - 11 * s).quad(cx + 19 * s, cy - 10 * s, cx + 10 * s, cy - 2 * s), LINE_FINE);
  pen.line(Path().move(cx - 12 * s, cy - 11 * s).quad(cx - 19 * s, cy - 10 * s, cx - 10 * s, cy - 2 * s), LINE_FINE);
}

// The shoulders come first so that the head hides their top, which starts at cy + 0.6 r, inside
// the circle. They end at cy + 1.9 r; with r 7 and cy -8 that is 5.3.
void face(Pen& pen, double cx, double cy, double r, uint32_t skin, uint32_t shirt) {
  pen.path(Path().move(cx, cy + r * 0.6).quad(cx + r * 1.3, cy + r * 0.7, cx + r * 1.2, cy + r * 1.9).line(cx, cy + r * 1.9)
               .mirrorClose(cx), shirt, LINE_FINE);
  pen.circle(cx, cy, r, skin, LINE_FINE);
  pen.circle(cx - r * 0.35, cy - r * 0.1, r * 0.12, INK, 0);
  pen.circle(cx + r * 0.35, cy - r * 0.1, r * 0.12, INK, 0);
  pen.line(Path().move(cx - r * 0.4, cy + r * 0.3).quad(cx, cy + r * 0.65, cx + r * 0.4, cy + r * 0.3), 1.5);
}

// Centred on x = 0, since mirrorClose() is left at its default axis; only height and scale can be
// chosen. The layers meet without gaps: bun down to cy - 5 s, lettuce to cy - 1 s, patty to cy + 5
// s, heel to cy + 11 s.
void burger(Pen& pen, double cy, double s) {
  pen.path(Path().move(0, cy - 16 * s).quad(17 * s, cy - 16 * s, 17 * s, cy - 5 * s).line(0, cy - 5 * s).mirrorClose(), BUN,
           LINE_FINE);
  pen.rect(-17 * s, cy - 5 * s, 34 * s, 4 * s, 2, LETTUCE, LINE_FINE);
  pen.rect(-16 * s, cy - 1 * s, 32 * s, 6 * s, 3, PATTY_MEDIUM, LINE_FINE);
  pen.rect(-16 * s, cy + 5 * s, 32 * s, 6 * s, 3, BUN_HEEL, LINE_FINE);
  // The seeds move with s but keep their radius of 1.2, so on a small burger they look larger in
  // proportion.
  pen.circle(-6 * s, cy - 11 * s, 1.2, SESAME, 0);
  pen.circle(5 * s, cy - 12 * s, 1.2, SESAME, 0);
}

void sauceBottle(Pen& pen, uint32_t colour) {
  pen.path(Path().move(0, -22).line(3, -22).line(4, -14).quad(11, -10, 11, -2).line(11, 14).quad(11, 17, 7, 17).line(0, 17)
               .mirrorClose(), colour, LINE_FINE);
  pen.rect(-7, -2, 14, 9, 2, CREAM_LIGHT, 1.5);
}

// The emblem of a kind, drawn around the medal's centre, about 40 points across.
void emblem(Pen& pen, const BadgePicture& pic) {
  const uint32_t tint = pic.tint;
  // There is no default, so a new kind of emblem without a case here leaves the medal's disc
  // empty.
  switch (pic.emblem) {
    case Emblem::RankStar:
      pen.path(star(0, -2, 20, 9), tint, LINE_FINE);
      pen.path(star(-4, -7, 5, 2.5, 4), lighter(tint, 0.6), 0);
      break;
    case Emblem::Gamepad:
      pen.path(Path().move(0, -10).line(14, -10).quad(24, -10, 22, 6).quad(20, 14, 13, 8).line(0, 6).mirrorClose(), tint,
               LINE_FINE);
      pen.rect(-15, -4, 9, 3, 1, WHITE, 0).rect(-12, -7, 3, 9, 1, WHITE, 0);
      pen.circle(10, -4, 2.5, UI_RED, 1).circle(15, -1, 2.5, UI_YELLOW, 1);
      break;
    case Emblem::Trophy:
      trophy(pen, 0, -4, 1.3, tint);
      break;
    case Emblem::Trophies:
      // The two outer cups are drawn first, 0.4 short of the middle on either side, and the
      // larger, lighter one is then laid over both.
      trophy(pen, -10, -2, 0.8, tint);
      trophy(pen, 10, -2, 0.8, tint);
      trophy(pen, 0, -7, 1.0, lighter(tint, 0.2));
      break;
    case Emblem::ShoppingBag:
      // The handle goes down first, so the bag's top edge at y -12 covers its two cut ends.
      pen.line(Path().move(-7, -12).quad(-7, -22, 0, -22).quad(7, -22, 7, -12), LINE_FINE);
      pen.path(Path().move(0, -12).line(14, -12).line(16, 14).line(0, 14).mirrorClose(), tint, LINE_FINE);
      pen.path(star(0, 1, 7, 3), GOLD_PALE, 1.5);
      break;
    case Emblem::Poster:
      pen.rect(-14, -19, 28, 34, 2, tint, LINE_FINE);
      pen.rect(-10, -15, 20, 16, 1, SKY_TOP, 1.5);
      pen.circle(4, -10, 3, SUN, 0);
      pen.rect(-10, 5, 20, 3, 1, WHITE, 0).rect(-10, 10, 13, 2, 1, WHITE, 0);
      break;
    case Emblem::Plant:
      pen.path(Path().move(0, -2).quad(-16, -8, -12, -22).quad(2, -18, 0, -2).close(), tint, LINE_FINE);
      pen.path(Path().move(0, -2).quad(16, -10, 13, -20).quad(-1, -18, 0, -2).close(), GRASS_DARK, LINE_FINE);
      pen.path(Path().move(0, 0).line(11, 0).line(8, 16).line(0, 16).mirrorClose(), SHOP_RED, LINE_FINE);
      break;
    case Emblem::Timer:
      pen.circle(0, 0, 17, tint, LINE_FINE);
      pen.circle(0, 0, 12, WHITE, 1.5);
      pen.rect(-3, -22, 6, 5, 1, METAL, 1.5);
      pen.line(Path().move(0, 0).line(0, -9), 2.5).line(Path().move(0, 0).line(6, 3), 2.5);
      break;
    case Emblem::Bell:
      pen.path(Path().move(0, -18).quad(13, -18, 13, -2).line(17, 8).line(0, 8).mirrorClose(), tint, LINE_FINE);
      pen.circle(0, 11, 4, BRASS, 1.5);
      pen.rect(-20, 14, 40, 5, 2, METAL, 1.5);
      break;
    case Emblem::HatStack:
      // The brim comes first; the crown reaches down to y 5, a point below the brim's top edge at
      // 4, and hides the seam.
      pen.path(Path().move(0, 4).line(18, 4).quad(20, 10, 0, 10).mirrorClose(), CLOTH_CHARCOAL, LINE_FINE);
      pen.path(Path().move(0, -18).line(11, -18).line(11, 5).line(0, 5).mirrorClose(), tint, LINE_FINE);
      pen.rect(-11, -3, 22, 4, 0, GOLD, 0);
      break;
    case Emblem::Seal:
      // With radii as close as 18 and 15 and 12 points, star() gives a notched rim instead of
      // spikes: 24 corners, one every 15 degrees.
      pen.path(star(0, -3, 18, 15, 12), tint, LINE_FINE);
      pen.circle(0, -3, 10, lighter(tint, 0.35), 1.5);
      pen.path(star(0, -3, 6, 3), darker(tint, 0.2), 0);
      break;
    case Emblem::WaitClock:
      pen.circle(0, -2, 17, WHITE, LINE_FINE);
      // The ring lies over the disc's outer 3 points, so the tint becomes a rim around the white
      // face.
      pen.ring(0, -2, 14, 17, tint);
      pen.line(Path().move(0, -2).line(0, -13), 2.5).line(Path().move(0, -2).line(8, -2), 2.5);
      break;
    case Emblem::Flame:
      // The flame leans, so its whole outline is given instead of a mirrored half. The last curve
      // already returns to (0, -22), and close() only joins the ends.
      pen.path(Path().move(0, -22).quad(16, -8, 12, 6).quad(8, 16, 0, 16).quad(-10, 16, -12, 6).quad(-14, -6, -4, -12)
                   .quad(-2, -4, 2, -4).quad(4, -12, 0, -22).close(), tint, LINE_FINE);
      pen.path(Path().move(0, -2).quad(7, 4, 4, 11).quad(0, 14, -4, 11).quad(-6, 4, 0, -2).close(), UI_YELLOW, 0);
      break;
    case Emblem::Burger:
      burger(pen, 2, 1.0);
      break;
    case Emblem::PerfectStar:
      pen.path(star(0, -2, 21, 10), tint, LINE_FINE);
      burger(pen, 0, 0.45);
      break;
    case Emblem::Ribbon:
      // The tails go first so that the rosette covers where they start; the second repeats the
      // first with every x negated.
      pen.path(Path().move(-6, 2).line(-12, 22).line(-6, 18).line(-2, 23).line(2, 4).close(), tint, LINE_FINE);
      pen.path(Path().move(6, 2).line(12, 22).line(6, 18).line(2, 23).line(-2, 4).close(), tint, LINE_FINE);
      pen.path(star(0, -6, 15, 12, 10), tint, LINE_FINE);
      pen.circle(0, -6, 8, lighter(tint, 0.4), 1.5);
      break;
    case Emblem::Smile:
      pen.circle(0, -4, 16, UI_YELLOW, LINE_FINE);
      pen.circle(-6, -8, 2.2, INK, 0).circle(6, -8, 2.2, INK, 0);
      pen.line(Path().move(-8, 0).quad(0, 9, 8, 0), 2.5);
      pen.path(Path().move(13, 4).line(19, -2).line(22, 2).line(14, 11).line(9, 6).line(12, 3).close(), tint, 1.5);
      break;
    case Emblem::Money:
      // Two notes of equal size: the lighter one lies behind, 4 points up and to the left of the
      // front one.
      pen.rect(-20, -14, 36, 20, 3, lighter(tint, 0.3), LINE_FINE);
      pen.rect(-16, -10, 36, 20, 3, tint, LINE_FINE);
      pen.circle(2, 0, 6, lighter(tint, 0.5), 1.5);
      pen.circle(-10, 12, 6, GOLD, 1.5).circle(12, 12, 6, GOLD, 1.5);
      break;
    case Emblem::Crowd:
      // The two at the back wear fixed colours. The badge's tint goes to the shirt of the front
      // face, which is larger and drawn last.
      face(pen, -11, -8, 7, SKIN_TAN, CLOTH_SKY_BLUE);
      face(pen, 11, -8, 7, SKIN_PEACH, CLOTH_LIME);
      face(pen, 0, -4, 8.5, SKIN_SAND, tint);
      break;
    case Emblem::Cheese:
      pen.path(Path().move(-18, 8).line(16, -12).line(18, 10).close(), tint, LINE_FINE);
      pen.circle(4, 2, 3, darker(tint, 0.15), 0).circle(12, -2, 2, darker(tint, 0.15), 0);
      break;
    case Emblem::Sauce:
      sauceBottle(pen, tint);
      break;
    case Emblem::Hat:
      break;  // the worker's own hat is placed over the medal
    case Emblem::Patty:
      pen.ellipse(0, 0, 19, 10, tint, LINE_FINE);
      for (int i = -1; i <= 1; ++i) pen.line(Path().move(-8 + i * 6, -5).line(-2 + i * 6, 5), 2, GRILL_MARK);
      break;
    case Emblem::CheeseSlice:
      pen.path(Path().move(-16, -14).line(16, -14).line(16, 6).quad(10, 6, 8, 14).line(-16, 14).close(), tint, LINE_FINE);
      // The kind of cheese is told by its tint alone, so holes and flecks appear only while the
      // table uses these very palette constants.
      if (tint == SWISS) pen.circle(-6, -4, 4, darker(tint, 0.15), 0).circle(7, 2, 3, darker(tint, 0.15), 0)
                            .circle(-4, 8, 2.5, darker(tint, 0.15), 0);
      // Six flecks in a grid, i % 3 the column and i / 3 the row: x is -10, -1 or 8, and y is -6
      // or 4.
      if (tint == PEPPERJACK)
        for (int i = 0; i < 6; ++i) pen.circle(-10 + (i % 3) * 9, -6 + (i / 3) * 10, 1.6, PEPPER_FLECK, 0);
      break;
    case Emblem::Tomato:
      pen.circle(0, 0, 17, tint, LINE_FINE);
      pen.circle(0, 0, 12, lighter(tint, 0.25), 0);
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        pen.ellipse(7 * std::cos(a), 7 * std::sin(a), 2.5, 1.6, TOMATO_SEEDS, 0);
      }
      break;
    case Emblem::Lettuce:
      pen.path(Path().move(-18, 4).quad(-16, -10, -6, -12).quad(0, -18, 6, -12).quad(16, -12, 18, 2).quad(12, 0, 10, 8)
                   .quad(0, 4, -8, 10).quad(-12, 2, -18, 4).close(), tint, LINE_FINE);
      pen.line(Path().move(-10, 4).quad(0, -4, 10, -6), 1.5, LETTUCE_DARK);
      break;
    case Emblem::Pickle:
      pen.circle(0, 0, 16, tint, LINE_FINE);
      pen.circle(0, 0, 11, lighter(tint, 0.3), 0);
      for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        pen.circle(6 * std::cos(a), 6 * std::sin(a), 1.6, PICKLE_DARK, 0);
      }
      break;
    case Emblem::Onion:
      pen.ring(0, 0, 13, 17, darker(tint, 0.1));
      pen.ring(0, 0, 7, 10, tint);
      pen.circle(0, 0, 17, tint, 0).alpha(0);
      pen.line(Path().arc(0, 0, 17, 17, 0, 360), LINE_FINE);
      break;
    case Emblem::Mushroom:
      pen.path(Path().move(0, -14).quad(19, -14, 19, 2).line(0, 2).mirrorClose(), tint, LINE_FINE);
      pen.path(Path().move(0, 2).line(6, 2).line(5, 14).line(0, 14).mirrorClose(), lighter(tint, 0.5), LINE_FINE);
      break;
    case Emblem::Bacon:
      // Each strip's lower edge repeats the upper wave 8 points down, drawn from right to left, so
      // the thickness stays even. The rows start at y -9 and 3, which leaves 4 points between
      // them.
      for (int row = 0; row < 2; ++row) {
        const double y = -9 + row * 12;
        pen.path(Path().move(-18, y).quad(-9, y - 5, 0, y).quad(9, y + 5, 18, y).line(18, y + 8).quad(9, y + 13, 0, y + 8)
                     .quad(-9, y + 3, -18, y + 8).close(), tint, LINE_FINE);
        pen.line(Path().move(-14, y + 4).quad(-6, y, 2, y + 4).quad(8, y + 7, 14, y + 4), 2, BACON_FAT);
      }
      break;
    case Emblem::OnionRing:
      pen.ring(0, 0, 8, 17, tint);
      // ring() is given no line width here, so the outer and inner edges are stroked apart, each a
      // full turn that arc() splits into two halves. The hole shows the medal beneath.
      pen.line(Path().arc(0, 0, 17, 17, 0, 360), LINE_FINE);
      pen.line(Path().arc(0, 0, 8, 8, 0, 360), LINE_FINE);
      pen.circle(-8, -9, 1.5, lighter(tint, 0.5), 0).circle(9, -7, 1.5, lighter(tint, 0.5), 0);
      break;
  }
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildBadgePictures() {
  ClipMaker clip(BADGE_PICTURE, BADGE_PICTURES);
  // The frames are separate badges, not motion, so the clip must not play through them.
  clip.startStopped();
  for (int i = 0; i < BADGE_PICTURES; ++i) {
    const BadgePicture& pic = pictures()[static_cast<size_t>(i)];
    // Frames count from 1 while rows count from 0. The number also ends each child's name, which
    // keeps the names distinct across the clip.
    const int frame = i + 1;
    Pen medal;
    medal.circle(0, 2, 31, PANEL_SHADOW, 0).alpha(0.35);
    // The rim is the 6 points of darker tint left between radius 30 and the cream disc's 24; the
    // emblem is drawn over that disc.
    medal.circle(0, 0, 30, darker(pic.tint, 0.25), LINE_FINE);
    medal.circle(0, 0, 24, CREAM_LIGHT, 1.5);
    if (pic.emblem != Emblem::Hat) emblem(medal, pic);
    clip.draw("medal" + std::to_string(frame), medal.done(), 0, 0, frame, frame);
    // Only the Hat rows carry a name here; the others hold null, which must not reach the string
    // below. The row "crown" asks for the symbol newworkerhat_male_crown, so these suffixes have
    // to match the names of the hat symbols.
    if (pic.hat) {
      auto& hat = clip.place("hat" + std::to_string(frame), std::string("newworkerhat_male_") + pic.hat, 0, 0, frame, frame);
      keys(hat, {key(frame, 0, 6, 0.4, 1, false)});
    }
    Pen banner;
    banner.path(Path().move(0, 16).line(20, 16).line(25, 22).line(20, 28).line(0, 28).mirrorClose(), UI_RED, LINE_FINE);
    clip.draw("banner" + std::to_string(frame), banner.done(), 0, 0, frame, frame);
    TextStyle count;
    count.size = 11;
    count.bold = true;
    // The box spans x -20 to 20, the banner's straight part, and y 15 to 29, so its middle is the
    // banner's own, at 22.
    clip.text("count" + std::to_string(frame), pic.label, count, -20, 15, 40, 14, frame, frame);
  }
  return clip.done();
}

}  // namespace varovaZadi::art
