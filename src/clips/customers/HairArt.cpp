// What sits on and around the head: the front hair, the hats, the glasses
// and moustaches (all over the eyes, in the "_hair" part) and the long hair
// behind ("_back_hair").
#include <cmath>

#include "clips/customers/CastArt.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::INK;
using art::Pen;

namespace {

struct Head {
  const CastTraits& t;
  FaceBox b;
  FaceSpots s;
  // A path in the face's own frame: (-1, -1) the top front of the face box.
  D f() const { return D(b.cx, b.cy, b.rx, b.ry); }
  double X(double u) const { return b.cx + u * b.rx; }
  double Y(double v) const { return b.cy + v * b.ry; }
};

// Curls along an arc from (u1, v1) to (u2, v2) bulging up by `bulge`.
void curls(Pen& pen, const Head& h, double u1, double v1, double u2, double v2, double bulge, int n, double r,
           uint32_t color) {
  for (int i = 0; i <= n; ++i) {
    const double k = static_cast<double>(i) / n;
    const double u = u1 + (u2 - u1) * k;
    const double v = v1 + (v2 - v1) * k - bulge * std::sin(k * 3.14159265);
    pen.circle(h.X(u), h.Y(v), r, color, 3);
  }
}

void frontHair(Pen& pen, const Head& h) {
  const uint32_t c = h.t.hairColor;
  const uint32_t dark = shade(c, 0.25);
  switch (h.t.hair) {
    case Hair::Bald:
      break;
    case Hair::Receding:
      pen.path(h.f().M(0.2, -0.85).Q(0.95, -0.8, 1.06, -0.05).L(0.98, 0.22).Q(0.8, -0.3, 0.3, -0.6).Z(), c, 3);
      pen.path(h.f().M(-0.98, -0.45).Q(-0.92, -0.75, -0.78, -0.78).L(-0.8, -0.3).Z(), c, 3);
      break;
    case Hair::Buzz:
      pen.path(h.f().M(-0.96, -0.42).C(-0.96, -1.12, 0.98, -1.16, 1.02, -0.22).L(0.84, -0.3).Q(0.3, -0.78, -0.96, -0.42).Z(),
               c, 3);
      break;
    case Hair::Short:
    case Hair::Spiky:
    case Hair::Quiff:
      pen.path(h.f().M(-1.02, -0.25).C(-1.08, -1.18, 1.08, -1.26, 1.04, 0.02).L(0.84, -0.02).Q(0.72, -0.5, 0.32, -0.6)
                   .Q(0.02, -0.44, -0.22, -0.64).Q(-0.5, -0.44, -0.72, -0.62).Q(-0.86, -0.42, -1.02, -0.25).Z(),
               c, 3.2);
      if (h.t.hair == Hair::Spiky) {
        pen.path(h.f().M(-0.9, -0.8).L(-1.05, -1.3).L(-0.55, -1.05).L(-0.4, -1.5).L(-0.05, -1.12).L(0.2, -1.55).L(0.42, -1.1)
                     .L(0.8, -1.35).L(0.78, -0.9).L(1.1, -0.9).L(0.9, -0.55).Z(),
                 c, 3.2);
      } else if (h.t.hair == Hair::Quiff) {
        pen.path(h.f().M(-0.95, -0.7).C(-1.3, -1.2, -0.6, -1.7, 0.1, -1.45).C(0.6, -1.35, 0.9, -1.0, 0.7, -0.8).Q(0, -1.0, -0.95, -0.7)
                     .Z(),
                 c, 3.2);
        pen.line(h.f().M(-0.7, -1.1).Q(-0.3, -1.42, 0.3, -1.32), 2.4, shade(c, -0.35));
      }
      break;
    case Hair::SidePart:
    case Hair::Swept:
      pen.path(h.f().M(-1.0, -0.35).C(-1.05, -1.18, 1.05, -1.28, 1.05, 0.0).L(0.86, -0.04).Q(0.7, -0.6, 0.1, -0.66)
                   .Q(-0.45, -0.6, -1.0, -0.35).Z(),
               c, 3.2);
      if (h.t.hair == Hair::SidePart) {
        pen.path(h.f().M(-0.4, -1.0).Q(-1.1, -0.9, -1.04, -0.3).Q(-0.9, -0.7, -0.3, -0.75).Z(), c, 3);
        pen.line(h.f().M(-0.35, -1.02).Q(-0.25, -0.85, -0.3, -0.72), 2, dark);
      } else {
        pen.line(h.f().M(-0.7, -0.88).Q(0, -1.12, 0.7, -0.8), 2.4, shade(c, -0.35));
      }
      break;
    case Hair::Curly:
      pen.path(h.f().M(-1.0, -0.3).C(-1.05, -1.2, 1.05, -1.25, 1.05, 0.0).L(0.85, 0.05).Q(0.4, -0.58, -1.0, -0.3).Z(), c, 3);
      curls(pen, h, -1.0, -0.45, 1.02, 0.1, 0.7, 7, h.b.rx * 0.2, c);
      break;
    case Hair::Afro:
      curls(pen, h, -1.05, -0.4, 1.05, 0.0, 0.72, 7, h.b.rx * 0.22, c);
      break;
    case Hair::Mohawk:
      pen.path(h.f().M(-0.7, -0.72).L(-0.95, -1.45).L(-0.45, -1.15).L(-0.35, -1.75).L(0.05, -1.25).L(0.25, -1.8).L(0.45, -1.2)
                   .L(0.85, -1.5).L(0.75, -0.9).Q(0, -1.1, -0.7, -0.72).Z(),
               c, 3.2);
      pen.path(h.f().M(0.5, -0.7).Q(1.0, -0.5, 1.0, 0.0).L(0.86, 0.0).Q(0.8, -0.45, 0.45, -0.6).Z(), shade(h.t.skin, 0.2), 0)
          .alpha(0.6);
      break;
    case Hair::Bob:
    case Hair::Pixie:
    case Hair::Long:
    case Hair::Wavy:
    case Hair::Braids:
    case Hair::Pigtails: {
      const bool bob = h.t.hair == Hair::Bob;
      const bool pixie = h.t.hair == Hair::Pixie;
      // The crown with a fringe swept across the brow.
      pen.path(h.f().M(-1.08, pixie ? -0.2 : 0.1).C(-1.15, -1.25, 1.1, -1.32, 1.08, 0.0).L(0.86, 0.15).Q(0.78, -0.45, 0.45, -0.55)
                   .Q(0.0, -0.42, -0.45, -0.62).Q(-0.8, -0.35, -0.88, bob ? 0.2 : -0.05).Z(),
               c, 3.2);
      if (bob) {
        pen.path(h.f().M(-1.08, 0.0).Q(-1.18, 0.55, -0.85, 0.72).L(-0.72, 0.55).Q(-0.86, 0.25, -0.86, -0.1).Z(), c, 3);
        pen.path(h.f().M(1.08, 0.0).Q(1.18, 0.65, 0.82, 0.78).L(0.7, 0.6).Q(0.88, 0.3, 0.86, 0.0).Z(), c, 3);
      }
      if (h.t.hair == Hair::Long || h.t.hair == Hair::Wavy) {
        // A lock falling in front of the shoulder on the far side.
        pen.path(h.f().M(1.02, -0.1).Q(1.25, 0.7, 1.0, 1.45).Q(0.85, 1.2, 0.82, 0.6).Q(0.82, 0.2, 0.88, 0.0).Z(), c, 3);
      }
      if (h.t.hair == Hair::Braids) {
        for (double side : {-1.0, 1.0}) {
          for (int i = 0; i < 4; ++i)
            pen.ellipse(h.X(side * 0.98), h.Y(0.35 + i * 0.32), h.b.rx * 0.16, h.b.ry * 0.18, c, 2.8);
          pen.rect(h.X(side * 0.98) - 4, h.Y(1.6) - 2, 8, 5, 2, 0xff6b8a, 2);
        }
      }
      if (h.t.hair == Hair::Pigtails) {
        for (double side : {-1.0, 1.0}) {
          pen.path(h.f().M(side * 0.95, -0.2).Q(side * 1.55, 0.0, side * 1.35, 0.75).Q(side * 1.15, 0.4, side * 0.92, 0.15).Z(), c,
                   3);
          pen.circle(h.X(side * 0.98), h.Y(-0.12), 4.5, 0x6fd0ff, 2.4);
        }
      }
      break;
    }
    case Hair::Ponytail:
      pen.path(h.f().M(-1.0, -0.25).C(-1.05, -1.22, 1.05, -1.3, 1.05, -0.05).L(0.86, -0.05).Q(0.6, -0.55, 0.05, -0.6)
                   .Q(-0.6, -0.62, -1.0, -0.25).Z(),
               c, 3.2);
      pen.circle(h.X(0.98), h.Y(-0.45), 4.5, shade(c, 0.3), 2.4);
      break;
    case Hair::Bun:
    case Hair::TwinBuns:
    case Hair::Updo:
      pen.path(h.f().M(-1.0, -0.2).C(-1.05, -1.22, 1.05, -1.28, 1.04, 0.0).L(0.86, 0.0).Q(0.6, -0.55, 0.0, -0.62)
                   .Q(-0.65, -0.58, -1.0, -0.2).Z(),
               c, 3.2);
      if (h.t.hair == Hair::Bun) {
        pen.circle(h.X(0.45), h.Y(-1.2), h.b.rx * 0.36, c, 3.2);
      } else if (h.t.hair == Hair::TwinBuns) {
        pen.circle(h.X(-0.62), h.Y(-1.02), h.b.rx * 0.3, c, 3.2).circle(h.X(0.7), h.Y(-1.0), h.b.rx * 0.3, c, 3.2);
      } else {
        pen.path(h.f().M(-0.7, -0.95).C(-0.9, -1.75, 0.9, -1.85, 0.75, -0.95).Q(0, -1.1, -0.7, -0.95).Z(), c, 3.2);
        pen.line(h.f().M(-0.3, -1.45).Q(0.1, -1.62, 0.45, -1.4), 2.2, shade(c, -0.3));
      }
      break;
    case Hair::Shaggy:
      pen.path(h.f().M(-1.08, 0.1).C(-1.2, -1.3, 1.15, -1.35, 1.12, 0.3).L(0.95, 0.7).L(0.86, 0.2).L(0.7, 0.45).L(0.62, -0.35)
                   .L(0.3, -0.45).L(0.1, -0.3).L(-0.2, -0.5).L(-0.45, -0.3).L(-0.7, -0.5).L(-0.85, -0.15).Z(),
               c, 3.2);
      break;
  }
}

void hat(Pen& pen, const Head& h) {
  const uint32_t c = h.t.hatColor;
  switch (h.t.hat) {
    case Hat::None:
      break;
    case Hat::Beret:
      pen.path(h.f().M(-1.1, -0.72).C(-1.3, -1.25, 0.8, -1.55, 1.2, -0.95).Q(1.2, -0.7, 0.8, -0.72).Q(-0.2, -0.9, -1.1, -0.72).Z(),
               c);
      pen.rect(h.X(0.05) - 3, h.Y(-1.27) - 5, 6, 6, 2, c, 2.5);
      // The critic's quill.
      pen.path(h.f().M(0.65, -0.95).C(1.1, -1.7, 1.6, -2.0, 1.75, -2.1).C(1.6, -1.6, 1.25, -1.15, 0.75, -0.85).Z(), 0xfdf6e3, 2.6);
      pen.line(h.f().M(0.72, -0.9).Q(1.2, -1.5, 1.7, -2.05), 1.6, 0xa89b7a);
      break;
    case Hat::Cap:
    case Hat::CapBack: {
      const double dir = h.t.hat == Hat::Cap ? -1 : 1;
      pen.path(h.f().M(-0.98, -0.45).C(-0.98, -1.28, 0.98, -1.32, 1.0, -0.4).Q(0, -0.58, -0.98, -0.45).Z(), c);
      pen.path(h.f().M(dir * 0.85, -0.5).Q(dir * 1.55, -0.55, dir * 1.6, -0.38).Q(dir * 1.1, -0.3, dir * 0.6, -0.45).Z(),
               shade(c, 0.2));
      pen.circle(h.X(0), h.Y(-1.18), 3.5, shade(c, 0.2), 2.2);
      if (h.t.logo != 0) pen.circle(h.X(-0.35 * -dir * -1), h.Y(-0.8), 6, 0xffffff, 2.2);
      break;
    }
    case Hat::TopHat:
      pen.path(h.f().M(-0.62, -0.9).L(-0.7, -2.35).Q(0.05, -2.5, 0.8, -2.35).L(0.7, -0.9).Z(), c);
      pen.rect(h.X(-0.66), h.Y(-1.25), h.b.rx * 1.38, 9, 2, h.t.trimColor, 2.6);
      pen.path(h.f().M(-1.2, -0.85).Q(0.05, -1.12, 1.3, -0.85).Q(0.05, -0.62, -1.2, -0.85).Z(), c);
      break;
    case Hat::ChefHat:
      pen.circle(h.X(-0.55), h.Y(-1.55), h.b.rx * 0.42, c).circle(h.X(0.55), h.Y(-1.55), h.b.rx * 0.42, c);
      pen.circle(h.X(0.0), h.Y(-1.85), h.b.rx * 0.5, c);
      pen.rect(h.X(-0.85), h.Y(-1.32), h.b.rx * 1.7, h.b.ry * 0.46, 6, c);
      pen.line(h.f().M(-0.3, -1.3).L(-0.32, -1.02).M(0.3, -1.3).L(0.32, -1.02), 2.2, 0xd9d4cc);
      break;
    case Hat::Captain:
      pen.path(h.f().M(-1.02, -0.62).C(-1.2, -1.45, 1.2, -1.55, 1.08, -0.62).Q(0, -0.75, -1.02, -0.62).Z(), 0xffffff);
      pen.rect(h.X(-1.0), h.Y(-0.82), h.b.rx * 2.06, 10, 3, c, 3);
      pen.path(h.f().M(-0.95, -0.62).Q(-1.45, -0.6, -1.5, -0.45).Q(-1.05, -0.38, -0.7, -0.58).Z(), INK, 2);
      pen.path(h.f().M(-0.25, -1.02).L(-0.1, -1.18).L(0.05, -1.02).L(-0.1, -0.88).Z(), 0xf2c230, 2);
      pen.line(h.f().M(-0.55, -0.66).Q(0, -0.58, 0.55, -0.66), 2.4, 0xf2c230);
      break;
    case Hat::Tiara:
      pen.path(h.f().M(-0.72, -0.78).L(-0.75, -1.12).L(-0.45, -0.95).L(-0.2, -1.32).L(0.05, -0.98).L(0.32, -1.2).L(0.45, -0.82)
                   .Q(-0.1, -0.72, -0.72, -0.78).Z(),
               c, 2.8);
      pen.circle(h.X(-0.2), h.Y(-1.05), 3.5, 0x6fd0ff, 1.8).circle(h.X(-0.6), h.Y(-0.9), 2.2, 0xff6b8a, 1.4);
      break;
    case Hat::Headband:
      pen.path(h.f().M(-1.02, -0.52).Q(0, -0.88, 1.04, -0.42).L(1.02, -0.22).Q(0, -0.66, -1.0, -0.3).Z(), c, 3);
      break;
    case Hat::Bow:
      pen.path(h.f().M(0.35, -0.98).L(-0.1, -1.35).L(-0.12, -0.72).Z(), c, 3);
      pen.path(h.f().M(0.35, -0.98).L(0.85, -1.3).L(0.8, -0.68).Z(), c, 3);
      pen.circle(h.X(0.35), h.Y(-0.98), 5, shade(c, 0.2), 2.6);
      break;
    case Hat::Flower:
      for (int i = 0; i < 5; ++i) {
        const double a = i * 1.2566;
        pen.circle(h.X(0.72) + 7 * std::cos(a), h.Y(-0.75) + 7 * std::sin(a), 6, c, 2.4);
      }
      pen.circle(h.X(0.72), h.Y(-0.75), 5, 0xffd84d, 2.2);
      pen.ellipse(h.X(0.95), h.Y(-0.45), 7, 3.5, 0x5fae3a, 2);
      break;
    case Hat::Beanie:
    case Hat::Propeller: {
      pen.path(h.f().M(-1.04, -0.4).C(-1.08, -1.45, 1.08, -1.5, 1.06, -0.36).Q(0, -0.55, -1.04, -0.4).Z(), c);
      if (h.t.hat == Hat::Beanie) {
        pen.rect(h.X(-1.08), h.Y(-0.62), h.b.rx * 2.16, 12, 5, shade(c, 0.18), 3);
        pen.circle(h.X(0.05), h.Y(-1.3), 8, shade(c, -0.4), 2.8);
      } else {
        // Panels in two colours and the little propeller.
        pen.path(h.f().M(-0.3, -1.12).Q(-0.55, -0.75, -0.55, -0.45).L(0.25, -0.45).Q(0.2, -0.9, -0.3, -1.12).Z(), 0x4aa3df, 0);
        pen.rect(h.X(-0.05) - 2, h.Y(-1.12) - 9, 4, 10, 1, INK, 0);
        pen.ellipse(h.X(-0.05) - 11, h.Y(-1.12) - 10, 11, 3.5, 0xe8473b, 2.2);
        pen.ellipse(h.X(-0.05) + 11, h.Y(-1.12) - 10, 11, 3.5, 0x4aa3df, 2.2);
      }
      break;
    }
    case Hat::StrawHat:
    case Hat::Bucket:
    case Hat::Cowboy:
    case Hat::RainHat: {
      const bool cowboy = h.t.hat == Hat::Cowboy;
      const double brim = h.t.hat == Hat::StrawHat ? 1.65 : cowboy ? 1.6 : 1.35;
      if (cowboy) {
        pen.path(h.f().M(-0.7, -0.8).C(-0.8, -1.6, -0.3, -1.75, 0.0, -1.45).C(0.3, -1.75, 0.85, -1.6, 0.72, -0.8).Z(), c);
        pen.path(h.f().M(-brim, -0.95).Q(-1.2, -0.62, 0.05, -0.7).Q(1.2, -0.62, brim, -0.95).Q(1.2, -0.45, 0.05, -0.45)
                     .Q(-1.2, -0.45, -brim, -0.95).Z(),
                 c);
      } else if (h.t.hat == Hat::RainHat) {
        pen.path(h.f().M(-0.85, -0.7).C(-0.9, -1.45, 0.9, -1.5, 0.88, -0.7).Z(), c);
        pen.path(h.f().M(-1.25, -0.72).Q(0, -0.95, 1.2, -0.62).Q(1.55, -0.15, 1.45, 0.15).Q(0.9, -0.45, 0, -0.52)
                     .Q(-0.9, -0.5, -1.25, -0.72).Z(),
                 c);
      } else {
        pen.path(h.f().M(-0.78, -0.72).C(-0.85, -1.5, 0.85, -1.55, 0.8, -0.72).Z(), c);
        pen.path(h.f().M(-brim, -0.7).Q(0, -1.0, brim, -0.7).Q(0, -0.42, -brim, -0.7).Z(), c);
        if (h.t.hat == Hat::StrawHat) {
          pen.rect(h.X(-0.8), h.Y(-0.95), h.b.rx * 1.6, 7, 2, h.t.clipName[0] == 'J' ? 0xff7eb6 : 0xe8473b, 2.2);
          if (h.t.clipName[0] == 'J') pen.circle(h.X(0.75), h.Y(-0.92), 6, 0xffffff, 2.2);
        }
      }
      break;
    }
    case Hat::Helmet:
      pen.path(h.f().M(-1.08, -0.3).C(-1.15, -1.5, 1.15, -1.55, 1.1, -0.3).Q(0, -0.5, -1.08, -0.3).Z(), c);
      pen.path(h.f().M(-0.15, -1.28).Q(0.15, -1.3, 0.2, -0.45).L(-0.1, -0.45).Q(-0.1, -1.0, -0.15, -1.28).Z(), 0xffffff, 0);
      pen.line(h.f().M(0.98, -0.3).Q(0.85, 0.6, 0.3, 0.95), 2.4);
      break;
    case Hat::Bandana:
    case Hat::Headscarf: {
      const bool scarf = h.t.hat == Hat::Headscarf;
      pen.path(h.f().M(-1.06, scarf ? -0.1 : -0.45).C(-1.12, -1.42, 1.12, -1.48, 1.1, scarf ? 0.2 : -0.35)
                   .Q(0.2, scarf ? -0.62 : -0.66, -1.06, scarf ? -0.1 : -0.45).Z(),
               c);
      pen.circle(h.X(-0.35), h.Y(-1.0), 3, 0xffffff, 0).circle(h.X(0.3), h.Y(-1.1), 3, 0xffffff, 0).circle(h.X(0.65), h.Y(-0.7), 3,
                                                                                                       0xffffff, 0);
      break;
    }
    case Hat::FlowerCrown:
      for (int i = 0; i < 6; ++i) {
        const double u = -0.9 + i * 0.36;
        const double v = -0.72 - 0.3 * std::sin((u + 1) * 1.6);
        pen.circle(h.X(u), h.Y(v), 6.5, i % 2 ? c : 0xffffff, 2.4);
        pen.circle(h.X(u), h.Y(v), 2.2, 0xffd84d, 0);
      }
      break;
    case Hat::Visor:
      pen.path(h.f().M(-1.02, -0.55).Q(0, -0.9, 1.04, -0.45).L(1.02, -0.25).Q(0, -0.66, -1.0, -0.35).Z(), c, 3);
      pen.path(h.f().M(-0.92, -0.5).Q(-1.6, -0.55, -1.65, -0.35).Q(-1.2, -0.26, -0.72, -0.4).Z(), 0x5fd3b5);
      break;
    case Hat::Pilot:
      pen.path(h.f().M(-1.02, -0.2).C(-1.1, -1.38, 1.1, -1.45, 1.06, -0.2).Q(0, -0.6, -1.02, -0.2).Z(), c);
      pen.path(h.f().M(0.72, -0.3).Q(1.05, 0.2, 0.92, 0.55).Q(0.7, 0.5, 0.62, -0.2).Z(), shade(c, 0.15));
      break;
    case Hat::Antennae:
      pen.line(h.f().M(-0.3, -0.95).Q(-0.6, -1.5, -0.9, -1.75).M(0.3, -0.98).Q(0.4, -1.55, 0.7, -1.8), 3, c);
      pen.circle(h.X(-0.9), h.Y(-1.75), 5.5, 0xffd84d, 2.6).circle(h.X(0.7), h.Y(-1.8), 5.5, 0xffd84d, 2.6);
      pen.path(h.f().M(-0.95, -0.72).Q(0, -1.18, 0.98, -0.62).L(0.95, -0.5).Q(0, -1.02, -0.92, -0.6).Z(), c, 2.4);
      break;
    case Hat::FlatCap:
      pen.path(h.f().M(-1.05, -0.55).C(-1.1, -1.2, 0.9, -1.4, 1.1, -0.65).Q(0.1, -0.72, -1.05, -0.55).Z(), c);
      pen.path(h.f().M(-0.95, -0.58).Q(-1.45, -0.56, -1.5, -0.44).Q(-1.05, -0.38, -0.7, -0.52).Z(), shade(c, 0.2));
      pen.line(h.f().M(-0.6, -0.92).Q(0, -1.1, 0.6, -0.95), 2, shade(c, 0.25));
      break;
    case Hat::Knot:
      pen.path(h.f().M(-1.02, -0.52).Q(0, -0.88, 1.04, -0.42).L(1.02, -0.22).Q(0, -0.66, -1.0, -0.3).Z(), c, 3);
      pen.path(h.f().M(1.02, -0.35).L(1.45, -0.05).L(1.35, 0.12).Z(), c, 2.6);
      pen.path(h.f().M(1.02, -0.35).L(1.5, -0.45).L(1.45, -0.25).Z(), c, 2.6);
      break;
    case Hat::Worker:
      // The shop's cap with its burger badge, as the workers wear it.
      pen.path(h.f().M(-1.02, -0.42).C(-1.0, -1.32, 1.0, -1.36, 1.04, -0.42).Q(0, -0.6, -1.02, -0.42).Z(), c);
      pen.path(h.f().M(-0.9, -0.5).Q(-1.6, -0.55, -1.62, -0.36).Q(-1.1, -0.3, -0.62, -0.44).Z(), shade(c, 0.15));
      pen.circle(h.X(-0.1), h.Y(-0.88), 8.5, 0xfff6e6, 2.4);
      pen.path(D().M(h.X(-0.1) - 5.5, h.Y(-0.88)).Q(h.X(-0.1), h.Y(-0.88) - 7, h.X(-0.1) + 5.5, h.Y(-0.88)).Z(), 0xf2a93b, 1.5);
      pen.rect(h.X(-0.1) - 5.5, h.Y(-0.88) + 1, 11, 3, 1, 0x8a4b24, 1);
      break;
  }
}

void eyewear(Pen& pen, const Head& h) {
  const FaceSpots& s = h.s;
  const double far = s.farEyeX, near = s.nearEyeX, y = s.eyeY;
  switch (h.t.eyewear) {
    case Eyewear::None:
      break;
    case Eyewear::Glasses:
    case Eyewear::RoundGlasses:
    case Eyewear::Sunglasses: {
      const bool round = h.t.eyewear == Eyewear::RoundGlasses;
      const bool dark = h.t.eyewear == Eyewear::Sunglasses;
      const uint32_t rim = dark ? INK : h.t.aged ? 0x8a6a3a : 0x3b2314;
      const double rw = round ? 9.5 : 11, rh = round ? 9.5 : 8.5;
      auto lens = [&](double x, double w) {
        if (round) {
          pen.path(D().O(x, y, w, rh), dark ? 0x2d2a33 : 0xffffff, 3, rim);
        } else {
          pen.path(D().M(x - w, y - rh).L(x + w, y - rh).Q(x + w + 1, y + rh, x, y + rh).Q(x - w - 1, y + rh, x - w, y - rh).Z(),
                   dark ? 0x2d2a33 : 0xffffff, 3, rim);
        }
        if (!dark) pen.alpha(0.25);
        if (dark) pen.line(D().M(x - w * 0.5, y - rh * 0.4).L(x - w * 0.1, y - rh * 0.6), 2.2, 0x8a8aa0);
      };
      lens(far, rw * 0.85);
      lens(near, rw);
      // The bridge and the arm back to the ear.
      pen.line(D().M(far + rw * 0.85, y - 2).Q((far + near) / 2, y - 5, near - rw, y - 2), 2.6, rim);
      pen.line(D().M(near + rw, y - 2).L(h.X(0.92), y + 2), 2.6, rim);
      break;
    }
    case Eyewear::Monocle:
      pen.path(D().O(near, y, 10.5, 10.5), 0xffffff, 3, 0xc9a227).alpha(0.25);
      pen.line(D().M(near + 9, y + 5).Q(near + 16, y + 24, near + 10, y + 40), 1.8, 0xc9a227);
      break;
    case Eyewear::Eyepatch:
      pen.line(D().M(h.X(-0.95), h.Y(-0.55)).L(h.X(1.0), h.Y(-0.05)), 2.6);
      pen.path(D().O(near, y + 1, 9, 9.5), 0x2b2220, 2.6);
      break;
    case Eyewear::Goggles:
      pen.line(D().M(h.X(-1.0), h.Y(-0.62)).Q(h.X(0), h.Y(-0.95), h.X(1.02), h.Y(-0.5)), 5, 0x5a3522);
      pen.path(D().O(h.X(-0.55), h.Y(-0.72), 10, 8), 0x9fe0ff, 3, 0x8a6a3a);
      pen.path(D().O(h.X(0.1), h.Y(-0.8), 10, 8), 0x9fe0ff, 3, 0x8a6a3a);
      break;
  }
}

void moustache(Pen& pen, const Head& h) {
  const double x = h.s.mouthX, y = h.s.mouthY - 7;
  const uint32_t c = h.t.hairColor;
  switch (h.t.beard) {
    case Beard::Moustache:
      pen.path(D().M(x - 12, y + 2).Q(x - 6, y - 5, x, y - 1).Q(x + 6, y - 5, x + 12, y + 2).Q(x + 6, y + 1, x, y + 2)
                   .Q(x - 6, y + 1, x - 12, y + 2).Z(),
               c, 2.4);
      break;
    case Beard::Curled:
      pen.path(D().M(x, y - 2).Q(x - 10, y - 8, x - 18, y + 1).Q(x - 24, y - 2, x - 22, y - 8).Q(x - 26, y + 6, x - 16, y + 6)
                   .Q(x - 8, y + 6, x, y + 2).Q(x + 8, y + 6, x + 16, y + 6).Q(x + 26, y + 6, x + 22, y - 8)
                   .Q(x + 24, y - 2, x + 18, y + 1).Q(x + 10, y - 8, x, y - 2).Z(),
               c, 2.6);
      break;
    case Beard::Full:
      pen.path(D().M(x - 15, y + 4).Q(x - 8, y - 5, x, y - 1).Q(x + 8, y - 5, x + 15, y + 4).Q(x, y + 3, x - 15, y + 4).Z(), c,
               2.4);
      break;
    default:
      break;
  }
}

}  // namespace

