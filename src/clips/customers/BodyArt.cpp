// The torso with its clothes, patterns and what is worn round the neck,
// drawn about the hips; the skirt of a dress or coat hangs from it.
#include <algorithm>
#include <cmath>

#include "clips/customers/CastArt.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::INK;
using art::Path;
using art::Pen;
using namespace art::palette;

namespace {

constexpr double CX = -2;      // the torso's middle
constexpr double TOP = -78;    // the shoulder line
constexpr double HEM = 8;      // where the top ends over the legs
constexpr double FRONT = -8;   // the line down the front, turned towards the counter

struct Torso {
  double sw, hw;  // half widths at shoulders and hips
  bool belly;
  // Half the width at a height, for patterns inside the outline.
  double halfAt(double y) const {
    // k runs from 0 at the shoulders to 1 at the hem and is held there outside that range. The
    // result lies 3 inside the straight line between the two half widths; a belly adds up to 5,
    // most at mid height. With sw 30 and hw 24, y -35 gives 24, or 29 with a belly.
    const double k = std::clamp((y - TOP) / (HEM - TOP), 0.0, 1.0);
    return sw + (hw - sw) * k - 3 + (belly ? 5 * std::sin(k * 3.14159) : 0);
  }
};

// Goes from the left hem corner along the hem, up the right side, over the shoulders and down the
// left. The belly's 12 goes into the left control points only, so the figure swells towards the
// side its front is turned to while the corners stay put, and clothes fitted to those corners
// still meet.
Path outline(const Torso& t, double hem) {
  const double bulge = t.belly ? 12 : 3;
  return Path()
      .move(CX - t.hw, hem)
      .line(CX + t.hw, hem)
      .cubic(CX + t.hw + 3, hem - 40, CX + t.sw + 6, TOP + 26, CX + t.sw, TOP + 4)
      .quad(CX, TOP - 8, CX - t.sw, TOP + 4)
      .cubic(CX - t.sw - 6 - bulge, TOP + 30, CX - t.hw - 4 - bulge, hem - 36, CX - t.hw, hem)
      .close();
}

bool hasSkirt(Top top) { return top == Top::Dress || top == Top::Gown || top == Top::Tutu; }

void skirt(Pen& pen, const CastTraits& c, const Torso& t) {
  if (c.top == Top::Tutu) {
    // A puffed skirt of net, its hem in points.
    Path d;
    d.move(CX - t.hw - 20, 0);
    // Nine hem points across the hips plus 20 on each side, alternating between y 12 and 24. With
    // hw 20 the steps are 10 wide; i = 0 and i = 8 both land on 12, so the two ends match.
    for (int i = 0; i <= 8; ++i) d.line(CX - t.hw - 20 + i * (t.hw * 2 + 40) / 8, i % 2 ? 24 : 12);
    d.line(CX + t.hw + 20, -8).quad(CX, -20, CX - t.hw - 20, 0).close();
    pen.path(d, c.trimColor, 3);
    return;
  }
  const double length = c.top == Top::Gown ? 70 : 42;
  const double flare = c.top == Top::Gown ? 22 : 18;
  // The waist begins at y -14, well above the torso's hem at 8, so the torso drawn afterwards
  // overlaps it and no gap shows between the two.
  pen.path(Path().move(CX - t.hw + 2, -14).line(CX + t.hw - 2, -14).quad(CX + t.hw + flare * 0.6, length * 0.5, CX + t.hw + flare, length)
               .quad(CX, length + 8, CX - t.hw - flare, length).quad(CX - t.hw - flare * 0.6, length * 0.5, CX - t.hw + 2, -14).close(),
           c.topColor);
  pen.line(Path().move(CX - t.hw * 0.4, 0).quad(CX - t.hw * 0.6, length * 0.6, CX - t.hw * 0.8, length + 2), 2.2,
           darker(c.topColor, 0.2));
  pen.line(Path().move(CX + t.hw * 0.4, 0).quad(CX + t.hw * 0.6, length * 0.6, CX + t.hw * 0.8, length + 2), 2.2,
           darker(c.topColor, 0.2));
}

// Each layer of a pattern is one path of many pieces, so that a print costs
// the renderer a path or two however many dots it has.
void pattern(Pen& pen, const CastTraits& c, const Torso& t, uint32_t ink) {
  // Nothing here clips the print to the torso; each piece is cut to fit with halfAt() or the half
  // widths, so a changed outline needs those to follow.
  Path print;
  switch (c.pattern) {
    case Pattern::Plain:
      return;
    case Pattern::Stripes:
      for (double y = TOP + 12; y < HEM - 6; y += 15) {
        // a and b are the half widths at the band's top and bottom, so its ends slant with the
        // sides. Bands 7 high, one every 15 from y -66 to -6, make five.
        const double a = t.halfAt(y), b = t.halfAt(y + 7);
        print.move(CX - a, y).line(CX + a, y).line(CX + b, y + 7).line(CX - b, y + 7).close();
      }
      pen.path(print, ink, 0);
      return;
    case Pattern::Dots:
      // row is a double because it shares its declaration with y, hence the cast before %. Odd
      // rows start 9 further right, half the spacing of 18, which staggers the dots. Taking 5 off
      // the half width keeps them clear of the outline.
      for (double y = TOP + 15, row = 0; y < HEM - 4; y += 17, ++row) {
        const double half = t.halfAt(y) - 5;
        for (double x = -half + (static_cast<int>(row) % 2 ? 9 : 0); x < half; x += 18) {
          print.append(oval(CX + x, y, 4, 4));
        }
      }
      pen.path(print, ink, 0);
      return;
    case Pattern::Plaid: {
      for (double y = TOP + 16; y < HEM - 2; y += 18) {
        const double a = t.halfAt(y);
        print.move(CX - a, y).line(CX + a, y).line(CX + a, y + 5).line(CX - a, y + 5).close();
      }
      pen.path(print, ink, 0).alpha(0.35);
      // The checks cross where the bands overlap: a second layer.
      Path bands;
      for (double x = -t.sw + 8; x < t.sw - 4; x += 16) {
        bands.move(CX + x, TOP + 8).line(CX + x + 5, TOP + 8).line(CX + x + 5, HEM - 4).line(CX + x, HEM - 4).close();
      }
      pen.path(bands, ink, 0).alpha(0.3);
      return;
    }
    case Pattern::Flowers: {
      Path centres;
      for (double y = TOP + 18, row = 0; y < HEM - 6; y += 26, ++row) {
        // Petal centres lie 5 out from the flower's middle, and the margin of 9 leaves room for
        // the petals themselves. The petal angle below, 1.2566, is a fifth of a full turn in
        // radians.
        const double half = t.halfAt(y) - 9;
        for (double x = -half + (static_cast<int>(row) % 2 ? 13 : 0); x < half; x += 26) {
          for (int i = 0; i < 5; ++i) {
            const double a = i * 1.2566;
            print.append(oval(CX + x + 5 * std::cos(a), y + 5 * std::sin(a), 3.8, 3.8));
          }
          centres.append(oval(CX + x, y, 2.6, 2.6));
        }
      }
      pen.path(print, ink, 0);
      pen.path(centres, GOLD, 0);
      return;
    }
  }
}

// Spreads n buttons evenly with one at each end: 4 from -56 to -4 sit about 17.3 apart. max()
// keeps a single button from dividing by zero and puts it at `from`.
void buttons(Pen& pen, double x, double from, double to, int n, uint32_t color) {
  for (int i = 0; i < n; ++i) pen.circle(x, from + (to - from) * i / std::max(1, n - 1), 2.6, color, 1.6);
}

void collar(Pen& pen, uint32_t color) {
  pen.path(Path().move(CX - 16, TOP - 2).line(FRONT, TOP + 12).line(CX - 2, TOP - 4).close(), color, 2.6);
  pen.path(Path().move(CX + 12, TOP - 2).line(FRONT + 1, TOP + 12).line(CX - 2, TOP - 4).close(), color, 2.6);
}

void tie(Pen& pen, uint32_t color) {
  pen.path(Path().move(FRONT - 4, TOP + 2).line(FRONT + 4, TOP + 2).line(FRONT + 2, TOP + 8).close(), color, 2.2);
  pen.path(Path().move(FRONT - 2, TOP + 8).line(FRONT + 2, TOP + 8).line(FRONT + 6, TOP + 50).line(FRONT, TOP + 58).line(FRONT - 6, TOP + 50).close(),
           color, 2.4);
}

void neckwear(Pen& pen, const CastTraits& c) {
  switch (c.neck) {
    case Neckwear::None:
      break;
    case Neckwear::BowTie: {
      const uint32_t color = c.top == Top::Tux && c.topColor != CLOTH_CHARCOAL ? c.trimColor : CLOTH_RED;
      pen.path(Path().move(FRONT, TOP + 4).line(FRONT - 12, TOP - 3).line(FRONT - 12, TOP + 11).close(), color, 2.4);
      pen.path(Path().move(FRONT, TOP + 4).line(FRONT + 12, TOP - 3).line(FRONT + 12, TOP + 11).close(), color, 2.4);
      pen.circle(FRONT, TOP + 4, 3.6, darker(color, 0.2), 2.2);
      break;
    }
    case Neckwear::Pearls:
      for (int i = 0; i < 9; ++i) {
        // y grows downwards, so angles between 0 and 180 degrees hang below the neck. They run
        // from 0.12 to 0.88 of the half turn; the middle pearl, i = 4, falls at 90 degrees and is
        // the lowest, at y -66.
        const double a = 3.14159 * (0.12 + 0.76 * i / 8.0);
        pen.circle(CX - 2 + 18 * std::cos(a), TOP - 2 + 14 * std::sin(a), 3.2, PEARL, 1.6);
      }
      break;
    case Neckwear::Beads:
      for (int i = 0; i < 9; ++i) {
        const double a = 3.14159 * (0.12 + 0.76 * i / 8.0);
        pen.circle(CX - 2 + 18 * std::cos(a), TOP - 2 + 16 * std::sin(a), 3.2, i % 2 ? CLOTH_QUARROW : GOLD, 1.6);
      }
      break;
    case Neckwear::Scarf: {
      const uint32_t color = c.top == Top::Coat ? c.trimColor : CLOTH_RED;
      pen.path(Path().move(CX - 22, TOP - 2).quad(CX, TOP + 12, CX + 20, TOP - 2).line(CX + 18, TOP + 8).quad(CX, TOP + 20, CX - 20, TOP + 8).close(),
               color, 2.8);
      pen.path(Path().move(FRONT - 2, TOP + 10).line(FRONT + 8, TOP + 12).line(FRONT + 10, TOP + 44).line(FRONT - 2, TOP + 42).close(), color, 2.8);
      break;
    }
    case Neckwear::Lei:
      for (int i = 0; i < 9; ++i) {
        const double a = 3.14159 * (0.1 + 0.8 * i / 8.0);
        pen.circle(CX - 2 + 22 * std::cos(a), TOP + 2 + 20 * std::sin(a), 6, i % 3 == 0 ? FLOWER_PINK : i % 3 == 1 ? GOLD : 0xff9f43,
                   2.2);
      }
      break;
    case Neckwear::Binoculars:
      pen.line(Path().move(CX - 14, TOP).line(FRONT - 4, TOP + 30).move(CX + 12, TOP).line(FRONT + 10, TOP + 30), 2.2);
      pen.rect(FRONT - 12, TOP + 28, 11, 16, 3, CLOTH_CHARCOAL, 2.6).rect(FRONT + 2, TOP + 28, 11, 16, 3, CLOTH_CHARCOAL, 2.6);
      pen.circle(FRONT - 6.5, TOP + 42, 3, GLASS, 0).circle(FRONT + 7.5, TOP + 42, 3, GLASS, 0);
      break;
    case Neckwear::Headphones:
      pen.line(Path().move(CX - 20, TOP - 4).quad(CX, TOP + 18, CX + 18, TOP - 4), 4, CLOTH_CHARCOAL);
      pen.ellipse(CX - 22, TOP + 2, 7, 9, CLOTH_RED, 2.6).ellipse(CX + 20, TOP + 2, 7, 9, CLOTH_RED, 2.6);
      break;
    case Neckwear::Tie:
      // Top::Tie paints the body in trimColor, which leaves topColor for the tie itself. With
      // other tops the tie is a much darker shade of the top, so that it stands out.
      tie(pen, c.top == Top::Tie ? c.topColor : darker(c.topColor, 0.45));
      break;
  }
}

}  // namespace

