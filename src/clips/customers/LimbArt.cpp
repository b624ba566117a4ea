// Arms, hands and legs, each hanging from its joint along +y.
#include <cmath>

#include "clips/customers/CastArt.h"
#include "clips/customers/CustomerRig.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::INK;
using art::Path;
using art::Pen;
using namespace art::palette;

namespace {

// Short and None both leave the arm in skin colour; Short adds a cap of cloth over the upper arm.
enum class Sleeve { Long, Short, None };

// A top that is not listed gets long sleeves, so a new sleeveless or short-sleeved one has to be
// added here.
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
  // The result matters for long sleeves alone, as the short cap takes topColor directly and bare
  // arms use the skin.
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

// Arms and legs both start from this half-width, so a change here thickens all the limbs of that
// build.
double limbHalf(const CastTraits& c) {
  switch (c.build) {
    case Build::Big: return 17;
    case Build::Stout: return 13.5;
    case Build::Slim:
    case Build::Child: return 10.5;
    default: return 12;
  }
}

// A rounded limb from (0, top) to (0, bottom), its ends rounded.
Path capsule(double half, double top, double bottom) {
  // The round ends reach half a width beyond top and bottom, and the lower end narrows to 92
  // percent. With half 12, top 0 and bottom 40, the shape runs from -12 to 52. Since the ends are
  // centred on the joints, two segments overlap there and stay joined when the elbow bends.
  return Path().move(-half, top).quad(-half, top - half, 0, top - half).quad(half, top - half, half, top).line(half * 0.92, bottom)
      .quad(half * 0.92, bottom + half, 0, bottom + half).quad(-half * 0.92, bottom + half, -half * 0.92, bottom).close();
}

uint32_t handColor(const CastTraits& c) { return c.hands == Hand::Gloves ? WHITE : c.skin; }

}  // namespace

Art upperArmArt(const CastTraits& c) {
  const double half = limbHalf(c);
  const Sleeve s = sleeveOf(c.top);
  Pen pen;
  const double length = UPPERARM * proportionsOf(c).arm;
  pen.path(capsule(half, 0, length), s == Sleeve::None ? c.skin : s == Sleeve::Short ? c.skin : sleeveColor(c));
  if (s == Sleeve::Short) {
    // The cap is wider than the arm so that it hides the arm's outline. Its hem stays at y 18 at
    // the sides and 20 in the middle whatever the arm's length.
    pen.path(Path().move(-half - 2, -2).quad(-half - 2, -half - 2, 0, -half - 2).quad(half + 2, -half - 2, half + 2, -2).line(half + 3, 18)
                 .quad(0, 22, -half - 3, 18).close(),
             c.topColor);
  }
  return pen.done();
}

Art forearmArt(const CastTraits& c) {
  // One unit less than the upper arm, so the arm tapers past the elbow.
  const double half = limbHalf(c) - 1;
  const double length = FOREARM * proportionsOf(c).arm;
  const Sleeve s = sleeveOf(c.top);
  Pen pen;
  if (s == Sleeve::Long) {
    pen.path(capsule(half, 0, length - 4), sleeveColor(c));
    // The cuff covers length - 10 to length - 2 and sticks out 1 unit at each side. A tux or
    // jacket shows a white shirt cuff here, while other long sleeves get a darker band of their
    // own colour.
    pen.rect(-half - 1, length - 10, half * 2 + 2, 8, 3, c.top == Top::Tux || c.top == Top::Jacket ? WHITE : darker(sleeveColor(c), 0.12),
             2.6);
  } else {
    pen.path(capsule(half - 0.5, 0, length - 2), c.skin);
  }
  return pen.done();
}

