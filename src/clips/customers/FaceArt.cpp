// The ten eye drawings and the twenty-two mouths. Each number means the same
// expression on every face; only the customer's colours and the place on
// the face change.
#include <cmath>

#include "clips/customers/CastArt.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::INK;
using art::Pen;

namespace {

constexpr double W = 3.2;  // line width of the features
constexpr uint32_t MOUTH_INSIDE = 0x7a2630;
constexpr uint32_t TONGUE = 0xff7b86;
constexpr uint32_t TEETH = 0xffffff;
constexpr uint32_t TEAR = 0x8fd3ff;

uint32_t browColor(const CastTraits& t) { return t.hair == Hair::Bald && !t.aged ? shade(t.skin, 0.55) : shade(t.hairColor, 0.25); }

// One brow over an eye: `tilt` > 0 raises the end towards the nose, `lift`
// raises the whole brow.
void brow(Pen& pen, const CastTraits& t, double ex, double ey, bool farEye, double tilt, double lift) {
  const double inner = farEye ? 1 : -1;  // the side towards the other eye
  const double y = ey - 15 - lift;
  const double x1 = ex - 7 * inner, x2 = ex + 7 * inner;
  const double y1 = y + tilt * 0.4, y2 = y - tilt;
  pen.line(D().M(x1, y1).Q(ex, y - 3 - (tilt * 0.2), x2, y2), t.aged || t.build == Build::Big ? 4.2 : 3.4,
           browColor(t));
}

void lashes(Pen& pen, const CastTraits& t, double ex, double ey, bool farEye) {
  if (!t.lashes) return;
  const double out = farEye ? -1 : 1;
  pen.line(D().M(ex + 5 * out, ey - 5).L(ex + 9 * out, ey - 8).M(ex + 6 * out, ey - 2).L(ex + 10 * out, ey - 3), 2.2);
}

void openEye(Pen& pen, double ex, double ey, double rx, double ry, double lookX = -1.2, double lookY = 0) {
  pen.ellipse(ex, ey, rx, ry, INK, 0);
  pen.circle(ex + lookX + rx * 0.35, ey - ry * 0.38 + lookY, rx * 0.36, 0xffffff, 0);
}

// The lower part of an open eye under a lid drawn at `lidY` (from the top).
void lidded(Pen& pen, const CastTraits& t, double ex, double ey, double rx, double ry, double lidTop, double slope) {
  pen.ellipse(ex, ey, rx, ry, INK, 0);
  pen.circle(ex + rx * 0.3 - 1, ey + ry * 0.1, rx * 0.32, 0xffffff, 0);
  const double top = ey - ry - 1, y = ey - ry + lidTop;
  pen.path(D().M(ex - rx - 1.5, top).L(ex + rx + 1.5, top).L(ex + rx + 1.5, y - slope).L(ex - rx - 1.5, y + slope).Z(),
           t.skin, 0);
  pen.line(D().M(ex - rx - 1, y + slope).L(ex + rx + 1, y - slope), 2.6);
}

void eye(Pen& pen, const CastTraits& t, int drawing, double ex, double ey, bool farEye) {
  const double rx = farEye ? 4.8 : 5.6, ry = 7.4;
  const double inner = farEye ? 1 : -1;
  switch (drawing) {
    case 1:  // open, at ease
      openEye(pen, ex, ey, rx, ry);
      brow(pen, t, ex, ey, farEye, 0, 0);
      lashes(pen, t, ex, ey, farEye);
      break;
    case 2:  // half closed, in a blink or a lazy moment
      lidded(pen, t, ex, ey, rx, ry, ry, 0);
      brow(pen, t, ex, ey, farEye, 0, -1);
      lashes(pen, t, ex, ey + 3, farEye);
      break;
    case 3:  // shut
      pen.line(D().M(ex - rx - 1.5, ey + 1).Q(ex, ey + 5, ex + rx + 1.5, ey + 1), W);
      brow(pen, t, ex, ey, farEye, 0, -2);
      break;
    case 4:  // looking up
      openEye(pen, ex, ey, rx, ry, -0.5, -2.5);
      brow(pen, t, ex, ey, farEye, 0, 4);
      lashes(pen, t, ex, ey, farEye);
      break;
    case 5:  // worried: brows up in the middle
      openEye(pen, ex, ey + 1, rx * 0.9, ry * 0.9, -0.6);
      brow(pen, t, ex, ey, farEye, 6, 2);
      lashes(pen, t, ex, ey, farEye);
      break;
    case 6:  // cross: brows down in the middle, lids lowered to meet them
      lidded(pen, t, ex, ey, rx, ry, ry * 0.7, -2.2 * inner);
      brow(pen, t, ex, ey, farEye, -7, -3);
      break;
    case 7:  // looking down, intent
      lidded(pen, t, ex, ey + 1, rx, ry, ry * 0.9, 0);
      pen.circle(ex - 1.5, ey + 4, rx * 0.25, 0xffffff, 0);
      brow(pen, t, ex, ey, farEye, 1, -2);
      break;
    case 8:  // beaming: happy arches
      pen.line(D().M(ex - rx - 1.5, ey + 3).Q(ex, ey - 8, ex + rx + 1.5, ey + 3), W + 0.4);
      brow(pen, t, ex, ey, farEye, 1, 4);
      lashes(pen, t, ex, ey + 2, farEye);
      break;
    case 9:  // doubtful: one brow up, one down, a glance aside
      if (farEye) {
        lidded(pen, t, ex, ey, rx, ry, ry * 0.6, 0);
        brow(pen, t, ex, ey, farEye, -2, -3);
      } else {
        openEye(pen, ex, ey, rx, ry, 1.6);
        brow(pen, t, ex, ey, farEye, -2, 5);
      }
      break;
    case 10:  // tearful: wet eyes, brows up, a tear running
      pen.ellipse(ex, ey, rx + 1, ry + 1, INK, 0);
      pen.circle(ex + rx * 0.3, ey - ry * 0.35, rx * 0.42, 0xffffff, 0);
      pen.circle(ex - rx * 0.35, ey + ry * 0.35, rx * 0.2, 0xffffff, 0);
      pen.line(D().M(ex - rx, ey + ry + 2).Q(ex, ey + ry - 1, ex + rx, ey + ry + 2), 2.2, TEAR);
      brow(pen, t, ex, ey, farEye, 7, 3);
      if (!farEye) pen.path(D().M(ex + 2, ey + 10).Q(ex + 7, ey + 18, ex + 4, ey + 21).Q(ex, ey + 22, ex + 2, ey + 10).Z(), TEAR, 2);
      break;
    default:
      openEye(pen, ex, ey, rx, ry);
      brow(pen, t, ex, ey, farEye, 0, 0);
      break;
  }
}

}  // namespace