Art hairArt(const CastTraits& t) {
  const bool nothing = t.hair == Hair::Bald && t.hat == Hat::None && t.eyewear == Eyewear::None &&
                       (t.beard == Beard::None || t.beard == Beard::Stubble || t.beard == Beard::Goatee ||
                        t.beard == Beard::Chops);
  if (nothing) return nullptr;
  Pen pen;
  const Head h{t, faceBox(t.face), faceSpots(t.face)};
  frontHair(pen, h);
  moustache(pen, h);
  eyewear(pen, h);
  hat(pen, h);
  return pen.done();
}

Art backHairArt(const CastTraits& t) {
  const Head h{t, faceBox(t.face), faceSpots(t.face)};
  const uint32_t c = t.hairColor;
  Pen pen;
  bool any = true;
  switch (t.hair) {
    case Hair::Long:
      pen.path(h.f().M(-0.95, -0.5).C(-1.1, -1.35, 1.2, -1.4, 1.2, -0.2).C(1.3, 0.8, 1.25, 1.75, 0.8, 1.95).L(-0.1, 1.8)
                   .C(-0.5, 1.3, -0.95, 0.6, -0.95, -0.5).Z(),
               c);
      break;
    case Hair::Wavy:
      pen.path(h.f().M(-0.95, -0.5).C(-1.1, -1.35, 1.2, -1.4, 1.2, -0.2).Q(1.4, 0.3, 1.2, 0.7).Q(1.45, 1.2, 1.15, 1.6)
                   .Q(1.05, 1.95, 0.6, 1.85).Q(0.3, 1.95, 0.0, 1.7).C(-0.5, 1.3, -0.95, 0.6, -0.95, -0.5).Z(),
               c);
      break;
    case Hair::Ponytail:
      pen.path(h.f().M(0.9, -0.6).C(1.7, -0.7, 1.75, 0.6, 1.35, 1.3).Q(1.3, 0.6, 1.0, 0.2).Q(0.9, -0.1, 0.85, -0.3).Z(), c);
      break;
    case Hair::Afro:
      pen.path(D().O(h.X(0.1), h.Y(-0.4), h.b.rx * 1.42, h.b.ry * 1.28), c);
      break;
    case Hair::Bob:
      pen.path(h.f().M(-0.95, -0.6).C(-1.2, -1.4, 1.25, -1.4, 1.2, -0.2).Q(1.25, 0.6, 0.95, 0.85).L(-0.7, 0.75).Z(), c);
      break;
    case Hair::Shaggy:
      pen.path(h.f().M(-0.9, -0.6).C(-1.1, -1.4, 1.25, -1.4, 1.2, -0.2).L(1.25, 0.9).L(1.0, 0.7).L(0.9, 1.1).L(0.6, 0.8).Z(), c);
      break;
    case Hair::Curly:
      if (t.clipName[0] == 'R' && t.clipName[1] == 'o') {
        // Rosalind's curls fall to her shoulders.
        pen.path(D().O(h.X(0.55), h.Y(0.6), h.b.rx * 0.7, h.b.ry * 0.95), c);
      } else {
        any = false;
      }
      break;
    default:
      any = false;
      break;
  }
  if (t.hat == Hat::Bandana || t.hat == Hat::Headscarf || t.hat == Hat::Knot) {
    const uint32_t tie = t.hatColor;
    pen.path(h.f().M(1.0, -0.5).L(1.55, -0.1).L(1.35, 0.15).L(0.95, -0.2).Z(), tie, 3);
    pen.path(h.f().M(1.0, -0.5).L(1.45, 0.45).L(1.22, 0.55).L(0.92, -0.1).Z(), tie, 3);
    any = true;
  }
  return any ? pen.done() : nullptr;
}

}  // namespace varovaZadi::figure