// Paints from back to front with one pen: skirt, coat tails and hood, then the torso, its print,
// the details of the top, a fold and last the neckwear. Moving a step changes what hides what.
// topColor is the garment, while trimColor serves as the shirt beneath the tops that open and as
// an accent on many of the others.
Art bodyArt(const CastTraits& c) {
  const Torso t{shoulderHalf(c.build), hipHalf(c.build), c.build == Build::Stout || c.build == Build::Big};
  const uint32_t inner = c.trimColor;  // the shirt under what opens
  const uint32_t main = c.topColor;
  bool opens = false;  // a jacket, vest or cardigan over the shirt
  switch (c.top) {
    case Top::Tie:
    case Top::Vest:
    case Top::Jacket:
    case Top::Cardigan:
    case Top::Overalls:
      // Setting this paints the torso in trimColor and skips pattern(); the cases further down
      // then lay the garment over that shirt in topColor and draw their own print where they have
      // one.
      opens = true;
      break;
    default:
      break;
  }
  Pen pen;
  if (hasSkirt(c.top)) skirt(pen, c, t);
  const double hem = c.top == Top::Coat ? 40 : c.top == Top::Apron ? 28 : HEM;
  if (c.top == Top::Coat) {
    pen.path(Path().move(CX - t.hw - 4, 0).line(CX + t.hw + 4, 0).line(CX + t.hw + 8, hem).line(CX - t.hw - 10, hem).close(), main);
  }
  if (c.top == Top::Hoodie) {
    // The hood bunched behind the neck.
    pen.path(Path().move(CX - 20, TOP + 4).quad(CX - 4, TOP - 20, CX + 22, TOP + 2).line(CX + 18, TOP + 12).quad(CX, TOP, CX - 16, TOP + 12).close(),
             darker(main, 0.15));
  }
  pen.path(outline(t, HEM), opens ? inner : main);
  // Stripes and dots take the contrasting trim, while plaid and flowers stay a darker tone of the
  // top. Plain is passed on too, and pattern() returns at once.
  if (!opens) pattern(pen, c, t, c.pattern == Pattern::Stripes || c.pattern == Pattern::Dots ? c.trimColor : darker(main, 0.25));

  switch (c.top) {
    case Top::Tee:
    case Top::Jersey:
      pen.line(Path().move(CX - 14, TOP).quad(CX - 4, TOP + (c.top == Top::Jersey ? 18 : 10), CX + 10, TOP), 3);
      if (c.top == Top::Jersey) {
        pen.line(Path().move(CX - 14, TOP + 1).line(CX - 3, TOP + 16).line(CX + 10, TOP + 1), 4, c.trimColor);
        pen.rect(CX - t.hw + 1, -30, 7, 36, 2, c.trimColor, 0);
      }
      break;
    case Top::Shirt:
      collar(pen, c.pattern == Pattern::Flowers ? main : c.trimColor);
      pen.line(Path().move(FRONT, TOP + 12).line(FRONT - 1, HEM), 2.2, darker(main, 0.3));
      buttons(pen, FRONT + 3, TOP + 22, HEM - 12, 4, WHITE);
      break;
    case Top::Polo:
      collar(pen, lighter(main, 0.2));
      buttons(pen, FRONT + 1, TOP + 14, TOP + 26, 2, WHITE);
      break;
    case Top::Sweater:
    case Top::Turtleneck:
      // The band ends at HEM + 1 and is a point wider than the hips on each side, so it covers the
      // torso's own hem line.
      pen.rect(CX - t.hw - 1, HEM - 9, t.hw * 2 + 2, 10, 4, darker(main, 0.12), 3);
      if (c.top == Top::Turtleneck) {
        pen.rect(CX - 13, TOP - 14, 26, 18, 6, darker(main, 0.1), 3);
      } else {
        pen.line(Path().move(CX - 14, TOP).quad(CX - 4, TOP + 10, CX + 10, TOP), 4, darker(main, 0.15));
      }
      break;
    case Top::Tank:
      pen.path(Path().move(CX - t.sw + 4, TOP + 4).quad(CX - t.sw + 8, TOP + 30, CX - t.sw - 2, TOP + 40).line(CX - t.sw - 4, TOP + 8).close(),
               c.skin, 0);
      pen.line(Path().move(CX - 14, TOP).quad(CX - 4, TOP + 18, CX + 10, TOP), 3);
      break;
    case Top::Hoodie:
      pen.path(Path().move(CX - 20, -34).line(CX + 12, -34).line(CX + 16, -10).line(CX - 24, -10).close(), darker(main, 0.12), 2.6);
      pen.line(Path().move(FRONT - 4, TOP + 6).line(FRONT - 5, TOP + 34).move(FRONT + 4, TOP + 6).line(FRONT + 5, TOP + 32), 2, WHITE);
      break;
    case Top::Tie:
      // The tie is not drawn here; it comes from neckwear(), and only if the customer's neck is
      // set to Tie.
      collar(pen, inner);
      break;
    case Top::Vest:
    case Top::Jacket:
    case Top::Cardigan: {
      // Two panels over the shirt, open down the front.
      const bool jacket = c.top == Top::Jacket;
      // gap is half the width of the opening around FRONT: a vest's panels end at x -12 and -4, a
      // jacket's at -15 and -1. The V of the neck ends at TOP + 34 on a vest and at TOP + 20 on
      // the others. Both panels begin and end at the torso's hem corners, and the left one takes
      // the belly's 12 as outline() does.
      const double gap = c.top == Top::Vest ? 4 : 7;
      const Torso panel = t;
      pen.path(Path().move(CX - t.hw, HEM).line(FRONT - gap, HEM).line(FRONT - gap + 2, TOP + (c.top == Top::Vest ? 34 : 20)).line(CX - 14, TOP - 2)
                   .quad(CX - panel.sw - 2, TOP + 6, CX - panel.sw - 5, TOP + 30).cubic(CX - panel.sw - 8, TOP + 50,
                                                                                  CX - t.hw - 6 - (t.belly ? 12 : 0), HEM - 36,
                                                                                  CX - t.hw, HEM)
                   .close(),
               main);
      pen.path(Path().move(CX + t.hw, HEM).line(FRONT + gap, HEM).line(FRONT + gap - 2, TOP + (c.top == Top::Vest ? 34 : 20)).line(CX + 10, TOP - 2)
                   .quad(CX + panel.sw + 2, TOP + 6, CX + panel.sw + 5, TOP + 30).cubic(CX + panel.sw + 6, TOP + 50, CX + t.hw + 3,
                                                                                  HEM - 40, CX + t.hw, HEM)
                   .close(),
               main);
      if (c.pattern != Pattern::Plain) {
        // The check of a tweed or flannel shows on the panels only.
        for (double y = TOP + 20; y < HEM - 4; y += 16)
          pen.rect(CX - t.hw + 2, y, t.hw - gap - 4, 4, 0, darker(main, 0.3), 0).alpha(0.35);
      }
      if (jacket) {
        // The lapels reuse the panels' own corners, the foot of the V at TOP + 20 and the shoulder
        // at TOP - 2; if the panels move, these must move too.
        pen.path(Path().move(FRONT - gap + 2, TOP + 20).line(FRONT - gap - 8, TOP + 6).line(CX - 14, TOP - 2).close(), darker(main, 0.15), 2.4);
        pen.path(Path().move(FRONT + gap - 2, TOP + 20).line(FRONT + gap + 8, TOP + 6).line(CX + 10, TOP - 2).close(), darker(main, 0.15), 2.4);
      }
      buttons(pen, FRONT - gap - 2, TOP + 40, HEM - 10, c.top == Top::Cardigan ? 4 : 3, darker(main, 0.3));
      break;
    }
    case Top::Coat:
    case Top::Chef:
      // Two columns at x -14 and 2, each with four buttons 20 apart. The coat and the chef's
      // jacket share these shapes and differ here in their colours and the shoulder boards.
      buttons(pen, FRONT - 6, TOP + 20, HEM - 6, 4, c.top == Top::Chef ? WHITE : c.trimColor);
      buttons(pen, FRONT + 10, TOP + 20, HEM - 6, 4, c.top == Top::Chef ? WHITE : c.trimColor);
      pen.path(Path().move(CX - 18, TOP - 2).line(FRONT, TOP + 16).line(CX + 14, TOP - 2).line(CX + 10, TOP - 8).line(CX - 14, TOP - 8).close(),
               c.top == Top::Chef ? WHITE : darker(main, 0.15), 2.6);
      if (c.top == Top::Coat && c.hat == Hat::Captain) {
        // A captain's shoulder boards.
        pen.rect(CX - t.sw - 2, TOP + 2, 16, 6, 2, c.trimColor, 2).rect(CX + t.sw - 14, TOP + 2, 16, 6, 2, c.trimColor, 2);
      }
      break;
    case Top::Tux:
      pen.path(Path().move(FRONT - 10, TOP - 2).line(FRONT + 10, TOP - 2).line(FRONT, TOP + 50).close(), WHITE, 2.4);
      pen.path(Path().move(FRONT - 10, TOP - 2).line(FRONT, TOP + 50).line(FRONT - 16, TOP + 20).close(), darker(main, 0.25), 2.4);
      pen.path(Path().move(FRONT + 10, TOP - 2).line(FRONT, TOP + 50).line(FRONT + 16, TOP + 20).close(), darker(main, 0.25), 2.4);
      buttons(pen, FRONT - 2, TOP + 58, TOP + 72, 2, darker(main, 0.4));
      break;
    case Top::Gi:
      pen.path(Path().move(CX - 16, TOP).line(FRONT + 12, HEM - 26).line(FRONT + 18, HEM - 30).line(CX - 6, TOP - 4).close(), darker(main, 0.08), 2.4);
      pen.path(Path().move(CX + 14, TOP).line(FRONT - 4, TOP + 40).line(FRONT - 2, TOP + 48).line(CX + 20, TOP + 6).close(), darker(main, 0.08), 2.4);
      pen.rect(CX - t.hw - 1, HEM - 22, t.hw * 2 + 2, 9, 2, CLOTH_BLACK, 2.4);
      // Drawn after the belt and starting inside it at y -8, so this end seems to hang from the
      // belt; it passes HEM by 6.
      pen.path(Path().move(FRONT - 4, HEM - 16).line(FRONT - 10, HEM + 4).line(FRONT - 4, HEM + 6).line(FRONT + 1, HEM - 14).close(), CLOTH_BLACK, 2);
      break;
    case Top::Overalls:
      // The bib reaches up to TOP + 30; above it the torso still shows the shirt in the trim
      // colour. On a belly the left edge stands 10 out instead of 2.
      pen.path(Path().move(CX - t.hw, HEM).line(CX + t.hw, HEM).line(CX + t.hw - 4, TOP + 42).line(CX + 14, TOP + 42).line(CX + 14, TOP + 30)
                   .line(CX - 18, TOP + 30).line(CX - 18, TOP + 42).line(CX - t.hw - (t.belly ? 10 : 2), TOP + 46).close(),
               main);
      pen.line(Path().move(CX - 16, TOP + 32).line(CX - 14, TOP - 2).move(CX + 12, TOP + 32).line(CX + 10, TOP - 2), 6, main);
      pen.circle(CX - 15, TOP + 32, 3, GOLD, 1.8).circle(CX + 12, TOP + 32, 3, GOLD, 1.8);
      pen.rect(CX - 10, TOP + 40, 16, 12, 2, darker(main, 0.12), 2.2);
      if (c.pattern != Pattern::Plain) {
        for (double y = TOP + 8; y < TOP + 30; y += 10)
          pen.rect(CX - t.sw + 4, y, t.sw * 2 - 8, 3, 0, darker(inner, 0.35), 0).alpha(0.5);
      }
      break;
    case Top::Apron:
      // The shop's own: a cream apron with a name patch, as the workers wear it.
      pen.path(Path().move(CX - t.hw + 2, hem).line(CX + t.hw - 2, hem).line(CX + t.hw - 6, TOP + 30).line(CX - t.hw + 4, TOP + 30).close(),
               c.trimColor, 3);
      pen.line(Path().move(CX - t.hw + 5, TOP + 30).line(CX - 12, TOP - 2).move(CX + t.hw - 7, TOP + 30).line(CX + 8, TOP - 2), 3);
      pen.rect(FRONT - 10, TOP + 44, 20, 12, 3, NAME_TAG, 2.2);
      break;
    case Top::Dress:
    case Top::Gown:
    case Top::Tutu:
      // The colours are the reverse of those in skirt(): a tutu's net is in the trim colour, so
      // its band takes the top's, while dresses and gowns get a trim-coloured band.
      pen.rect(CX - t.hw - 1, -16, t.hw * 2 + 2, 8, 3, c.top == Top::Tutu ? main : c.trimColor, 2.6);
      if (c.top == Top::Gown) pen.line(Path().move(CX - 16, TOP + 2).quad(CX - 4, TOP + 16, CX + 12, TOP + 2), 3, lighter(main, 0.3));
      break;
  }
  // A soft fold along the side turned away.
  pen.line(Path().move(CX + t.hw - 6, HEM - 4).quad(CX + t.sw - 2, TOP + 40, CX + t.sw - 8, TOP + 14), 2.2, darker(main, 0.18));
  // Comes last so that ties, beads and scarves lie over collars, lapels and straps.
  neckwear(pen, c);
  return pen.done();
}

