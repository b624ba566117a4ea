// Arms, hands and legs, each hanging from its joint along +y.
#include <cmath>

#include "clips/customers/CastArt.h"
#include "clips/customers/CustomerRig.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::INK;
using art::Pen;

namespace {

enum class Sleeve { Long, Short, None };

Sleeve sleeveOf(Top top) {
  switch (top) {
    case Top::Tee:
    case Top::Polo:
    case Top::Jersey:
    case Top::Dress:
      return Sleeve::Short;
    case Top::Tank:
    case Top::Gown:
    case Top::Tutu:
      return Sleeve::None;
    default:
      return Sleeve::Long;
  }
}

// The colour of the sleeve: the jacket's own, or the shirt's under a vest.
uint32_t sleeveColor(const CastTraits& c) {
  switch (c.top) {
    case Top::Tie:
    case Top::Vest:
    case Top::Overalls:
      return c.trimColor;
    case Top::Gi:
      return c.topColor;
    default:
      return c.topColor;
  }
}

double limbHalf(const CastTraits& c) {
  switch (c.build) {
    case Build::Big: return 12.5;
    case Build::Stout: return 11;
    case Build::Slim:
    case Build::Child: return 8.5;
    default: return 9.5;
  }
}

// A rounded limb from (0, top) to (0, bottom), its ends rounded.
std::string capsule(double half, double top, double bottom) {
  return D().M(-half, top).Q(-half, top - half, 0, top - half).Q(half, top - half, half, top).L(half * 0.92, bottom)
      .Q(half * 0.92, bottom + half, 0, bottom + half).Q(-half * 0.92, bottom + half, -half * 0.92, bottom).Z();
}

uint32_t handColor(const CastTraits& c) { return c.hands == Hand::Gloves ? 0xffffff : c.skin; }

}  // namespace

Art upperArmArt(const CastTraits& c) {
  const double half = limbHalf(c);
  const Sleeve s = sleeveOf(c.top);
  Pen pen;
  pen.path(capsule(half, 0, UPPERARM), s == Sleeve::None ? c.skin : s == Sleeve::Short ? c.skin : sleeveColor(c));
  if (s == Sleeve::Short) {
    pen.path(D().M(-half - 2, -2).Q(-half - 2, -half - 2, 0, -half - 2).Q(half + 2, -half - 2, half + 2, -2).L(half + 3, 18)
                 .Q(0, 22, -half - 3, 18).Z(),
             c.topColor);
  }
  return pen.done();
}

Art forearmArt(const CastTraits& c) {
  const double half = limbHalf(c) - 1;
  const Sleeve s = sleeveOf(c.top);
  Pen pen;
  if (s == Sleeve::Long) {
    pen.path(capsule(half, 0, FOREARM - 4), sleeveColor(c));
    pen.rect(-half - 1, FOREARM - 10, half * 2 + 2, 8, 3, c.top == Top::Tux || c.top == Top::Jacket ? 0xffffff : shade(sleeveColor(c), 0.12),
             2.6);
  } else {
    pen.path(capsule(half - 0.5, 0, FOREARM - 2), c.skin);
  }
  return pen.done();
}

Art handArt(const CastTraits& c, bool front, int drawing) {
  const uint32_t skin = handColor(c);
  const double r = c.build == Build::Big ? 12 : c.build == Build::Child ? 9 : 10.5;
  Pen pen;
  if (front && c.hands == Hand::FoamFinger) {
    // The superfan's foam finger, pointing the way the arm points.
    pen.path(D().M(-15, 2).Q(-17, 26, 0, 28).Q(16, 28, 15, 4).Q(0, -6, -15, 2).Z(), c.trimColor);
    pen.path(D().M(-7, 24).L(-6, 52).Q(0, 58, 6, 52).L(7, 24).Z(), c.trimColor);
    pen.line(D().M(-10, 12).L(10, 12), 2.4, shade(c.trimColor, 0.25));
    return pen.done();
  }
  switch (drawing) {
    case 2:  // open, fingers spread
      for (int i = 0; i < 4; ++i) {
        const double a = (-35 + i * 22) * 3.14159 / 180;
        const double x = std::sin(a) * (r + 4), y = r * 0.8 + std::cos(a) * (r + 4);
        pen.line(D().M(x * 0.45, r * 0.8 + (y - r * 0.8) * 0.45).L(x, y), 9, INK);
        pen.line(D().M(x * 0.45, r * 0.8 + (y - r * 0.8) * 0.45).L(x, y), 4.2, skin);
      }
      pen.circle(0, r * 0.8, r, skin);
      pen.path(D().M(-r + 1, r * 0.4).Q(-r - 9, r * 0.2, -r - 8, r * 1.0).Q(-r - 2, r * 1.1, -r + 2, r * 0.9).Z(), skin, 3);
      break;
    case 3:  // a thumb up, along the arm
      pen.rect(-r, 0, r * 2, r * 1.8, r * 0.6, skin);
      pen.line(D().M(-r + 3, r * 0.7).L(r - 3, r * 0.7).M(-r + 3, r * 1.2).L(r - 3, r * 1.2), 2.2, shade(skin, 0.2));
      pen.path(D().M(-r + 1, r * 1.2).L(-r - 1, r * 3.0).Q(-r + 4, r * 3.5, -r + 7, r * 2.9).L(-r + 8, r * 1.5).Z(), skin, 3);
      break;
    default:  // at ease, a loose fist with the thumb over it
      pen.path(D().O(0, r * 0.85, r, r * 1.05), skin);
      pen.path(D().M(-r + 1, r * 0.3).Q(-r - 4, r * 0.9, -r * 0.3, r * 1.3).Q(-r * 0.1, r * 0.9, -r * 0.4, r * 0.4).Z(), skin, 2.6);
      pen.line(D().M(r * 0.25, r * 1.2).Q(r * 0.6, r * 1.5, r * 0.8, r * 1.0), 2, shade(skin, 0.25));
      break;
  }
  if (c.hands == Hand::Gloves) pen.line(D().M(-r + 1, 1).L(r - 1, 1), 3, 0xd9d4cc);
  return pen.done();
}

