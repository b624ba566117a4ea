// What sits on and around the head: the front hair, the hats, the glasses
// and moustaches (all over the eyes, in the "_hair" part) and the long hair
// behind ("_back_hair").
#include <cmath>

#include "clips/customers/CastArt.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::INK;
using art::Path;
using art::Pen;
using namespace art::palette;

namespace {

// Carries the traits with the box and spots derived from their face, so the drawing helpers share
// one set of measures. Shapes are given in units around 1, with negative v towards the top of the
// head and negative u towards the side the face looks to. It holds the traits by reference, so it
// must not outlive them.
struct Head {
  const CastTraits& t;
  FaceBox b;
  FaceSpots s;
  double X(double u) const { return b.x(u); }
  double Y(double v) const { return b.y(v); }
};

// Curls along an arc from (u1, v1) to (u2, v2) bulging up by `bulge`.
void curls(Pen& pen, const Head& h, double u1, double v1, double u2, double v2, double bulge, int n, double r,
           uint32_t color) {
  // Runs to n inclusive and so draws n + 1 circles. n must be at least 1, because it divides the
  // step below.
  for (int i = 0; i <= n; ++i) {
    const double k = static_cast<double>(i) / n;
    const double u = u1 + (u2 - u1) * k;
    // The sine is zero at both ends and largest midway, so the row starts and ends on the given
    // points and arches between them. For the Curly call, i = 3 of 7 gives k = 0.43 and v = -0.45
    // + 0.24 - 0.68, about -0.9.
    const double v = v1 + (v2 - v1) * k - bulge * std::sin(k * 3.14159265);
    pen.circle(h.X(u), h.Y(v), r, color, 3);
  }
}

// Draws the hair that lies over the forehead; hairArt calls it first, so moustache, eyewear and
// hat can cover it. Styles that share a base shape share a case, and the inner tests add what sets
// them apart. Volume behind the head belongs to backHairArt, so a change to a style may need both.
void frontHair(Pen& pen, const Head& h) {
  const uint32_t c = h.t.hairColor;
  // Used for the parting line of SidePart alone; other shades are worked out where they are drawn.
  const uint32_t dark = darker(c, 0.25);
  switch (h.t.hair) {
    case Hair::Bald:
      break;
    case Hair::Receding:
      // Two separate patches, this one at the back of the head and a small one on the face side,
      // leave the top of the forehead bare.
      pen.path(h.b.place(Path().move(0.2, -0.85).quad(0.95, -0.8, 1.06, -0.05).line(0.98, 0.22).quad(0.8, -0.3, 0.3, -0.6).close()), c, 3);
      pen.path(h.b.place(Path().move(-0.98, -0.45).quad(-0.92, -0.75, -0.78, -0.78).line(-0.8, -0.3).close()), c, 3);
      break;
    case Hair::Buzz:
      pen.path(h.b.place(Path().move(-0.96, -0.42).cubic(-0.96, -1.12, 0.98, -1.16, 1.02, -0.22).line(0.84, -0.3).quad(0.3, -0.78, -0.96, -0.42).close()),
               c, 3);
      break;
    case Hair::Short:
    case Hair::Spiky:
    case Hair::Quiff:
      // The base cap with its scalloped fringe. Short ends with this; Spiky and Quiff put a second
      // shape on top in the same colour.
      pen.path(h.b.place(Path().move(-1.02, -0.25).cubic(-1.08, -1.18, 1.08, -1.26, 1.04, 0.02).line(0.84, -0.02).quad(0.72, -0.5, 0.32, -0.6)
                   .quad(0.02, -0.44, -0.22, -0.64).quad(-0.5, -0.44, -0.72, -0.62).quad(-0.86, -0.42, -1.02, -0.25).close()),
               c, 3.2);
      if (h.t.hair == Hair::Spiky) {
        // A zigzag whose tips reach up to v -1.55, while its lower corners sink into the cap so
        // that no gap shows between them.
        pen.path(h.b.place(Path().move(-0.9, -0.8).line(-1.05, -1.3).line(-0.55, -1.05).line(-0.4, -1.5).line(-0.05, -1.12).line(0.2, -1.55).line(0.42, -1.1)
                     .line(0.8, -1.35).line(0.78, -0.9).line(1.1, -0.9).line(0.9, -0.55).close()),
                 c, 3.2);
      } else if (h.t.hair == Hair::Quiff) {
        pen.path(h.b.place(Path().move(-0.95, -0.7).cubic(-1.3, -1.2, -0.6, -1.7, 0.1, -1.45).cubic(0.6, -1.35, 0.9, -1.0, 0.7, -0.8).quad(0, -1.0, -0.95, -0.7)
                     .close()),
                 c, 3.2);
        // A lighter streak along the quiff, drawn after it or the fill would hide it.
        pen.line(h.b.place(Path().move(-0.7, -1.1).quad(-0.3, -1.42, 0.3, -1.32)), 2.4, lighter(c, 0.35));
      }
      break;
    case Hair::SidePart:
    case Hair::Swept:
      // A smoother fringe than the Short one, shared by both styles; what follows is either a
      // parted lock with its line or a single highlight.
      pen.path(h.b.place(Path().move(-1.0, -0.35).cubic(-1.05, -1.18, 1.05, -1.28, 1.05, 0.0).line(0.86, -0.04).quad(0.7, -0.6, 0.1, -0.66)
                   .quad(-0.45, -0.6, -1.0, -0.35).close()),
               c, 3.2);
      if (h.t.hair == Hair::SidePart) {
        pen.path(h.b.place(Path().move(-0.4, -1.0).quad(-1.1, -0.9, -1.04, -0.3).quad(-0.9, -0.7, -0.3, -0.75).close()), c, 3);
        pen.line(h.b.place(Path().move(-0.35, -1.02).quad(-0.25, -0.85, -0.3, -0.72)), 2, dark);
      } else {
        pen.line(h.b.place(Path().move(-0.7, -0.88).quad(0, -1.12, 0.7, -0.8)), 2.4, lighter(c, 0.35));
      }
      break;
    case Hair::Curly:
      // A plain base goes under the curls so that no forehead shows between the circles.
      pen.path(h.b.place(Path().move(-1.0, -0.3).cubic(-1.05, -1.2, 1.05, -1.25, 1.05, 0.0).line(0.85, 0.05).quad(0.4, -0.58, -1.0, -0.3).close()), c, 3);
      // Eight overlapping circles follow the edge of the base. Their radius is taken from the face
      // box, so they grow with the head.
      curls(pen, h, -1.0, -0.45, 1.02, 0.1, 0.7, 7, h.b.rx * 0.2, c);
      break;
    case Hair::Afro:
      // Just the front row of curls; the large round mass is an oval in backHairArt.
      curls(pen, h, -1.05, -0.4, 1.05, 0.0, 0.72, 7, h.b.rx * 0.22, c);
      break;
    case Hair::Mohawk:
      // Three spikes in one outline, the middle and rear ones tallest at v -1.75 and -1.8.
      pen.path(h.b.place(Path().move(-0.7, -0.72).line(-0.95, -1.45).line(-0.45, -1.15).line(-0.35, -1.75).line(0.05, -1.25).line(0.25, -1.8).line(0.45, -1.2)
                   .line(0.85, -1.5).line(0.75, -0.9).quad(0, -1.1, -0.7, -0.72).close()),
               c, 3.2);
      // A darker skin tone without outline, partly see-through, shades the shaved side behind the
      // spikes.
      pen.path(h.b.place(Path().move(0.5, -0.7).quad(1.0, -0.5, 1.0, 0.0).line(0.86, 0.0).quad(0.8, -0.45, 0.45, -0.6).close()), darker(h.t.skin, 0.2), 0)
          .alpha(0.6);
      break;
    case Hair::Bob:
    case Hair::Pixie:
    case Hair::Long:
    case Hair::Wavy:
    case Hair::Braids:
    case Hair::Pigtails: {
      // These two flags bend the shared crown below: Pixie starts higher at the temple, at v -0.2
      // instead of 0.1, and Bob ends its fringe lower, at 0.2 instead of -0.05.
      const bool bob = h.t.hair == Hair::Bob;
      const bool pixie = h.t.hair == Hair::Pixie;
      // The crown with a fringe swept across the brow.
      pen.path(h.b.place(Path().move(-1.08, pixie ? -0.2 : 0.1).cubic(-1.15, -1.25, 1.1, -1.32, 1.08, 0.0).line(0.86, 0.15).quad(0.78, -0.45, 0.45, -0.55)
                   .quad(0.0, -0.42, -0.45, -0.62).quad(-0.8, -0.35, -0.88, bob ? 0.2 : -0.05).close()),
               c, 3.2);
      if (bob) {
        // Side panels that hang to about v 0.75 on both sides of the face; backHairArt fills in
        // the hair behind them.
        pen.path(h.b.place(Path().move(-1.08, 0.0).quad(-1.18, 0.55, -0.85, 0.72).line(-0.72, 0.55).quad(-0.86, 0.25, -0.86, -0.1).close()), c, 3);
        pen.path(h.b.place(Path().move(1.08, 0.0).quad(1.18, 0.65, 0.82, 0.78).line(0.7, 0.6).quad(0.88, 0.3, 0.86, 0.0).close()), c, 3);
      }
      if (h.t.hair == Hair::Long || h.t.hair == Hair::Wavy) {
        // A lock falling in front of the shoulder on the far side.
        pen.path(h.b.place(Path().move(1.02, -0.1).quad(1.25, 0.7, 1.0, 1.45).quad(0.85, 1.2, 0.82, 0.6).quad(0.82, 0.2, 0.88, 0.0).close()), c, 3);
      }
      if (h.t.hair == Hair::Braids) {
        // Runs the same drawing at u -0.98 and 0.98, one braid on each side.
        for (double side : {-1.0, 1.0}) {
          for (int i = 0; i < 4; ++i)
            pen.ellipse(h.X(side * 0.98), h.Y(0.35 + i * 0.32), h.b.rx * 0.16, h.b.ry * 0.18, c, 2.8);
          // The tie sits below the last link: the links are centred at v 0.35, 0.67, 0.99 and
          // 1.31, the tie at about 1.6. The -4 centres its width of 8.
          pen.rect(h.X(side * 0.98) - 4, h.Y(1.6) - 2, 8, 5, 2, FLOWER_PINK, 2);
        }
      }
      if (h.t.hair == Hair::Pigtails) {
        for (double side : {-1.0, 1.0}) {
          // Each u is multiplied by side, so one path serves as its own mirror image. The fringe
          // and crown above stay unmirrored.
          pen.path(h.b.place(Path().move(side * 0.95, -0.2).quad(side * 1.55, 0.0, side * 1.35, 0.75).quad(side * 1.15, 0.4, side * 0.92, 0.15).close()), c,
                   3);
          // Drawn after the tail to cover the point where it leaves the head.
          pen.circle(h.X(side * 0.98), h.Y(-0.12), 4.5, GEM_BLUE, 2.4);
        }
      }
      break;
    }
    case Hair::Ponytail:
      pen.path(h.b.place(Path().move(-1.0, -0.25).cubic(-1.05, -1.22, 1.05, -1.3, 1.05, -0.05).line(0.86, -0.05).quad(0.6, -0.55, 0.05, -0.6)
                   .quad(-0.6, -0.62, -1.0, -0.25).close()),
               c, 3.2);
      // The hair band only. The tail itself is drawn by backHairArt, starting near the same spot,
      // so move the two together.
      pen.circle(h.X(0.98), h.Y(-0.45), 4.5, darker(c, 0.3), 2.4);
      break;
    case Hair::Bun:
    case Hair::TwinBuns:
    case Hair::Updo:
      // Hair combed back from the forehead, shared by the three pinned-up styles; the bun, pair of
      // buns or tall roll is drawn over its top edge.
      pen.path(h.b.place(Path().move(-1.0, -0.2).cubic(-1.05, -1.22, 1.05, -1.28, 1.04, 0.0).line(0.86, 0.0).quad(0.6, -0.55, 0.0, -0.62)
                   .quad(-0.65, -0.58, -1.0, -0.2).close()),
               c, 3.2);
      if (h.t.hair == Hair::Bun) {
        pen.circle(h.X(0.45), h.Y(-1.2), h.b.rx * 0.36, c, 3.2);
      } else if (h.t.hair == Hair::TwinBuns) {
        // Both buns use the same radius, scaled from the face box, and sit at slightly different
        // places because the head is turned.
        pen.circle(h.X(-0.62), h.Y(-1.02), h.b.rx * 0.3, c, 3.2).circle(h.X(0.7), h.Y(-1.0), h.b.rx * 0.3, c, 3.2);
      } else {
        pen.path(h.b.place(Path().move(-0.7, -0.95).cubic(-0.9, -1.75, 0.9, -1.85, 0.75, -0.95).quad(0, -1.1, -0.7, -0.95).close()), c, 3.2);
        pen.line(h.b.place(Path().move(-0.3, -1.45).quad(0.1, -1.62, 0.45, -1.4)), 2.2, lighter(c, 0.3));
      }
      break;
    case Hair::Shaggy:
      // The straight segments make the ragged fringe, and the long point at v 0.7 hangs beside the
      // cheek. backHairArt adds matching jagged ends behind.
      pen.path(h.b.place(Path().move(-1.08, 0.1).cubic(-1.2, -1.3, 1.15, -1.35, 1.12, 0.3).line(0.95, 0.7).line(0.86, 0.2).line(0.7, 0.45).line(0.62, -0.35)
                   .line(0.3, -0.45).line(0.1, -0.3).line(-0.2, -0.5).line(-0.45, -0.3).line(-0.7, -0.5).line(-0.85, -0.15).close()),
               c, 3.2);
      break;
  }
}

// Draws the headgear over hair and most eyewear. Within a case the order of shapes matters, as
// later ones cover the joins of earlier ones. Hats made of cloth tied at the back get their loose
// ends from backHairArt.
void hat(Pen& pen, const Head& h) {
  const uint32_t c = h.t.hatColor;
  switch (h.t.hat) {
    case Hat::None:
      break;
    case Hat::Beret:
      pen.path(h.b.place(Path().move(-1.1, -0.72).cubic(-1.3, -1.25, 0.8, -1.55, 1.2, -0.95).quad(1.2, -0.7, 0.8, -0.72).quad(-0.2, -0.9, -1.1, -0.72).close()),
               c);
      // The stalk on top; subtracting 3 centres its width of 6.
      pen.rect(h.X(0.05) - 3, h.Y(-1.27) - 5, 6, 6, 2, c, 2.5);
      // The critic's quill.
      pen.path(h.b.place(Path().move(0.65, -0.95).cubic(1.1, -1.7, 1.6, -2.0, 1.75, -2.1).cubic(1.6, -1.6, 1.25, -1.15, 0.75, -0.85).close()), 0xfdf6e3, 2.6);
      pen.line(h.b.place(Path().move(0.72, -0.9).quad(1.2, -1.5, 1.7, -2.05)), 1.6, 0xa89b7a);
      break;
    case Hat::Cap:
    case Hat::CapBack: {
      // -1 turns the peak towards the face and 1 towards the back of the head. Only the parts
      // multiplied by dir change sides; the dome stays put.
      const double dir = h.t.hat == Hat::Cap ? -1 : 1;
      pen.path(h.b.place(Path().move(-0.98, -0.45).cubic(-0.98, -1.28, 0.98, -1.32, 1.0, -0.4).quad(0, -0.58, -0.98, -0.45).close()), c);
      pen.path(h.b.place(Path().move(dir * 0.85, -0.5).quad(dir * 1.55, -0.55, dir * 1.6, -0.38).quad(dir * 1.1, -0.3, dir * 0.6, -0.45).close()),
               darker(c, 0.2));
      pen.circle(h.X(0), h.Y(-1.18), 3.5, darker(c, 0.2), 2.2);
      // The factors reduce to -0.35 * dir, so the white disc sits at u 0.35 for Cap and -0.35 for
      // CapBack. Any logo value other than 0 brings it in.
      if (h.t.logo != 0) pen.circle(h.X(-0.35 * -dir * -1), h.Y(-0.8), 6, WHITE, 2.2);
      break;
    }
    case Hat::TopHat:
      pen.path(h.b.place(Path().move(-0.62, -0.9).line(-0.7, -2.35).quad(0.05, -2.5, 0.8, -2.35).line(0.7, -0.9).close()), c);
      pen.rect(h.X(-0.66), h.Y(-1.25), h.b.rx * 1.38, 9, 2, h.t.trimColor, 2.6);
      // The brim comes last to hide the open lower edge of the crown.
      pen.path(h.b.place(Path().move(-1.2, -0.85).quad(0.05, -1.12, 1.3, -0.85).quad(0.05, -0.62, -1.2, -0.85).close()), c);
      break;
    case Hat::ChefHat:
      pen.circle(h.X(-0.55), h.Y(-1.55), h.b.rx * 0.42, c).circle(h.X(0.55), h.Y(-1.55), h.b.rx * 0.42, c);
      pen.circle(h.X(0.0), h.Y(-1.85), h.b.rx * 0.5, c);
      // The band goes over the three puffs and covers their lower halves, so they seem to rise out
      // of it.
      pen.rect(h.X(-0.85), h.Y(-1.32), h.b.rx * 1.7, h.b.ry * 0.46, 6, c);
      pen.line(h.b.place(Path().move(-0.3, -1.3).line(-0.32, -1.02).move(0.3, -1.3).line(0.32, -1.02)), 2.2, CLOTH_SHADE);
      break;
    case Hat::Captain:
      pen.path(h.b.place(Path().move(-1.02, -0.62).cubic(-1.2, -1.45, 1.2, -1.55, 1.08, -0.62).quad(0, -0.75, -1.02, -0.62).close()), WHITE);
      // hatColor reaches just this band; the crown, peak and trimmings have fixed colours.
      pen.rect(h.X(-1.0), h.Y(-0.82), h.b.rx * 2.06, 10, 3, c, 3);
      pen.path(h.b.place(Path().move(-0.95, -0.62).quad(-1.45, -0.6, -1.5, -0.45).quad(-1.05, -0.38, -0.7, -0.58).close()), INK, 2);
      pen.path(h.b.place(Path().move(-0.25, -1.02).line(-0.1, -1.18).line(0.05, -1.02).line(-0.1, -0.88).close()), GOLD, 2);
      pen.line(h.b.place(Path().move(-0.55, -0.66).quad(0, -0.58, 0.55, -0.66)), 2.4, GOLD);
      break;
    case Hat::Tiara:
      pen.path(h.b.place(Path().move(-0.72, -0.78).line(-0.75, -1.12).line(-0.45, -0.95).line(-0.2, -1.32).line(0.05, -0.98).line(0.32, -1.2).line(0.45, -0.82)
                   .quad(-0.1, -0.72, -0.72, -0.78).close()),
               c, 2.8);
      pen.circle(h.X(-0.2), h.Y(-1.05), 3.5, GEM_BLUE, 1.8).circle(h.X(-0.6), h.Y(-0.9), 2.2, FLOWER_PINK, 1.4);
      break;
    case Hat::Headband:
      pen.path(h.b.place(Path().move(-1.02, -0.52).quad(0, -0.88, 1.04, -0.42).line(1.02, -0.22).quad(0, -0.66, -1.0, -0.3).close()), c, 3);
      break;
    case Hat::Bow:
      pen.path(h.b.place(Path().move(0.35, -0.98).line(-0.1, -1.35).line(-0.12, -0.72).close()), c, 3);
      pen.path(h.b.place(Path().move(0.35, -0.98).line(0.85, -1.3).line(0.8, -0.68).close()), c, 3);
      // The knot covers the point at (0.35, -0.98) where the two loops meet.
      pen.circle(h.X(0.35), h.Y(-0.98), 5, darker(c, 0.2), 2.6);
      break;
    case Hat::Flower:
      for (int i = 0; i < 5; ++i) {
        // The step is a fifth of a full turn in radians, which spaces the five petals evenly.
        const double a = i * 1.2566;
        // The offsets of 7 are added after the conversion by X and Y, so the flower keeps its size
        // on any head while its place follows the face.
        pen.circle(h.X(0.72) + 7 * std::cos(a), h.Y(-0.75) + 7 * std::sin(a), 6, c, 2.4);
      }
      pen.circle(h.X(0.72), h.Y(-0.75), 5, GOLD, 2.2);
      pen.ellipse(h.X(0.95), h.Y(-0.45), 7, 3.5, GRASS_DARK, 2);
      break;
    case Hat::Beanie:
    case Hat::Propeller: {
      // The dome shared by both hats; the branches below add either a cuff and bobble or the
      // coloured panel and propeller.
      pen.path(h.b.place(Path().move(-1.04, -0.4).cubic(-1.08, -1.45, 1.08, -1.5, 1.06, -0.36).quad(0, -0.55, -1.04, -0.4).close()), c);
      if (h.t.hat == Hat::Beanie) {
        pen.rect(h.X(-1.08), h.Y(-0.62), h.b.rx * 2.16, 12, 5, darker(c, 0.18), 3);
        pen.circle(h.X(0.05), h.Y(-1.3), 8, lighter(c, 0.4), 2.8);
      } else {
        // Panels in two colours and the little propeller.
        pen.path(h.b.place(Path().move(-0.3, -1.12).quad(-0.55, -0.75, -0.55, -0.45).line(0.25, -0.45).quad(0.2, -0.9, -0.3, -1.12).close()), SHIRT_BLUE, 0);
        pen.rect(h.X(-0.05) - 2, h.Y(-1.12) - 9, 4, 10, 1, INK, 0);
        // Each blade reaches 11 to either side of its centre and is shifted by 11, so the two meet
        // exactly at the stem.
        pen.ellipse(h.X(-0.05) - 11, h.Y(-1.12) - 10, 11, 3.5, CLOTH_RED, 2.2);
        pen.ellipse(h.X(-0.05) + 11, h.Y(-1.12) - 10, 11, 3.5, SHIRT_BLUE, 2.2);
      }
      break;
    }
    case Hat::StrawHat:
    case Hat::Bucket:
    case Hat::Cowboy:
    case Hat::RainHat: {
      const bool cowboy = h.t.hat == Hat::Cowboy;
      // Half the width of the brim. The RainHat path has its own numbers and ignores this, so 1.35
      // in effect belongs to Bucket.
      const double brim = h.t.hat == Hat::StrawHat ? 1.65 : cowboy ? 1.6 : 1.35;
      if (cowboy) {
        pen.path(h.b.place(Path().move(-0.7, -0.8).cubic(-0.8, -1.6, -0.3, -1.75, 0.0, -1.45).cubic(0.3, -1.75, 0.85, -1.6, 0.72, -0.8).close()), c);
        pen.path(h.b.place(Path().move(-brim, -0.95).quad(-1.2, -0.62, 0.05, -0.7).quad(1.2, -0.62, brim, -0.95).quad(1.2, -0.45, 0.05, -0.45)
                     .quad(-1.2, -0.45, -brim, -0.95).close()),
                 c);
      } else if (h.t.hat == Hat::RainHat) {
        pen.path(h.b.place(Path().move(-0.85, -0.7).cubic(-0.9, -1.45, 0.9, -1.5, 0.88, -0.7).close()), c);
        // The brim is lopsided on purpose of shape: it ends at v -0.72 on the face side and dips
        // to 0.15 behind, over the neck.
        pen.path(h.b.place(Path().move(-1.25, -0.72).quad(0, -0.95, 1.2, -0.62).quad(1.55, -0.15, 1.45, 0.15).quad(0.9, -0.45, 0, -0.52)
                     .quad(-0.9, -0.5, -1.25, -0.72).close()),
                 c);
      } else {
        pen.path(h.b.place(Path().move(-0.78, -0.72).cubic(-0.85, -1.5, 0.85, -1.55, 0.8, -0.72).close()), c);
        pen.path(h.b.place(Path().move(-brim, -0.7).quad(0, -1.0, brim, -0.7).quad(0, -0.42, -brim, -0.7).close()), c);
        if (h.t.hat == Hat::StrawHat) {
          // The ribbon colour hangs on the first letter of the clip name. Any customer with a
          // StrawHat and a name starting with J gets the pink ribbon, and the white ball below
          // too.
          pen.rect(h.X(-0.8), h.Y(-0.95), h.b.rx * 1.6, 7, 2, h.t.clipName[0] == 'J' ? CLOTH_PINK : CLOTH_RED, 2.2);
          if (h.t.clipName[0] == 'J') pen.circle(h.X(0.75), h.Y(-0.92), 6, WHITE, 2.2);
        }
      }
      break;
    }
    case Hat::Helmet:
      pen.path(h.b.place(Path().move(-1.08, -0.3).cubic(-1.15, -1.5, 1.15, -1.55, 1.1, -0.3).quad(0, -0.5, -1.08, -0.3).close()), c);
      // Drawn without an outline so that it reads as a stripe painted on the shell.
      pen.path(h.b.place(Path().move(-0.15, -1.28).quad(0.15, -1.3, 0.2, -0.45).line(-0.1, -0.45).quad(-0.1, -1.0, -0.15, -1.28).close()), WHITE, 0);
      // The chin strap, from the rear edge of the shell down past the cheek.
      pen.line(h.b.place(Path().move(0.98, -0.3).quad(0.85, 0.6, 0.3, 0.95)), 2.4);
      break;
    case Hat::Bandana:
    case Hat::Headscarf: {
      // A Headscarf comes down lower at both sides than a Bandana, to v -0.1 and 0.2 instead of
      // -0.45 and -0.35. Both share the dots, and their knot is part of backHairArt.
      const bool scarf = h.t.hat == Hat::Headscarf;
      pen.path(h.b.place(Path().move(-1.06, scarf ? -0.1 : -0.45).cubic(-1.12, -1.42, 1.12, -1.48, 1.1, scarf ? 0.2 : -0.35)
                   .quad(0.2, scarf ? -0.62 : -0.66, -1.06, scarf ? -0.1 : -0.45).close()),
               c);
      pen.circle(h.X(-0.35), h.Y(-1.0), 3, WHITE, 0).circle(h.X(0.3), h.Y(-1.1), 3, WHITE, 0).circle(h.X(0.65), h.Y(-0.7), 3,
                                                                                                       WHITE, 0);
      break;
    }
    case Hat::FlowerCrown:
      for (int i = 0; i < 6; ++i) {
        // Six flowers from u -0.9 to 0.9 in steps of 0.36.
        const double u = -0.9 + i * 0.36;
        // Lifts the middle of the row along a sine: about -0.77 at the first flower, -1.01 at the
        // third and -0.75 at the last.
        const double v = -0.72 - 0.3 * std::sin((u + 1) * 1.6);
        // Odd flowers take the hat colour and even ones are white, so the row starts with white.
        pen.circle(h.X(u), h.Y(v), 6.5, i % 2 ? c : WHITE, 2.4);
        pen.circle(h.X(u), h.Y(v), 2.2, GOLD, 0);
      }
      break;
    case Hat::Visor:
      pen.path(h.b.place(Path().move(-1.02, -0.55).quad(0, -0.9, 1.04, -0.45).line(1.02, -0.25).quad(0, -0.66, -1.0, -0.35).close()), c, 3);
      pen.path(h.b.place(Path().move(-0.92, -0.5).quad(-1.6, -0.55, -1.65, -0.35).quad(-1.2, -0.26, -0.72, -0.4).close()), CLOTH_SEAFOAM);
      break;
    case Hat::Pilot:
      pen.path(h.b.place(Path().move(-1.02, -0.2).cubic(-1.1, -1.38, 1.1, -1.45, 1.06, -0.2).quad(0, -0.6, -1.02, -0.2).close()), c);
      // The ear flap, in a darker shade so that it stands out from the cap it overlaps.
      pen.path(h.b.place(Path().move(0.72, -0.3).quad(1.05, 0.2, 0.92, 0.55).quad(0.7, 0.5, 0.62, -0.2).close()), darker(c, 0.15));
      break;
    case Hat::Antennae:
      pen.line(h.b.place(Path().move(-0.3, -0.95).quad(-0.6, -1.5, -0.9, -1.75).move(0.3, -0.98).quad(0.4, -1.55, 0.7, -1.8)), 3, c);
      pen.circle(h.X(-0.9), h.Y(-1.75), 5.5, GOLD, 2.6).circle(h.X(0.7), h.Y(-1.8), 5.5, GOLD, 2.6);
      // The band follows the stalks and covers their lower ends; the balls above do the same for
      // the tips.
      pen.path(h.b.place(Path().move(-0.95, -0.72).quad(0, -1.18, 0.98, -0.62).line(0.95, -0.5).quad(0, -1.02, -0.92, -0.6).close()), c, 2.4);
      break;
    case Hat::FlatCap:
      pen.path(h.b.place(Path().move(-1.05, -0.55).cubic(-1.1, -1.2, 0.9, -1.4, 1.1, -0.65).quad(0.1, -0.72, -1.05, -0.55).close()), c);
      pen.path(h.b.place(Path().move(-0.95, -0.58).quad(-1.45, -0.56, -1.5, -0.44).quad(-1.05, -0.38, -0.7, -0.52).close()), darker(c, 0.2));
      pen.line(h.b.place(Path().move(-0.6, -0.92).quad(0, -1.1, 0.6, -0.95)), 2, darker(c, 0.25));
      break;
    case Hat::Knot:
      // The same band as Headband, with two short ends added at the back. backHairArt hangs two
      // longer ones behind the head.
      pen.path(h.b.place(Path().move(-1.02, -0.52).quad(0, -0.88, 1.04, -0.42).line(1.02, -0.22).quad(0, -0.66, -1.0, -0.3).close()), c, 3);
      pen.path(h.b.place(Path().move(1.02, -0.35).line(1.45, -0.05).line(1.35, 0.12).close()), c, 2.6);
      pen.path(h.b.place(Path().move(1.02, -0.35).line(1.5, -0.45).line(1.45, -0.25).close()), c, 2.6);
      break;
    case Hat::Worker:
      // The shop's cap with its burger badge, as the workers wear it.
      pen.path(h.b.place(Path().move(-1.02, -0.42).cubic(-1.0, -1.32, 1.0, -1.36, 1.04, -0.42).quad(0, -0.6, -1.02, -0.42).close()), c);
      pen.path(h.b.place(Path().move(-0.9, -0.5).quad(-1.6, -0.55, -1.62, -0.36).quad(-1.1, -0.3, -0.62, -0.44).close()), UNIFORM_CAP_BRIM);
      // The badge is placed by X and Y but sized in plain pen units, so its disc, bun and patty
      // keep their proportions on any face.
      pen.circle(h.X(-0.1), h.Y(-0.88), 8.5, APRON, 2.4);
      pen.path(Path().move(h.X(-0.1) - 5.5, h.Y(-0.88)).quad(h.X(-0.1), h.Y(-0.88) - 7, h.X(-0.1) + 5.5, h.Y(-0.88)).close(), BUN, 1.5);
      pen.rect(h.X(-0.1) - 5.5, h.Y(-0.88) + 1, 11, 3, 1, EMBLEM_PATTY, 1);
      break;
  }
}

// Places glasses by the same eye spots that eyesArt uses, so they stay on the eyes when a face
// changes. Goggles are the exception and are placed on the head.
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
      // Dark glasses always have an ink rim; among the others, aged customers get brass.
      const uint32_t rim = dark ? INK : h.t.aged ? BRASS : INK;
      const double rw = round ? 9.5 : 11, rh = round ? 9.5 : 8.5;
      // Draws one lens at x with half width w; height, shape, tint and rim are shared by the pair.
      auto lens = [&](double x, double w) {
        if (round) {
          pen.path(oval(x, y, w, rh), dark ? LENS_DARK : WHITE, 3, rim);
        } else {
          pen.path(Path().move(x - w, y - rh).line(x + w, y - rh).quad(x + w + 1, y + rh, x, y + rh).quad(x - w - 1, y + rh, x - w, y - rh).close(),
                   dark ? LENS_DARK : WHITE, 3, rim);
        }
        // Clear lenses are made mostly see-through, because this part lies over the eyes and would
        // hide them. Dark ones stay solid and get a glint instead.
        if (!dark) pen.alpha(0.25);
        if (dark) pen.line(Path().move(x - w * 0.5, y - rh * 0.4).line(x - w * 0.1, y - rh * 0.6), 2.2, lighter(LENS_DARK, 0.45));
      };
      // The far lens is narrower, 9.35 instead of 11 for ordinary glasses, since the head is
      // turned; eyesArt narrows the far eye likewise.
      lens(far, rw * 0.85);
      lens(near, rw);
      // The bridge and the arm back to the ear.
      pen.line(Path().move(far + rw * 0.85, y - 2).quad((far + near) / 2, y - 5, near - rw, y - 2), 2.6, rim);
      // The arm runs from the near lens to u 0.92, beside the ear.
      pen.line(Path().move(near + rw, y - 2).line(h.X(0.92), y + 2), 2.6, rim);
      break;
    }
    case Eyewear::Monocle:
      // Covers the near eye alone, thinned like a clear lens; the chain below hangs from its rim.
      pen.path(oval(near, y, 10.5, 10.5), WHITE, 3, GILT).alpha(0.25);
      pen.line(Path().move(near + 9, y + 5).quad(near + 16, y + 24, near + 10, y + 40), 1.8, GILT);
      break;
    case Eyewear::Eyepatch:
      // The strap is drawn first, so the patch covers the part that crosses the eye.
      pen.line(Path().move(h.X(-0.95), h.Y(-0.55)).line(h.X(1.0), h.Y(-0.05)), 2.6);
      pen.path(oval(near, y + 1, 9, 9.5), CLOTH_BLACK, 2.6);
      break;
    case Eyewear::Goggles:
      // Strap and lenses sit at v -0.5 and above, up on the forehead, which is why hairArt draws
      // goggles after the hat.
      pen.line(Path().move(h.X(-1.0), h.Y(-0.62)).quad(h.X(0), h.Y(-0.95), h.X(1.02), h.Y(-0.5)), 5, SHOES);
      pen.path(oval(h.X(-0.55), h.Y(-0.72), 10, 8), GLASS, 3, BRASS);
      pen.path(oval(h.X(0.1), h.Y(-0.8), 10, 8), GLASS, 3, BRASS);
      break;
  }
}