Art logoArt(const CastTraits& c, bool mirrored) {
  // The badge's letter is drawn as strokes, so it mirrors with the badge.
  Pen pen;
  pen.circle(0, 0, 11, c.top == Top::Jersey ? c.trimColor : WHITE, 2.6);
  // A jersey wears the badge in its own two colours, trim for the disc and top for the letter; any
  // other top has a white disc and a darker shade of itself as ink.
  const uint32_t ink = c.top == Top::Jersey ? c.topColor : darker(c.topColor, 0.2);
  // Negating x reverses the strokes: the stem of a D moves from -4 to 4, while a V keeps its look.
  // A letter without a case falls to the default, a short dash that needs no reversing.
  const double s = mirrored ? -1 : 1;
  Path d;
  switch (c.logo) {
    case 'V': d.move(-5 * s, -6).line(0, 6).line(5 * s, -6); break;
    case 'D': d.move(-4 * s, -6).line(-4 * s, 6).quad(7 * s, 6, 7 * s, 0).quad(7 * s, -6, -4 * s, -6).close(); break;
    case 'R': d.move(-4 * s, 6).line(-4 * s, -6).quad(6 * s, -6, 5 * s, -1).quad(4 * s, 1, -4 * s, 0).move(0, 0).line(5 * s, 6); break;
    case 'G': d.move(5 * s, -4).quad(0, -8, -5 * s, -2).quad(-6 * s, 6, 1 * s, 6).quad(5 * s, 6, 5 * s, 1).line(1 * s, 1); break;
    case 'M': d.move(-6 * s, 6).line(-5 * s, -6).line(0, 2).line(5 * s, -6).line(6 * s, 6); break;
    case 'S': d.move(5 * s, -5).quad(0, -8, -4 * s, -4).quad(-4 * s, -1, 0, 0).quad(5 * s, 1, 4 * s, 4).quad(0, 8, -5 * s, 4); break;
    case '9': d.move(4 * s, 0).quad(-6 * s, 3, -4 * s, -4).quad(0, -9, 4 * s, -4).line(3 * s, 6); break;
    default: d.move(-4, 0).line(4, 0); break;
  }
  pen.line(d, 3, ink);
  return pen.done();
}

}  // namespace varovaZadi::figure
