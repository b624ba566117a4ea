/*
 * Draws the worker's hats and packs each into a clip of two frames, one per view. The builder
 * looks the tag up in a table of drawing functions and calls the one it finds twice, first for the
 * front and then for the back, each time with a fresh pen. The drawers share one signature and
 * paint from back to front, so the order of calls inside them decides what covers what. The public
 * list of tags is kept apart from the lookup table, and the two must name the same hats.
 */
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "clips/art/ArtKit.h"
#include "clips/hud/HudSymbols.h"

// The worker's hats. Each is drawn around the centre of the worker's head
// (radius 34, its top at y -34): the hat's lower edge meets the forehead at
// about y -20, brims come a little further down. "front" is the hat as seen
// from the front, "back" as seen from behind the worker at the counter.
namespace varovaZadi::art {

using namespace palette;

namespace {

// Colours only the hats use.
constexpr uint32_t PAPER = 0xfffdf6;
// Other shades of the cap are derived from this colour with darker, so changing it recolours the
// whole cap, badge lettering included.
constexpr uint32_t KNIT = 0x4aa3df;
constexpr uint32_t FUR = 0xe6c79a;
constexpr uint32_t LEATHER = 0x7a4a24;
constexpr uint32_t STRAW = 0xf3d27a;
constexpr uint32_t STRAW_DARK = 0xd9ad4a;
constexpr uint32_t SOMBRERO = 0xf2b84b;
constexpr uint32_t NAVY = 0x2c3e66;
constexpr uint32_t PIRATE = 0x2b2430;
constexpr uint32_t RANGER = 0xc9a06a;
constexpr uint32_t HORN = 0xfff0d4;
constexpr uint32_t JEWEL_BLUE = 0x4aa3df;
constexpr uint32_t JEWEL_GREEN = 0x6fcf3a;

// A figure symmetric about x 0, from its half drawn from the axis round to
// the axis.
Path both(Path half) { return half.mirrorClose(); }

// The curved strip of a band around the forehead, from y `top` to `bottom`
// at its sides, `rise` higher in the middle.
Path band(double halfWidth, double top, double bottom, double rise) {
  // The control points lie `rise` above the ends, but a quadratic curve reaches only halfway to
  // its control point. With (36, -26, -16, 12) the upper edge peaks at y -32 and the lower one at
  // y -22.
  return Path()
      .move(-halfWidth, top)
      .quad(0, top - rise, halfWidth, top)
      .line(halfWidth, bottom)
      .quad(0, bottom - rise, -halfWidth, bottom)
      .close();
}

// A visor's brim as it comes toward the viewer.
Path frontBrim(double halfWidth, double y, double depth) {
  // The lower corners lie 8 inside halfWidth, and both long edges bow upward by half their control
  // offset. For (38, -18, 12) the upper edge peaks at y -24, the lower corners are at y -6, and
  // the lower edge rises to y -10 in the middle.
  return Path()
      .move(-halfWidth, y)
      .quad(0, y - 12, halfWidth, y)
      .quad(halfWidth + 4, y + depth * 0.6, halfWidth - 8, y + depth)
      .quad(0, y + depth - 8, -halfWidth + 8, y + depth)
      .quad(-halfWidth - 4, y + depth * 0.6, -halfWidth, y)
      .close();
}

// The shapes scale with r, so the bun and patty stay inside the disc at any size, but the outline
// widths are fixed and look heavier on a small badge.
void burgerBadge(Pen& pen, double x, double y, double r) {
  pen.circle(x, y, r, APRON, 2);
  pen.path(Path().move(x - r * 0.6, y).quad(x - r * 0.6, y - r * 0.7, x, y - r * 0.7).quad(x + r * 0.6, y - r * 0.7,
                                                                                           x + r * 0.6, y).close(),
           BUN, 1.2);
  pen.rect(x - r * 0.62, y + r * 0.08, r * 1.24, r * 0.32, r * 0.15, PATTY_MEDIUM, 1.2);
}

// The band is common to both views. The back adds the strap and returns before the brim and badge,
// which belong to the front.
void visor(Pen& pen, bool back) {
  pen.path(band(36, -26, -16, 12), UNIFORM_SHIRT, LINE);
  if (back) {
    pen.rect(-8, -37, 16, 10, 3, APRON, LINE_FINE);
    pen.line(Path().move(-4, -32).line(4, -32), 1.5);
    return;
  }
  // Painted after the band, whose lower edge it covers: the brim starts at y -18 at the sides, 2
  // above the band's end.
  pen.path(frontBrim(38, -18, 12), UNIFORM_CAP_BRIM, LINE);
  burgerBadge(pen, 0, -31, 7.5);
}

void paperHat(Pen& pen, bool back) {
  // Only the control point differs between the views, -60 or -64, which puts the middle of the
  // crown at y -54 behind and y -56 in front.
  pen.path(Path().move(-38, -20).line(-31, -48).quad(0, back ? -60 : -64, 31, -48).line(38, -20).quad(0, -30, -38, -20).close(),
           PAPER, LINE);
  pen.path(band(38, -27, -20, 10), CREAM_DIM, LINE_FINE);
  pen.line(Path().move(-36, -33).quad(0, -44, 36, -33), 3, UI_RED);
  if (back) {
    pen.line(Path().move(0, -58).line(0, -38), 1.8);
  } else {
    pen.line(Path().move(-20, -50).quad(0, -40, 20, -50), 1.8, CARD_SHADOW);
    burgerBadge(pen, 0, -46, 6);
  }
}

void winterCap(Pen& pen, bool back) {
  pen.path(both(Path().move(0, -68).quad(38, -68, 38, -26).line(0, -26)), KNIT, LINE);
  // The stripe has no outline of its own. The next line strokes just its upper and lower edges, so
  // no ink is laid along its sides or down the middle.
  pen.path(both(Path().move(0, -52).line(33, -52).quad(36, -46, 36, -42).line(0, -42)), WHITE, 0);
  pen.line(Path().move(-33, -52).line(33, -52).move(-36, -42).line(36, -42), LINE_FINE);
  // The cuff spans y -34 to -18 and hides the cap's lower edge at y -26.
  pen.rect(-40, -34, 80, 16, 8, darker(KNIT, 0.2), LINE);
  Path ribs;
  // Nine separate strokes gathered in one path, so a single line call paints them all.
  for (double x = -32; x <= 32; x += 8) ribs.move(x, -31).line(x, -21);
  pen.line(ribs, 1.6, darker(KNIT, 0.45));
  // The bobble, fluffy all round.
  for (int i = 0; i < 8; ++i) {
    const double a = i * 45.0;
    // The tiny arc serves only to find a point: its end, read through current(), lies on the
    // circle of radius 8 at angle a, give or take half a degree.
    Path p = Path().arc(0, -74, 8, 8, a, a + 0.5);
    pen.circle(p.current().x, p.current().y, 4, WHITE, LINE_FINE);
  }
  // The puffs reach from 4 to 12 out from the centre. This disc of radius 8 has no outline and
  // hides their inner halves, leaving a scalloped rim.
  pen.circle(0, -74, 8, WHITE, 0);
  if (back) {
    pen.line(Path().move(0, -66).line(0, -54), 1.8, darker(KNIT, 0.4));
  } else {
    pen.rect(-8, -30, 16, 9, 2, CREAM, 1.8);
    pen.line(Path().move(-4, -25.5).line(4, -25.5).move(0, -29).line(0, -22), 1.5, KNIT);
  }
}

// Stacked from the bottom up like the burger itself, so each layer overlaps the one beneath. Only
// the face depends on the view.
void burgerHat(Pen& pen, bool back) {
  pen.rect(-38, -32, 76, 14, 7, BUN_HEEL, LINE);
  pen.rect(-41, -43, 82, 12, 6, PATTY_MEDIUM, LINE);
  pen.path(Path().move(-36, -44).line(36, -44).line(30, -36).line(22, -43).line(10, -33).line(0, -43).line(-14, -35)
               .line(-22, -43).line(-32, -37).close(),
           CHEESE, LINE_FINE);
  Path leaf;
  leaf.move(-44, -45);
  // Six bumps, each ending 15 further right. The first is 14.5 wide because the leaf starts at x
  // -44, and the last ends at x 45.5, just before the closing line back to 44.
  for (int i = 0; i < 6; ++i) leaf.quad(-37 + 15 * i, -54, -29.5 + 15 * i, -45);
  leaf.line(44, -45).close();
  pen.path(leaf, LETTUCE, LINE_FINE);
  pen.path(both(Path().move(0, -84).quad(42, -84, 42, -50).line(0, -50)), BUN, LINE);
  pen.ellipse(-16, -76, 10, 4, lighter(BUN, 0.5), 0).alpha(0.6);
  const double seeds[][2] = {{-22, -66}, {-6, -78}, {12, -72}, {26, -62}, {2, -62}, {-30, -56}, {32, -54}};
  for (const auto& s : seeds) pen.ellipse(s[0], s[1], 3, 1.8, SESAME, 1.2);
  if (!back) {
    // A cheerful face on the top bun.
    pen.ellipse(-10, -62, 3, 4, INK, 0).ellipse(10, -62, 3, 4, INK, 0);
    pen.line(Path().move(-7, -55).quad(0, -50, 7, -55), 2.2);
    pen.ellipse(-17, -56, 4, 2.5, CHEEK, 0).alpha(0.7).ellipse(17, -56, 4, 2.5, CHEEK, 0).alpha(0.7);
  }
}

// Fluffy fur: a band whose top and bottom edges are little bumps.
Path furBand(double x0, double x1, double y0, double y1) {
  // The outline runs right along the top and then back left along the bottom, so it closes without
  // crossing itself.
  Path p;
  p.move(x0, y0);
  // The count is rounded down and the step then stretched to fill the width exactly: 80 wide gives
  // 8 bumps of 10, and 84 gives 9 of about 9.33. The width must be at least 9, or there are no
  // bumps to divide by.
  const int bumps = static_cast<int>((x1 - x0) / 9);
  const double step = (x1 - x0) / bumps;
  for (int i = 0; i < bumps; ++i) p.quad(x0 + step * (i + 0.5), y0 - 5, x0 + step * (i + 1), y0);
  p.line(x1, y1);
  for (int i = bumps; i > 0; --i) p.quad(x0 + step * (i - 0.5), y1 + 5, x0 + step * (i - 1), y1);
  return p.close();
}

void furCap(Pen& pen, bool back) {
  // The ear flaps hang down beside the face.
  for (double side : {-1.0, 1.0}) {
    // The flap is described for the right side and mirrored for the left. Both are drawn before
    // the cap and fur band, which cover their upper ends.
    Path flap = Path().move(34, -34).line(46, -30).quad(50, 0, 40, 12).quad(32, 8, 32, -20).close();
    pen.path(side < 0 ? flap.mirrored() : flap, FUR, LINE);
  }
  pen.path(both(Path().move(0, -64).quad(36, -64, 36, -36).line(0, -36)), LEATHER, LINE);
  pen.ellipse(-12, -56, 9, 4, lighter(LEATHER, 0.4), 0).alpha(0.5);
  if (back) {
    // From behind, the fur sits 6 lower and reaches 2 further out on each side than in front.
    pen.path(furBand(-42, 42, -36, -16), FUR, LINE);
    return;
  }
  pen.path(furBand(-40, 40, -42, -22), FUR, LINE);
  Path star;
  // Ten corners 36 degrees apart alternate between radius 7 and 3, which makes five points. The
  // first is at -90 degrees, straight up because y grows downward, and has to be a move since the
  // path is still empty.
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 7 : 3;
    Path at = Path().arc(0, -32, r, r, -90 + 36 * i, -90 + 36 * i + 0.5);
    if (i == 0) {
      star.move(at.current().x, at.current().y);
    } else {
      star.line(at.current().x, at.current().y);
    }
  }
  pen.path(star.close(), UI_RED, 1.8);
}

// The far part of the brim goes down first, then the crown stands on it, and the curled near edge
// comes after both so that it passes in front of the crown's foot.
void sombrero(Pen& pen, bool back) {
  pen.ellipse(0, -26, 80, 14, SOMBRERO, LINE);
  pen.ellipse(0, -28, 62, 8, darker(SOMBRERO, 0.12), 0);
  pen.path(both(Path().move(0, -80).quad(14, -80, 18, -64).line(26, -28).line(0, -28)), SOMBRERO, LINE);
  pen.path(both(Path().move(0, -46).line(23, -46).line(25.5, -34).line(0, -34)), UI_RED, LINE_FINE);
  Path zig;
  zig.move(-24, -40);
  // The corners lie 6 apart from x -21 to 21, at y -44 and -36 in turn, which keeps them inside
  // the red band from y -46 to -34.
  for (int i = 0; i < 8; ++i) zig.line(-21 + 6 * i, i % 2 == 0 ? -44 : -36);
  pen.line(zig, 2, back ? GOLD : UI_GREEN);
  // The brim's near edge curls up toward the viewer.
  pen.path(Path().move(-80, -26).quad(-84, -14, -70, -12).quad(0, -2, 70, -12).quad(84, -14, 80, -26)
               .quad(0, -10, -80, -26).close(),
           lighter(SOMBRERO, 0.15), LINE);
  if (!back) {
    // One colour for each of the seven pompoms, so the array and the loop's limit must change
    // together.
    const uint32_t balls[] = {UI_RED, UI_GREEN, GOLD, UI_BLUE, UI_RED, UI_GREEN, GOLD};
    for (int i = 0; i < 7; ++i) {
      const double x = -60 + 20 * i;
      pen.line(Path().move(x, -9 + std::abs(x) * 0.04).line(x, -3 + std::abs(x) * 0.04), 1.5);
      pen.circle(x, -1 + std::abs(x) * 0.04, 3.5, balls[i], 1.5);
    }
  }
}

void strawHat(Pen& pen, bool back) {
  pen.ellipse(0, -24, 58, 11, STRAW, LINE);
  Path weave;
  // The factor 0.19 is the brim's own ratio of height to width, 11 to 58, so the rings look flat
  // on it. The angles from 10 to 170 degrees cover the near side, as y grows downward.
  for (int r : {44, 32}) weave.arc(0, -24, r, r * 0.19, 10, 170);
  pen.line(weave, 1.3, STRAW_DARK);
  pen.path(both(Path().move(0, -58).line(26, -58).quad(31, -58, 31, -52).line(29, -27).line(0, -25)), STRAW, LINE);
  pen.path(both(Path().move(0, -40).line(30, -40).line(29.5, -31).line(0, -30)), UI_RED, LINE_FINE);
  pen.line(Path().move(-26, -50).line(26, -50), 1.3, STRAW_DARK);
  if (back) {
    // Two ribbon tails, with the knot painted last over the place where they meet.
    pen.path(Path().move(-4, -34).line(-14, -8).line(-6, -10).line(0, -31).close(), UI_RED, LINE_FINE);
    pen.path(Path().move(4, -34).line(12, -9).line(4, -12).line(0, -31).close(), UI_RED, LINE_FINE);
    pen.circle(0, -35, 4, SHOP_RED_DARK, LINE_FINE);
    return;
  }
  // A daisy tucked into the band.
  for (int i = 0; i < 6; ++i) {
    // Six petals of radius 3.6 on a ring of radius 6 have centres 6 apart, so neighbours overlap
    // by 1.2. The yellow disc hides their inner ends.
    Path p = Path().arc(20, -36, 6, 6, i * 60.0, i * 60.0 + 0.5);
    pen.circle(p.current().x, p.current().y, 3.6, WHITE, 1.5);
  }
  pen.circle(20, -36, 3.4, GOLD, 1.5);
}

void captainHat(Pen& pen, bool back) {
  pen.path(both(Path().move(0, -66).quad(46, -66, 44, -50).quad(42, -44, 34, -40).line(0, -40)), WHITE, LINE);
  pen.ellipse(-14, -58, 12, 4, CREAM_DIM, 0);
  // Starts 2 above the white crown's lower edge at y -40, covering that seam in both views.
  pen.rect(-35, -42, 70, 18, 5, NAVY, LINE);
  if (back) {
    pen.circle(-28, -33, 2.5, GOLD, 1.2).circle(28, -33, 2.5, GOLD, 1.2);
    return;
  }
  pen.path(frontBrim(36, -24, 12), INK, LINE);
  pen.line(Path().move(-30, -28).quad(0, -24, 30, -28), 2.5, GOLD);
  // The anchor badge.
  pen.circle(0, -52, 9, GOLD, LINE_FINE);
  // Three strokes in one path: the shaft, the curved arms and the crossbar.
  pen.line(Path().move(0, -58).line(0, -46).move(-4, -49).quad(0, -44, 4, -49).move(-3, -55).line(3, -55), 1.8, NAVY);
}

void chefHat(Pen& pen, bool back) {
  const double puffs[][3] = {{-20, -66, 16}, {20, -66, 16}, {0, -76, 19}};
  // The puffs are outlined and painted first. The body then goes over them without an outline to
  // erase the ink inside, and only its two sides are stroked again.
  for (const auto& p : puffs) pen.circle(p[0], p[1], p[2], WHITE, LINE);
  pen.path(both(Path().move(0, -70).line(27, -70).line(28, -36).line(0, -36)), WHITE, 0);
  pen.line(Path().move(-27, -64).line(-28, -38).move(27, -64).line(28, -38), LINE);
  pen.line(Path().move(-10, -60).quad(-12, -50, -10, -40).move(10, -60).quad(12, -50, 10, -40), 1.6, CREAM_DIM);
  pen.rect(-31, -40, 62, 18, 6, WHITE, LINE);
  Path pleats;
  // Five pleats from x -21 to 21. The step of 10.5 is exact in binary, so the sum reaches 21
  // precisely and the last pleat is not lost to rounding.
  for (double x = -21; x <= 21; x += 10.5) pleats.move(x, -37).line(x, -25);
  pen.line(pleats, 1.5, CARD_SHADOW);
  if (back) {
    pen.path(Path().move(-2, -30).line(-10, -16).line(-4, -15).line(0, -28).close(), WHITE, LINE_FINE);
    pen.path(Path().move(2, -30).line(10, -16).line(4, -15).line(0, -28).close(), WHITE, LINE_FINE);
  }
}

// The two views have different outlines, not just different trim: behind, the lower edge arches up
// to y -34 in the middle, while in front it dips to a point at y -20.
void pirateHat(Pen& pen, bool back) {
  if (back) {
    Path hat = Path().move(-48, -26).quad(-46, -62, 0, -64).quad(46, -62, 48, -26).quad(0, -42, -48, -26).close();
    pen.path(hat, PIRATE, LINE);
    pen.line(Path().move(-44, -28).quad(0, -44, 44, -28), 3, GOLD);
    return;
  }
  Path hat = Path().move(-50, -34).quad(-38, -62, 0, -64).quad(38, -62, 50, -34).quad(26, -38, 0, -20).quad(-26, -38, -50, -34)
                 .close();
  pen.path(hat, PIRATE, LINE);
  pen.line(Path().move(-45, -35).quad(-24, -36, 0, -24).quad(24, -36, 45, -35), 3, GOLD);
  // Skull and crossbones.
  pen.line(Path().move(-9, -36).line(9, -48).move(-9, -48).line(9, -36), 3.2, WHITE);
  // Drawn over the bones, whose crossing at y -42 it hides because the skull reaches down to y
  // -40.
  pen.circle(0, -47, 7, WHITE, 1.5);
  pen.rect(-3.5, -42, 7, 4, 1.5, WHITE, 1.2);
  // The eyes use the hat's own colour, so they look like holes in the skull.
  pen.circle(-2.5, -47.5, 1.6, PIRATE, 0).circle(2.5, -47.5, 1.6, PIRATE, 0);
}

void rangerHat(Pen& pen, bool back) {
  pen.ellipse(0, -24, 62, 10, RANGER, LINE);
  // The half outline starts at y -58 on the axis and rises to -66 at x 10, so mirroring it leaves
  // a dent in the middle of the crown.
  pen.path(both(Path().move(0, -58).line(10, -66).quad(26, -64, 27, -30).line(0, -28)), RANGER, LINE);
  pen.line(Path().move(0, -58).line(0, -44).move(-14, -60).quad(-10, -50, -12, -40).move(14, -60).quad(10, -50, 12, -40),
           1.8, darker(RANGER, 0.3));
  pen.path(both(Path().move(0, -40).line(27, -40).line(27, -32).line(0, -31)), LEATHER, LINE_FINE);
  if (back) {
    pen.rect(-6, -40, 12, 8, 2, GOLD, 1.5);
  } else {
    pen.line(Path().move(-50, -21).quad(0, -12, 50, -21), 1.5, darker(RANGER, 0.3));
  }
}

void vikingHelmet(Pen& pen, bool back) {
  // Horns and their rings are described for the right and mirrored for the left. They come before
  // the helmet, which covers the roots.
  for (double side : {-1.0, 1.0}) {
    Path horn = Path().move(30, -44).quad(50, -46, 56, -76).quad(44, -62, 28, -58).close();
    pen.path(side < 0 ? horn.mirrored() : horn, HORN, LINE);
    Path ring = Path().move(34, -52).line(40, -56);
    pen.line(side < 0 ? ring.mirrored() : ring, 1.8, CARD_SHADOW);
  }
  pen.path(both(Path().move(0, -66).quad(37, -66, 37, -28).line(0, -28)), METAL_LIGHT, LINE);
  pen.ellipse(-14, -54, 8, 5, WHITE, 0).alpha(0.6);
  pen.line(Path().move(0, -66).line(0, -34), 3, METAL);
  pen.rect(-39, -36, 78, 14, 5, METAL, LINE);
  // Six rivets, 12 apart from x -30 to 30.
  for (double x = -30; x <= 30; x += 12) pen.circle(x, -29, 2, METAL_LIGHT, 1.2);
  if (!back) pen.rect(-4, -30, 8, 22, 3, METAL, LINE_FINE);
}

void crown(Pen& pen, bool back) {
  // The red lining is painted first so that it shows between the gold points.
  pen.path(both(Path().move(0, -60).quad(28, -60, 30, -30).line(0, -30)), SHOP_RED_DEEP, LINE_FINE);
  Path points;
  points.move(-34, -22).line(-38, -62).line(-22, -44).line(-12, -68).line(0, -48).line(12, -68).line(22, -44)
      .line(38, -62).line(34, -22).quad(0, -30, -34, -22).close();
  pen.path(points, GOLD, LINE);
  pen.path(band(35, -34, -22, 8), darker(GOLD, 0.12), LINE_FINE);
  // These are the same four coordinates as the tips in the outline above, so moving a point means
  // moving its pearl too.
  for (const auto& tip : {std::pair{-38.0, -62.0}, {-12.0, -68.0}, {12.0, -68.0}, {38.0, -62.0}}) {
    pen.circle(tip.first, tip.second, 3.6, WHITE, 1.5);
  }
  if (back) {
    pen.circle(0, -29, 3, UI_RED, 1.2).circle(-20, -27, 3, UI_RED, 1.2).circle(20, -27, 3, UI_RED, 1.2);
    return;
  }
  pen.ellipse(0, -30, 6, 5, UI_RED, LINE_FINE);
  pen.ellipse(-20, -28, 4.5, 4, JEWEL_BLUE, LINE_FINE).ellipse(20, -28, 4.5, 4, JEWEL_GREEN, LINE_FINE);
  pen.ellipse(-1.5, -31.5, 2, 1.2, WHITE, 0).alpha(0.7);
}

using HatDrawer = void (*)(Pen&, bool);

// Built once, on the first call. The keys are the public tags and need not match the function
// names: oldvisor leads to paperHat and viking to vikingHelmet.
const std::map<std::string, HatDrawer>& drawers() {
  static const std::map<std::string, HatDrawer> all = {
      {"visor", visor},         {"oldvisor", paperHat},   {"wintercap", winterCap},   {"burgerhat", burgerHat},
      {"furcap", furCap},       {"sombrero", sombrero},   {"strawhat", strawHat},     {"captainhat", captainHat},
      {"chefhat", chefHat},     {"piratehat", pirateHat}, {"rangerhat", rangerHat},   {"viking", vikingHelmet},
      {"crown", crown},
  };
  return all;
}

}  // namespace