Art legArt(const CastTraits& c, int drawing) {
  const double half = limbHalf(c) + (c.build == Build::Big || c.build == Build::Stout ? 1 : 0);
  const double sole = LEG;
  // Hip, knee and ankle for the three drawings: straight, heel up, lifted.
  struct Joint {
    double x, y;
  };
  Joint knee{0, 48}, ankle{0, sole - 9};
  double toe = 0;  // how far the shoe tips, degrees
  if (drawing == 2) knee = {-4, 47}, ankle = {3, sole - 11}, toe = 18;
  if (drawing == 3) knee = {-8, 44}, ankle = {11, sole - 20}, toe = 34;
  // The leg as one outline through the knee.
  auto side = [&](double s) {
    const double k1 = half * s, k2 = (half - 1.5) * s;
    return std::pair<Joint, Joint>{{knee.x + k1, knee.y}, {ankle.x + k2, ankle.y}};
  };
  const auto [kl, al] = side(-1);
  const auto [kr, ar] = side(1);
  const std::string leg = D().M(-half, -6).L(half, -6).L(kr.x, kr.y).L(ar.x, ar.y).Q(ankle.x, ankle.y + 6, al.x, al.y)
                              .L(kl.x, kl.y).Z();
  const bool bareBelowKnee = c.legs == Legs::Shorts;
  const uint32_t legColor = c.legs == Legs::Bare ? c.legColor : c.legs == Legs::Shorts ? c.skin : c.legColor;
  Pen pen;
  pen.path(leg, legColor);
  if (bareBelowKnee) {
    pen.path(D().M(-half - 1, -6).L(half + 1, -6).L(kr.x + 1.5, kr.y - 10).Q(knee.x, kr.y - 4, kl.x - 1.5, kl.y - 10).Z(),
             c.legColor);
  }
  if (c.legs == Legs::Trousers) {
    pen.line(D().M(ankle.x - half + 2, ankle.y - 3).L(ankle.x + half - 2, ankle.y - 3), 2.2, shade(c.legColor, 0.2));
  }
  // The shoe, tipped about the ankle; its toe points the way the figure faces.
  const double a = toe * 3.14159 / 180;
  auto rot = [&](double x, double y) {
    return Joint{ankle.x + x * std::cos(a) - y * std::sin(a), ankle.y + x * std::sin(a) + y * std::cos(a)};
  };
  const Joint p1 = rot(10, -3), p2 = rot(11, 9), p3 = rot(-24, 9), p4 = rot(-26, 2), p5 = rot(-12, -5);
  pen.path(D().M(p1.x, p1.y).L(p2.x, p2.y).L(p3.x, p3.y).Q(p4.x - 2, p4.y + 3, p4.x, p4.y).Q(p5.x - 2, p5.y - 2, p5.x, p5.y).Z(),
           c.shoeColor, 3.2);
  const Joint s1 = rot(11, 6), s2 = rot(-25, 6);
  pen.line(D().M(s1.x, s1.y).L(s2.x, s2.y), 2.4, c.shoeColor == 0xf4f1ec ? 0xe8473b : shade(c.shoeColor, -0.35));
  return pen.done();
}

}  // namespace varovaZadi::figure