// The origin is the wrist and +y runs on along the arm. Drawing 2 is the open hand, 3 the thumb
// up, and any other number falls back to the loose fist.
Art handArt(const CastTraits& c, bool front, int drawing) {
  const uint32_t skin = handColor(c);
  const double r = c.build == Build::Big ? 14 : c.build == Build::Child ? 11 : 12.5;
  Pen pen;
  // The foam finger replaces whichever drawing was asked for, but on the front hand alone; the
  // back hand still follows the number.
  if (front && c.hands == Hand::FoamFinger) {
    // The superfan's foam finger, pointing the way the arm points.
    pen.path(Path().move(-15, 2).quad(-17, 26, 0, 28).quad(16, 28, 15, 4).quad(0, -6, -15, 2).close(), c.trimColor);
    pen.path(Path().move(-7, 24).line(-6, 52).quad(0, 58, 6, 52).line(7, 24).close(), c.trimColor);
    pen.line(Path().move(-10, 12).line(10, 12), 2.4, darker(c.trimColor, 0.25));
    return pen.done();
  }
  switch (drawing) {
    case 2:  // open, fingers spread
      for (int i = 0; i < 4; ++i) {
        // The angles come out as -35, -13, 9 and 31 degrees, measured from +y because sine feeds x
        // and cosine feeds y.
        const double a = (-35 + i * 22) * 3.14159 / 180;
        const double x = std::sin(a) * (r + 4), y = r * 0.8 + std::cos(a) * (r + 4);
        // A 9-wide ink stroke under a 4.2-wide skin stroke leaves an outline of 2.4 on both sides.
        // The fingers start 45 percent of the way out, inside the palm, which is painted
        // afterwards and hides their roots.
        pen.line(Path().move(x * 0.45, r * 0.8 + (y - r * 0.8) * 0.45).line(x, y), 9, INK);
        pen.line(Path().move(x * 0.45, r * 0.8 + (y - r * 0.8) * 0.45).line(x, y), 4.2, skin);
      }
      pen.circle(0, r * 0.8, r, skin);
      pen.path(Path().move(-r + 1, r * 0.4).quad(-r - 9, r * 0.2, -r - 8, r * 1.0).quad(-r - 2, r * 1.1, -r + 2, r * 0.9).close(), skin, 3);
      break;
    case 3:  // a thumb up, along the arm
      pen.rect(-r, 0, r * 2, r * 1.8, r * 0.6, skin);
      pen.line(Path().move(-r + 3, r * 0.7).line(r - 3, r * 0.7).move(-r + 3, r * 1.2).line(r - 3, r * 1.2), 2.2, darker(skin, 0.2));
      // With r at 12.5 the fist ends at 22.5 and the thumb reaches about 40, so it points up when
      // the arm is raised.
      pen.path(Path().move(-r + 1, r * 1.2).line(-r - 1, r * 3.0).quad(-r + 4, r * 3.5, -r + 7, r * 2.9).line(-r + 8, r * 1.5).close(), skin, 3);
      break;
    default:  // at ease, a loose fist with the thumb over it
      pen.path(oval(0, r * 0.85, r, r * 1.05), skin);
      pen.path(Path().move(-r + 1, r * 0.3).quad(-r - 4, r * 0.9, -r * 0.3, r * 1.3).quad(-r * 0.1, r * 0.9, -r * 0.4, r * 0.4).close(), skin, 2.6);
      pen.line(Path().move(r * 0.25, r * 1.2).quad(r * 0.6, r * 1.5, r * 0.8, r * 1.0), 2, darker(skin, 0.25));
      break;
  }
  if (c.hands == Hand::Gloves) pen.line(Path().move(-r + 1, 1).line(r - 1, 1), 3, CLOTH_SHADE);
  return pen.done();
}