// Draws the hair above the mouth, based on a point 7 above the mouth spot. For a Full beard this
// is just the upper part. Beards without a case here draw nothing, and hairArt relies on that
// list.
void moustache(Pen& pen, const Head& h) {
  const double x = h.s.mouthX, y = h.s.mouthY - 7;
  const uint32_t c = h.t.hairColor;
  switch (h.t.beard) {
    case Beard::Moustache:
      pen.path(Path().move(x - 12, y + 2).quad(x - 6, y - 5, x, y - 1).quad(x + 6, y - 5, x + 12, y + 2).quad(x + 6, y + 1, x, y + 2)
                   .quad(x - 6, y + 1, x - 12, y + 2).close(),
               c, 2.4);
      break;
    case Beard::Curled:
      // The outline runs from the middle to the left tip, back under the lip and out to the right
      // tip, with the same offsets mirrored around x.
      pen.path(Path().move(x, y - 2).quad(x - 10, y - 8, x - 18, y + 1).quad(x - 24, y - 2, x - 22, y - 8).quad(x - 26, y + 6, x - 16, y + 6)
                   .quad(x - 8, y + 6, x, y + 2).quad(x + 8, y + 6, x + 16, y + 6).quad(x + 26, y + 6, x + 22, y - 8)
                   .quad(x + 24, y - 2, x + 18, y + 1).quad(x + 10, y - 8, x, y - 2).close(),
               c, 2.6);
      break;
    case Beard::Full:
      pen.path(Path().move(x - 15, y + 4).quad(x - 8, y - 5, x, y - 1).quad(x + 8, y - 5, x + 15, y + 4).quad(x, y + 3, x - 15, y + 4).close(), c,
               2.4);
      break;
    default:
      break;
  }
}

}  // namespace

