// The torso with its clothes, patterns and what is worn round the neck,
// drawn about the hips; the skirt of a dress or coat hangs from it.
#include <algorithm>
#include <cmath>

#include "clips/customers/CastArt.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::INK;
using art::Pen;

namespace {

constexpr double CX = -2;      // the torso's middle
constexpr double TOP = -90;    // the shoulder line
constexpr double HEM = 8;      // where the top ends over the legs
constexpr double FRONT = -8;   // the line down the front, turned towards the counter

struct Torso {
  double sw, hw;  // half widths at shoulders and hips
  bool belly;
  // Half the width at a height, for patterns inside the outline.
  double halfAt(double y) const {
    const double k = std::clamp((y - TOP) / (HEM - TOP), 0.0, 1.0);
    return sw + (hw - sw) * k - 3 + (belly ? 5 * std::sin(k * 3.14159) : 0);
  }
};

std::string outline(const Torso& t, double hem) {
  const double bulge = t.belly ? 12 : 3;
  return D()
      .M(CX - t.hw, hem)
      .L(CX + t.hw, hem)
      .C(CX + t.hw + 3, hem - 40, CX + t.sw + 6, TOP + 26, CX + t.sw, TOP + 4)
      .Q(CX, TOP - 8, CX - t.sw, TOP + 4)
      .C(CX - t.sw - 6 - bulge, TOP + 30, CX - t.hw - 4 - bulge, hem - 36, CX - t.hw, hem)
      .Z();
}

bool hasSkirt(Top top) { return top == Top::Dress || top == Top::Gown || top == Top::Tutu; }

void skirt(Pen& pen, const CastTraits& c, const Torso& t) {
  if (c.top == Top::Tutu) {
    D d;
    d.M(CX - t.hw - 18, 4);
    for (int i = 0; i <= 8; ++i) d.L(CX - t.hw - 18 + i * (t.hw * 2 + 36) / 8, i % 2 ? 16 : 6);
    d.L(CX + t.hw + 18, -4).Q(CX, -14, CX - t.hw - 18, 4).Z();
    pen.path(d, c.trimColor, 3);
    return;
  }
  const double length = c.top == Top::Gown ? 84 : 48;
  const double flare = c.top == Top::Gown ? 22 : 18;
  pen.path(D().M(CX - t.hw + 2, -14).L(CX + t.hw - 2, -14).Q(CX + t.hw + flare * 0.6, length * 0.5, CX + t.hw + flare, length)
               .Q(CX, length + 8, CX - t.hw - flare, length).Q(CX - t.hw - flare * 0.6, length * 0.5, CX - t.hw + 2, -14).Z(),
           c.topColor);
  pen.line(D().M(CX - t.hw * 0.4, 0).Q(CX - t.hw * 0.6, length * 0.6, CX - t.hw * 0.8, length + 2), 2.2,
           shade(c.topColor, 0.2));
  pen.line(D().M(CX + t.hw * 0.4, 0).Q(CX + t.hw * 0.6, length * 0.6, CX + t.hw * 0.8, length + 2), 2.2,
           shade(c.topColor, 0.2));
}

void pattern(Pen& pen, const CastTraits& c, const Torso& t, uint32_t ink) {
  switch (c.pattern) {
    case Pattern::Plain:
      break;
    case Pattern::Stripes:
      for (double y = TOP + 14; y < HEM - 6; y += 15) {
        const double a = t.halfAt(y), b = t.halfAt(y + 7);
        pen.path(D().M(CX - a, y).L(CX + a, y).L(CX + b, y + 7).L(CX - b, y + 7).Z(), ink, 0);
      }
      break;
    case Pattern::Dots:
      for (double y = TOP + 16, row = 0; y < HEM - 4; y += 16, ++row) {
        const double half = t.halfAt(y) - 4;
        for (double x = -half + (static_cast<int>(row) % 2 ? 8 : 0); x < half; x += 16) pen.circle(CX + x, y, 3.6, ink, 0);
      }
      break;
    case Pattern::Plaid:
      for (double y = TOP + 16; y < HEM - 2; y += 18) {
        const double a = t.halfAt(y);
        pen.path(D().M(CX - a, y).L(CX + a, y).L(CX + a, y + 5).L(CX - a, y + 5).Z(), ink, 0).alpha(0.35);
      }
      for (double x = -t.sw + 8; x < t.sw - 4; x += 16)
        pen.rect(CX + x, TOP + 8, 5, HEM - TOP - 12, 0, ink, 0).alpha(0.3);
      break;
    case Pattern::Flowers:
      for (double y = TOP + 20, row = 0; y < HEM - 6; y += 24, ++row) {
        const double half = t.halfAt(y) - 8;
        for (double x = -half + (static_cast<int>(row) % 2 ? 12 : 0); x < half; x += 24) {
          for (int i = 0; i < 5; ++i) {
            const double a = i * 1.2566;
            pen.circle(CX + x + 4.5 * std::cos(a), y + 4.5 * std::sin(a), 3.4, ink, 0);
          }
          pen.circle(CX + x, y, 2.4, 0xffd84d, 0);
        }
      }
      break;
  }
}

void buttons(Pen& pen, double x, double from, double to, int n, uint32_t color) {
  for (int i = 0; i < n; ++i) pen.circle(x, from + (to - from) * i / std::max(1, n - 1), 2.6, color, 1.6);
}

void collar(Pen& pen, uint32_t color) {
  pen.path(D().M(CX - 16, TOP - 2).L(FRONT, TOP + 12).L(CX - 2, TOP - 4).Z(), color, 2.6);
  pen.path(D().M(CX + 12, TOP - 2).L(FRONT + 1, TOP + 12).L(CX - 2, TOP - 4).Z(), color, 2.6);
}

void tie(Pen& pen, uint32_t color) {
  pen.path(D().M(FRONT - 4, TOP + 2).L(FRONT + 4, TOP + 2).L(FRONT + 2, TOP + 8).Z(), color, 2.2);
  pen.path(D().M(FRONT - 2, TOP + 8).L(FRONT + 2, TOP + 8).L(FRONT + 6, TOP + 50).L(FRONT, TOP + 58).L(FRONT - 6, TOP + 50).Z(),
           color, 2.4);
}

void neckwear(Pen& pen, const CastTraits& c) {
  switch (c.neck) {
    case Neckwear::None:
      break;
    case Neckwear::BowTie: {
      const uint32_t color = c.top == Top::Tux && c.topColor != 0x3d3a40 ? c.trimColor : 0xd8322e;
      pen.path(D().M(FRONT, TOP + 4).L(FRONT - 12, TOP - 3).L(FRONT - 12, TOP + 11).Z(), color, 2.4);
      pen.path(D().M(FRONT, TOP + 4).L(FRONT + 12, TOP - 3).L(FRONT + 12, TOP + 11).Z(), color, 2.4);
      pen.circle(FRONT, TOP + 4, 3.6, shade(color, 0.2), 2.2);
      break;
    }
    case Neckwear::Pearls:
      for (int i = 0; i < 9; ++i) {
        const double a = 3.14159 * (0.12 + 0.76 * i / 8.0);
        pen.circle(CX - 2 + 18 * std::cos(a), TOP - 2 + 14 * std::sin(a), 3.2, 0xfffaf0, 1.6);
      }
      break;
    case Neckwear::Beads:
      for (int i = 0; i < 9; ++i) {
        const double a = 3.14159 * (0.12 + 0.76 * i / 8.0);
        pen.circle(CX - 2 + 18 * std::cos(a), TOP - 2 + 16 * std::sin(a), 3.2, i % 2 ? 0x35b9b0 : 0xf2c230, 1.6);
      }
      break;
    case Neckwear::Scarf: {
      const uint32_t color = c.top == Top::Chef ? 0xe8473b : c.top == Top::Coat ? c.trimColor : 0xe8473b;
      pen.path(D().M(CX - 22, TOP - 2).Q(CX, TOP + 12, CX + 20, TOP - 2).L(CX + 18, TOP + 8).Q(CX, TOP + 20, CX - 20, TOP + 8).Z(),
               color, 2.8);
      pen.path(D().M(FRONT - 2, TOP + 10).L(FRONT + 8, TOP + 12).L(FRONT + 10, TOP + 44).L(FRONT - 2, TOP + 42).Z(), color, 2.8);
      break;
    }
    case Neckwear::Lei:
      for (int i = 0; i < 9; ++i) {
        const double a = 3.14159 * (0.1 + 0.8 * i / 8.0);
        pen.circle(CX - 2 + 22 * std::cos(a), TOP + 2 + 20 * std::sin(a), 6, i % 3 == 0 ? 0xff6b8a : i % 3 == 1 ? 0xffd84d : 0xff9f43,
                   2.2);
      }
      break;
    case Neckwear::Binoculars:
      pen.line(D().M(CX - 14, TOP).L(FRONT - 4, TOP + 30).M(CX + 12, TOP).L(FRONT + 10, TOP + 30), 2.2);
      pen.rect(FRONT - 12, TOP + 28, 11, 16, 3, 0x3d3a40, 2.6).rect(FRONT + 2, TOP + 28, 11, 16, 3, 0x3d3a40, 2.6);
      pen.circle(FRONT - 6.5, TOP + 42, 3, 0x9fe0ff, 0).circle(FRONT + 7.5, TOP + 42, 3, 0x9fe0ff, 0);
      break;
    case Neckwear::Headphones:
      pen.line(D().M(CX - 20, TOP - 4).Q(CX, TOP + 18, CX + 18, TOP - 4), 4, 0x3d3a40);
      pen.ellipse(CX - 22, TOP + 2, 7, 9, 0xe8473b, 2.6).ellipse(CX + 20, TOP + 2, 7, 9, 0xe8473b, 2.6);
      break;
    case Neckwear::Tie:
      tie(pen, c.top == Top::Tie ? c.topColor : shade(c.topColor, 0.45));
      break;
  }
}

}  // namespace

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
      opens = true;
      break;
    default:
      break;
  }
  Pen pen;
  if (hasSkirt(c.top)) skirt(pen, c, t);
  const double hem = c.top == Top::Coat ? 44 : c.top == Top::Apron ? 30 : HEM;
  if (c.top == Top::Coat) {
    pen.path(D().M(CX - t.hw - 4, 0).L(CX + t.hw + 4, 0).L(CX + t.hw + 8, hem).L(CX - t.hw - 10, hem).Z(), main);
  }
  if (c.top == Top::Hoodie) {
    // The hood bunched behind the neck.
    pen.path(D().M(CX - 20, TOP + 4).Q(CX - 4, TOP - 20, CX + 22, TOP + 2).L(CX + 18, TOP + 12).Q(CX, TOP, CX - 16, TOP + 12).Z(),
             shade(main, 0.15));
  }
  pen.path(outline(t, HEM), opens ? inner : main);
  if (!opens) pattern(pen, c, t, c.pattern == Pattern::Stripes || c.pattern == Pattern::Dots ? c.trimColor : shade(main, 0.25));

  switch (c.top) {
    case Top::Tee:
    case Top::Jersey:
      pen.line(D().M(CX - 14, TOP).Q(CX - 4, TOP + (c.top == Top::Jersey ? 18 : 10), CX + 10, TOP), 3);
      if (c.top == Top::Jersey) {
        pen.line(D().M(CX - 14, TOP + 1).L(CX - 3, TOP + 16).L(CX + 10, TOP + 1), 4, c.trimColor);
        pen.rect(CX - t.hw + 1, -30, 7, 36, 2, c.trimColor, 0);
      }
      break;
    case Top::Shirt:
      collar(pen, c.pattern == Pattern::Flowers ? main : c.trimColor);
      pen.line(D().M(FRONT, TOP + 12).L(FRONT - 1, HEM), 2.2, shade(main, 0.3));
      buttons(pen, FRONT + 3, TOP + 22, HEM - 12, 4, 0xffffff);
      break;
    case Top::Polo:
      collar(pen, shade(main, -0.2));
      buttons(pen, FRONT + 1, TOP + 14, TOP + 26, 2, 0xffffff);
      break;
    case Top::Sweater:
    case Top::Turtleneck:
      pen.rect(CX - t.hw - 1, HEM - 9, t.hw * 2 + 2, 10, 4, shade(main, 0.12), 3);
      if (c.top == Top::Turtleneck) {
        pen.rect(CX - 13, TOP - 14, 26, 18, 6, shade(main, 0.1), 3);
      } else {
        pen.line(D().M(CX - 14, TOP).Q(CX - 4, TOP + 10, CX + 10, TOP), 4, shade(main, 0.15));
      }
      break;
    case Top::Tank:
      pen.path(D().M(CX - t.sw + 4, TOP + 4).Q(CX - t.sw + 8, TOP + 30, CX - t.sw - 2, TOP + 40).L(CX - t.sw - 4, TOP + 8).Z(),
               c.skin, 0);
      pen.line(D().M(CX - 14, TOP).Q(CX - 4, TOP + 18, CX + 10, TOP), 3);
      break;
    case Top::Hoodie:
      pen.path(D().M(CX - 20, -34).L(CX + 12, -34).L(CX + 16, -10).L(CX - 24, -10).Z(), shade(main, 0.12), 2.6);
      pen.line(D().M(FRONT - 4, TOP + 6).L(FRONT - 5, TOP + 34).M(FRONT + 4, TOP + 6).L(FRONT + 5, TOP + 32), 2, 0xffffff);
      break;
    case Top::Tie:
      collar(pen, inner);
      break;
    case Top::Vest:
    case Top::Jacket:
    case Top::Cardigan: {
      // Two panels over the shirt, open down the front.
      const bool jacket = c.top == Top::Jacket;
      const double gap = c.top == Top::Vest ? 4 : 7;
      const Torso panel = t;
      pen.path(D().M(CX - t.hw, HEM).L(FRONT - gap, HEM).L(FRONT - gap + 2, TOP + (c.top == Top::Vest ? 34 : 20)).L(CX - 14, TOP - 2)
                   .Q(CX - panel.sw - 2, TOP + 6, CX - panel.sw - 5, TOP + 30).C(CX - panel.sw - 8, TOP + 50,
                                                                                  CX - t.hw - 6 - (t.belly ? 12 : 0), HEM - 36,
                                                                                  CX - t.hw, HEM)
                   .Z(),
               main);
      pen.path(D().M(CX + t.hw, HEM).L(FRONT + gap, HEM).L(FRONT + gap - 2, TOP + (c.top == Top::Vest ? 34 : 20)).L(CX + 10, TOP - 2)
                   .Q(CX + panel.sw + 2, TOP + 6, CX + panel.sw + 5, TOP + 30).C(CX + panel.sw + 6, TOP + 50, CX + t.hw + 3,
                                                                                  HEM - 40, CX + t.hw, HEM)
                   .Z(),
               main);
      if (c.pattern != Pattern::Plain) {
        // The check of a tweed or flannel shows on the panels only.
        for (double y = TOP + 20; y < HEM - 4; y += 16)
          pen.rect(CX - t.hw + 2, y, t.hw - gap - 4, 4, 0, shade(main, 0.3), 0).alpha(0.35);
      }
      if (jacket) {
        pen.path(D().M(FRONT - gap + 2, TOP + 20).L(FRONT - gap - 8, TOP + 6).L(CX - 14, TOP - 2).Z(), shade(main, 0.15), 2.4);
        pen.path(D().M(FRONT + gap - 2, TOP + 20).L(FRONT + gap + 8, TOP + 6).L(CX + 10, TOP - 2).Z(), shade(main, 0.15), 2.4);
      }
      buttons(pen, FRONT - gap - 2, TOP + 40, HEM - 10, c.top == Top::Cardigan ? 4 : 3, shade(main, 0.3));
      break;
    }
    case Top::Coat:
    case Top::Chef:
      buttons(pen, FRONT - 6, TOP + 20, HEM - 6, 4, c.top == Top::Chef ? 0xffffff : c.trimColor);
      buttons(pen, FRONT + 10, TOP + 20, HEM - 6, 4, c.top == Top::Chef ? 0xffffff : c.trimColor);
      pen.path(D().M(CX - 18, TOP - 2).L(FRONT, TOP + 16).L(CX + 14, TOP - 2).L(CX + 10, TOP - 8).L(CX - 14, TOP - 8).Z(),
               c.top == Top::Chef ? 0xffffff : shade(main, 0.15), 2.6);
      if (c.top == Top::Coat && c.trimColor == 0xf2c230) {
        // A captain's shoulder boards.
        pen.rect(CX - t.sw - 2, TOP + 2, 16, 6, 2, c.trimColor, 2).rect(CX + t.sw - 14, TOP + 2, 16, 6, 2, c.trimColor, 2);
      }
      break;
    case Top::Tux:
      pen.path(D().M(FRONT - 10, TOP - 2).L(FRONT + 10, TOP - 2).L(FRONT, TOP + 50).Z(), 0xffffff, 2.4);
      pen.path(D().M(FRONT - 10, TOP - 2).L(FRONT, TOP + 50).L(FRONT - 16, TOP + 20).Z(), shade(main, 0.25), 2.4);
      pen.path(D().M(FRONT + 10, TOP - 2).L(FRONT, TOP + 50).L(FRONT + 16, TOP + 20).Z(), shade(main, 0.25), 2.4);
      buttons(pen, FRONT - 2, TOP + 58, TOP + 72, 2, shade(main, 0.4));
      break;
    case Top::Gi:
      pen.path(D().M(CX - 16, TOP).L(FRONT + 12, HEM - 26).L(FRONT + 18, HEM - 30).L(CX - 6, TOP - 4).Z(), shade(main, 0.08), 2.4);
      pen.path(D().M(CX + 14, TOP).L(FRONT - 4, TOP + 40).L(FRONT - 2, TOP + 48).L(CX + 20, TOP + 6).Z(), shade(main, 0.08), 2.4);
      pen.rect(CX - t.hw - 1, HEM - 22, t.hw * 2 + 2, 9, 2, 0x2b2220, 2.4);
      pen.path(D().M(FRONT - 4, HEM - 16).L(FRONT - 10, HEM + 4).L(FRONT - 4, HEM + 6).L(FRONT + 1, HEM - 14).Z(), 0x2b2220, 2);
      break;
    case Top::Overalls:
      pen.path(D().M(CX - t.hw, HEM).L(CX + t.hw, HEM).L(CX + t.hw - 4, TOP + 42).L(CX + 14, TOP + 42).L(CX + 14, TOP + 30)
                   .L(CX - 18, TOP + 30).L(CX - 18, TOP + 42).L(CX - t.hw - (t.belly ? 10 : 2), TOP + 46).Z(),
               main);
      pen.line(D().M(CX - 16, TOP + 32).L(CX - 14, TOP - 2).M(CX + 12, TOP + 32).L(CX + 10, TOP - 2), 6, main);
      pen.circle(CX - 15, TOP + 32, 3, 0xf2c230, 1.8).circle(CX + 12, TOP + 32, 3, 0xf2c230, 1.8);
      pen.rect(CX - 10, TOP + 40, 16, 12, 2, shade(main, 0.12), 2.2);
      if (c.pattern != Pattern::Plain) {
        for (double y = TOP + 8; y < TOP + 30; y += 10)
          pen.rect(CX - t.sw + 4, y, t.sw * 2 - 8, 3, 0, shade(inner, 0.35), 0).alpha(0.5);
      }
      break;
    case Top::Apron:
      // The shop's own: a cream apron with a name patch, as the workers wear it.
      pen.path(D().M(CX - t.hw + 2, hem).L(CX + t.hw - 2, hem).L(CX + t.hw - 6, TOP + 30).L(CX - t.hw + 4, TOP + 30).Z(),
               c.trimColor, 3);
      pen.line(D().M(CX - t.hw + 5, TOP + 30).L(CX - 12, TOP - 2).M(CX + t.hw - 7, TOP + 30).L(CX + 8, TOP - 2), 3);
      pen.rect(FRONT - 10, TOP + 44, 20, 12, 3, 0xffe2b8, 2.2);
      break;
    case Top::Dress:
    case Top::Gown:
    case Top::Tutu:
      pen.rect(CX - t.hw - 1, -16, t.hw * 2 + 2, 8, 3, c.top == Top::Tutu ? main : c.trimColor, 2.6);
      if (c.top == Top::Gown) pen.line(D().M(CX - 16, TOP + 2).Q(CX - 4, TOP + 16, CX + 12, TOP + 2), 3, shade(main, -0.3));
      break;
  }
  // A soft fold along the side turned away.
  pen.line(D().M(CX + t.hw - 6, HEM - 4).Q(CX + t.sw - 2, TOP + 40, CX + t.sw - 8, TOP + 14), 2.2, shade(main, 0.18));
  neckwear(pen, c);
  return pen.done();
}