Art legArt(const CastTraits& c, int drawing) {
  const double half = limbHalf(c) + (c.build == Build::Big || c.build == Build::Stout ? 1 : 0);
  const double sole = proportionsOf(c).leg;
  // Hip, knee and ankle for the three drawings: straight, heel up, lifted.
  struct Joint {
    double x, y;
  };
  // The ankle stands 9 above the sole, matching the shoe outline's bottom at y 9; change both
  // together or the flat shoe leaves the ground line.
  Joint knee{0, sole * 0.5}, ankle{0, sole - 9};
  double toe = 0;  // how far the shoe tips, degrees
  // The knee moves towards the toe side and the ankle the other way, which bends the leg. For a
  // leg of 100 the knee goes to (-4, 49) and the ankle to (3, 89).
  if (drawing == 2) knee = {-4, sole * 0.49}, ankle = {3, sole - 11}, toe = 18;
  if (drawing == 3) knee = {-8, sole * 0.46}, ankle = {11, sole - 20}, toe = 34;
  // The leg as one outline through the knee.
  auto side = [&](double s) {
    // s is -1 for the left edge and 1 for the right. The offsets are purely horizontal, and the
    // ankle is 1.5 narrower per side than the knee.
    const double k1 = half * s, k2 = (half - 1.5) * s;
    return std::pair<Joint, Joint>{{knee.x + k1, knee.y}, {ankle.x + k2, ankle.y}};
  };
  const auto [kl, al] = side(-1);
  const auto [kr, ar] = side(1);
  const Path leg = Path().move(-half, -6).line(half, -6).line(kr.x, kr.y).line(ar.x, ar.y).quad(ankle.x, ankle.y + 6, al.x, al.y)
                              .line(kl.x, kl.y).close();
  const bool bareBelowKnee = c.legs == Legs::Shorts;
  // Under shorts the whole leg is first painted in skin, and legColor then goes to the cloth laid
  // over it.
  const uint32_t legColor = c.legs == Legs::Bare ? c.legColor : c.legs == Legs::Shorts ? c.skin : c.legColor;
  Pen pen;
  pen.path(leg, legColor);
  if (bareBelowKnee) {
    // Slightly wider than the leg, so the thigh's outline is covered. The hem sits 10 above the
    // knee at the sides and dips to 7 above it in the middle.
    pen.path(Path().move(-half - 1, -6).line(half + 1, -6).line(kr.x + 1.5, kr.y - 10).quad(knee.x, kr.y - 4, kl.x - 1.5, kl.y - 10).close(),
             c.legColor);
  }
  if (c.legs == Legs::Trousers) {
    pen.line(Path().move(ankle.x - half + 2, ankle.y - 3).line(ankle.x + half - 2, ankle.y - 3), 2.2, darker(c.legColor, 0.2));
  }
  // The shoe, tipped about the ankle; its toe points the way the figure faces.
  const double a = toe * 3.14159 / 180;
  auto rot = [&](double x, double y) {
    return Joint{ankle.x + x * std::cos(a) - y * std::sin(a), ankle.y + x * std::sin(a) + y * std::cos(a)};
  };
  // A big friendly shoe: the outline below is enlarged about the sole.
  auto at = [&](double x, double y) { return rot(x * 1.2, 9 - (9 - y) * 1.25); };
  // Enlarging about y 9 keeps the sole where it is: a point at y -5 moves to -8.5, while one at y
  // 9 stays put.
  const Joint p1 = at(10, -3), p2 = at(11, 9), p3 = at(-24, 9), p4 = at(-26, 2), p5 = at(-12, -5);
  pen.path(Path().move(p1.x, p1.y).line(p2.x, p2.y).line(p3.x, p3.y).quad(p4.x - 2, p4.y + 3, p4.x, p4.y).quad(p5.x - 2, p5.y - 2, p5.x, p5.y).close(),
           c.shoeColor, 3.2);
  const Joint s1 = at(11, 6), s2 = at(-25, 6);
  // Lightening would not show on a white shoe, so its stripe is red.
  pen.line(Path().move(s1.x, s1.y).line(s2.x, s2.y), 2.4, c.shoeColor == SHOE_WHITE ? CLOTH_RED : lighter(c.shoeColor, 0.35));
  return pen.done();
}

}  // namespace varovaZadi::figure