Art eyesArt(const CastTraits& t, int drawing) {
  const FaceSpots s = faceSpots(t.face);
  Pen pen;
  eye(pen, t, drawing, s.farEyeX, s.eyeY, true);
  eye(pen, t, drawing, s.nearEyeX, s.eyeY, false);
  return pen.done();
}

Art mouthArt(const CastTraits& t, int drawing) {
  const FaceSpots s = faceSpots(t.face);
  const double x = s.mouthX, y = s.mouthY;
  const uint32_t lip = t.lipstick ? 0xc8324a : INK;
  const double lw = t.lipstick ? W + 0.6 : W;
  const uint32_t pucker = shade(t.skin, 0.28);
  Pen pen;
  // An open mouth: the inside filled, outlined in the lip colour.
  auto open = [&](const std::string& d) { pen.path(d, MOUTH_INSIDE, lw, lip); };
  auto teeth = [&](double half, double top, double depth) {
    pen.path(D().M(x - half, y + top).Q(x, y + top + 2, x + half, y + top).L(x + half - 1, y + top + depth)
                 .Q(x, y + top + depth + 2, x - half + 1, y + top + depth).Z(),
             TEETH, 0);
  };
  switch (drawing) {
    case 1:  // a soft smile
      pen.line(D().M(x - 10, y - 1).Q(x, y + 7, x + 10, y - 1), lw, lip);
      break;
    case 2:  // pursed, "hmm"
      pen.path(D().O(x - 2, y + 1, 4.5, 3.8), pucker, lw * 0.8, lip);
      break;
    case 3:  // closed and relaxed
      pen.line(D().M(x - 7, y).Q(x, y + 4, x + 7, y), lw, lip);
      break;
    case 4:  // chewing
      open(D().M(x - 7, y).Q(x - 1, y + 7, x + 6, y - 1).Q(x, y + 1.5, x - 7, y).Z());
      break;
    case 5:  // a satisfied "ahh"
      open(D().M(x - 11, y - 2).Q(x, y + 14, x + 11, y - 2).Q(x, y + 1, x - 11, y - 2).Z());
      pen.ellipse(x + 1, y + 5.5, 4.5, 2.6, TONGUE, 0);
      break;
    case 6:  // gritted teeth, corners down
      pen.path(D().M(x - 12, y + 5).Q(x, y - 6, x + 12, y + 5).L(x + 10, y + 8).Q(x, y + 1, x - 10, y + 8).Z(), TEETH, lw,
               lip);
      pen.line(D().M(x - 11, y + 6.5).Q(x, y - 2.5, x + 11, y + 6.5), 1.6);
      break;
    case 7:  // a polite half smile
      pen.line(D().M(x - 9, y + 1).Q(x - 1, y + 4, x + 9, y - 3), lw, lip);
      break;
    case 8:  // flat
      pen.line(D().M(x - 8, y + 1).L(x + 8, y + 1), lw, lip);
      break;
    case 9:  // wobbly and worried
      pen.line(D().M(x - 10, y + 1).Q(x - 5, y - 3, x, y + 1).Q(x + 5, y + 5, x + 10, y + 1), lw, lip);
      break;
    case 10:  // a small "o"
      open(D().M(x, y - 4).Q(x + 5, y - 4, x + 5, y + 1).Q(x + 5, y + 6, x, y + 6).Q(x - 5, y + 6, x - 5, y + 1)
               .Q(x - 5, y - 4, x, y - 4).Z());
      break;
    case 11:  // the biggest grin
      open(D().M(x - 15, y - 5).Q(x, y - 2, x + 15, y - 5).Q(x + 12, y + 18, x, y + 18).Q(x - 12, y + 18, x - 15, y - 5)
               .Z());
      teeth(13, -4, 4);
      pen.ellipse(x + 1, y + 12, 7, 4.2, TONGUE, 0);
      break;
    case 12:  // a wide closed grin with dimples
      pen.line(D().M(x - 14, y - 4).Q(x, y + 11, x + 14, y - 4), lw + 0.4, lip);
      pen.line(D().M(x - 16, y - 6).L(x - 13, y - 2).M(x + 16, y - 6).L(x + 13, y - 2), 2.2);
      break;
    case 13:  // tongue out
      pen.path(D().M(x - 3, y + 2).L(x + 5, y + 2).Q(x + 6, y + 11, x + 1, y + 11).Q(x - 4, y + 11, x - 3, y + 2).Z(),
               TONGUE, 2.4);
      pen.line(D().M(x - 9, y).Q(x, y + 5, x + 9, y), lw, lip);
      break;
    case 14:  // a sure smirk
      pen.line(D().M(x - 9, y + 2).Q(x + 2, y + 4.5, x + 10, y - 4), lw, lip);
      pen.line(D().M(x + 9, y - 6).L(x + 11, y - 2), 2.2);
      break;
    case 15:  // open wide, "ee"
      open(D().M(x - 12, y - 3).L(x + 12, y - 3).Q(x + 10, y + 9, x, y + 9).Q(x - 10, y + 9, x - 12, y - 3).Z());
      teeth(11, -2.5, 3.5);
      break;
    case 16:  // a happy open smile
      open(D().M(x - 11, y - 3).Q(x, y - 1, x + 11, y - 3).Q(x + 9, y + 12, x, y + 12).Q(x - 9, y + 12, x - 11, y - 3).Z());
      pen.ellipse(x + 1, y + 7.5, 5, 3, TONGUE, 0);
      break;
    case 17:  // whistling
      pen.path(D().O(x - 2, y + 1, 3.6, 3.6), MOUTH_INSIDE, lw * 0.8, lip);
      pen.line(D().M(x - 9, y - 3).L(x - 7, y - 1).M(x - 9, y + 5).L(x - 7, y + 3), 2);
      break;
    case 18:  // a rounded "oo"
      open(D().M(x, y - 5).Q(x + 6, y - 5, x + 6, y + 2).Q(x + 6, y + 9, x, y + 9).Q(x - 6, y + 9, x - 6, y + 2)
               .Q(x - 6, y - 5, x, y - 5).Z());
      break;
    case 19:  // a frown
      pen.line(D().M(x - 9, y + 5).Q(x, y - 4, x + 9, y + 5), lw, lip);
      break;
    case 20:  // a grimace, all teeth
      pen.path(D().M(x - 13, y - 3).L(x + 13, y - 3).L(x + 13, y + 7).L(x - 13, y + 7).Z(), TEETH, lw, lip);
      pen.line(D().M(x - 12, y + 2).L(x + 12, y + 2).M(x - 6, y - 2).L(x - 6, y + 6).M(x, y - 2.5).L(x, y + 6.5)
                   .M(x + 6, y - 2).L(x + 6, y + 6),
               1.6);
      break;
    case 21:  // open, talking, "eh"
      open(D().M(x - 10, y - 3).L(x + 10, y - 3).Q(x + 7, y + 8, x, y + 8).Q(x - 7, y + 8, x - 10, y - 3).Z());
      break;
    case 22:  // a bubble of gum
      pen.line(D().M(x - 5, y).Q(x, y + 3, x + 5, y), lw, lip);
      pen.circle(x - 9, y + 3, 14, 0xff8fc4, 3);
      pen.ellipse(x - 14, y - 3, 4, 2.6, 0xffd6ea, 0);
      break;
    default:
      pen.line(D().M(x - 10, y - 1).Q(x, y + 7, x + 10, y - 1), lw, lip);
      break;
  }
  return pen.done();
}

}  // namespace varovaZadi::figure