// Kept as a list of its own because a map is sorted by key and would lose this order. Each tag
// here also needs an entry in drawers(), or its clip comes out without a hat.
const std::vector<std::string>& workerHatTags() {
  static const std::vector<std::string> tags = {"visor",      "oldvisor", "wintercap", "burgerhat", "furcap",
                                                "sombrero",   "strawhat", "captainhat", "chefhat",  "piratehat",
                                                "rangerhat",  "viking",   "crown"};
  return tags;
}

// The clip's name joins a fixed prefix, the sex and the tag, as in newworkerhat_female_visor.
// Frame 1 is the front and frame 2 the back, and callers can rely on both labels whatever the tag.
std::shared_ptr<rt::SymbolDef> buildWorkerHat(const std::string& tag, bool female) {
  ClipMaker clip(std::string("newworkerhat_") + (female ? "female" : "male") + "_" + tag, 2);
  clip.startStopped().label(1, "front").label(2, "back").stop(1).stop(2);
  const auto found = drawers().find(tag);
  // An unknown tag is not an error: the result is the same two labelled frames with nothing drawn
  // in them.
  if (found == drawers().end()) return clip.done();
  for (int view = 0; view < 2; ++view) {
    Pen pen;
    found->second(pen, view == 1);
    // Her fuller hair lifts the hat a little and wants it a touch wider.
    auto& hat = clip.draw("hat", pen.done(), 0, female ? -3 : 0, view + 1, view + 1);
    // Only the width is scaled: a half width of 38 becomes 39.9, and the height stays as drawn.
    if (female) hat.keys[0].scaleX = 1.05;
  }
  return clip.done();
}

}  // namespace varovaZadi::art