// Stacks the front parts into one drawing, from hair at the bottom to hat at the top, or returns
// null when there is nothing to show.
Art hairArt(const CastTraits& t) {
  // The four beards listed are ones that moustache() skips. Keep the two in step: if one of them
  // gains a drawing there but stays listed here, a bald customer without hat or eyewear would
  // never show it.
  const bool nothing = t.hair == Hair::Bald && t.hat == Hat::None && t.eyewear == Eyewear::None &&
                       (t.beard == Beard::None || t.beard == Beard::Stubble || t.beard == Beard::Goatee ||
                        t.beard == Beard::Chops);
  if (nothing) return nullptr;
  Pen pen;
  const Head h{t, faceBox(t.face), faceSpots(t.face)};
  frontHair(pen, h);
  moustache(pen, h);
  // Goggles are pushed up over the cap; other eyewear sits under the brim.
  if (t.eyewear != Eyewear::Goggles) eyewear(pen, h);
  hat(pen, h);
  if (t.eyewear == Eyewear::Goggles) eyewear(pen, h);
  return pen.done();
}

// Draws what hangs behind the head: the back of some hairstyles and the loose ends of tied
// headgear. Returns null if neither applies.
Art backHairArt(const CastTraits& t) {
  const Head h{t, faceBox(t.face), faceSpots(t.face)};
  const uint32_t c = t.hairColor;
  Pen pen;
  // Starts as true and is cleared by the styles that draw nothing here, so a new case that draws
  // needs no extra line.
  bool any = true;
  switch (t.hair) {
    case Hair::Long:
      pen.path(h.b.place(Path().move(-0.95, -0.5).cubic(-1.1, -1.35, 1.2, -1.4, 1.2, -0.2).cubic(1.3, 0.8, 1.25, 1.75, 0.8, 1.95).line(-0.1, 1.8)
                   .cubic(-0.5, 1.3, -0.95, 0.6, -0.95, -0.5).close()),
               c);
      break;
    case Hair::Wavy:
      pen.path(h.b.place(Path().move(-0.95, -0.5).cubic(-1.1, -1.35, 1.2, -1.4, 1.2, -0.2).quad(1.4, 0.3, 1.2, 0.7).quad(1.45, 1.2, 1.15, 1.6)
                   .quad(1.05, 1.95, 0.6, 1.85).quad(0.3, 1.95, 0.0, 1.7).cubic(-0.5, 1.3, -0.95, 0.6, -0.95, -0.5).close()),
               c);
      break;
    case Hair::Ponytail:
      pen.path(h.b.place(Path().move(0.9, -0.6).cubic(1.7, -0.7, 1.75, 0.6, 1.35, 1.3).quad(1.3, 0.6, 1.0, 0.2).quad(0.9, -0.1, 0.85, -0.3).close()), c);
      break;
    case Hair::Afro:
      // Wider than the head in both directions, so it shows all round as the bulk of the Afro
      // behind the front curls.
      pen.path(oval(h.X(0.1), h.Y(-0.4), h.b.rx * 1.42, h.b.ry * 1.28), c);
      break;
    case Hair::Bob:
      pen.path(h.b.place(Path().move(-0.95, -0.6).cubic(-1.2, -1.4, 1.25, -1.4, 1.2, -0.2).quad(1.25, 0.6, 0.95, 0.85).line(-0.7, 0.75).close()), c);
      break;
    case Hair::Shaggy:
      pen.path(h.b.place(Path().move(-0.9, -0.6).cubic(-1.1, -1.4, 1.25, -1.4, 1.2, -0.2).line(1.25, 0.9).line(1.0, 0.7).line(0.9, 1.1).line(0.6, 0.8).close()), c);
      break;
    case Hair::Curly:
      // Picks one customer by the first two letters of the clip name; other Curly heads have no
      // hair behind. The second letter is read only when the first is R.
      if (t.clipName[0] == 'R' && t.clipName[1] == 'o') {
        // Rosalind's curls fall to her shoulders.
        pen.path(oval(h.X(0.55), h.Y(0.6), h.b.rx * 0.7, h.b.ry * 0.95), c);
      } else {
        any = false;
      }
      break;
    default:
      any = false;
      break;
  }
  // Independent of the hairstyle, so a bald customer with one of these hats still gets this part.
  if (t.hat == Hat::Bandana || t.hat == Hat::Headscarf || t.hat == Hat::Knot) {
    const uint32_t tie = t.hatColor;
    pen.path(h.b.place(Path().move(1.0, -0.5).line(1.55, -0.1).line(1.35, 0.15).line(0.95, -0.2).close()), tie, 3);
    pen.path(h.b.place(Path().move(1.0, -0.5).line(1.45, 0.45).line(1.22, 0.55).line(0.92, -0.1).close()), tie, 3);
    // Sets the flag again, since a style without back hair has just cleared it and the ends would
    // be thrown away.
    any = true;
  }
  return any ? pen.done() : nullptr;
}

}  // namespace varovaZadi::figure