Art logoArt(const CastTraits& c, bool mirrored) {
  // The badge's letter is drawn as strokes, so it mirrors with the badge.
  Pen pen;
  pen.circle(0, 0, 11, c.top == Top::Jersey ? c.trimColor : 0xffffff, 2.6);
  const uint32_t ink = c.top == Top::Jersey ? c.topColor : shade(c.topColor, 0.2);
  const double s = mirrored ? -1 : 1;
  D d;
  switch (c.logo) {
    case 'V': d.M(-5 * s, -6).L(0, 6).L(5 * s, -6); break;
    case 'D': d.M(-4 * s, -6).L(-4 * s, 6).Q(7 * s, 6, 7 * s, 0).Q(7 * s, -6, -4 * s, -6).Z(); break;
    case 'R': d.M(-4 * s, 6).L(-4 * s, -6).Q(6 * s, -6, 5 * s, -1).Q(4 * s, 1, -4 * s, 0).M(0, 0).L(5 * s, 6); break;
    case 'G': d.M(5 * s, -4).Q(0, -8, -5 * s, -2).Q(-6 * s, 6, 1 * s, 6).Q(5 * s, 6, 5 * s, 1).L(1 * s, 1); break;
    case 'M': d.M(-6 * s, 6).L(-5 * s, -6).L(0, 2).L(5 * s, -6).L(6 * s, 6); break;
    case 'S': d.M(5 * s, -5).Q(0, -8, -4 * s, -4).Q(-4 * s, -1, 0, 0).Q(5 * s, 1, 4 * s, 4).Q(0, 8, -5 * s, 4); break;
    case '9': d.M(4 * s, 0).Q(-6 * s, 3, -4 * s, -4).Q(0, -9, 4 * s, -4).L(3 * s, 6); break;
    default: d.M(-4, 0).L(4, 0); break;
  }
  pen.line(d, 3, ink);
  return pen.done();
}

}  // namespace varovaZadi::figure
