// The ten eye drawings and the twenty-two mouths. Each number means the same
// expression on every face; only the customer's colours and the place on
// the face change.
#include <cmath>

#include "clips/customers/CastArt.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::INK;
using art::Path;
using art::Pen;
using namespace art::palette;

namespace {

constexpr double W = 3.2;  // line width of the features
constexpr uint32_t TEETH = WHITE;

uint32_t browColor(const CastTraits& t) { return t.hair == Hair::Bald && !t.aged ? darker(t.skin, 0.55) : darker(t.hairColor, 0.25); }

// One brow over an eye: `tilt` > 0 raises the end towards the nose, `lift`
// raises the whole brow.
void brow(Pen& pen, const CastTraits& t, double ex, double ey, bool farEye, double tilt, double lift) {
  const double inner = farEye ? 1 : -1;  // the side towards the other eye
  const double y = ey - 15 - lift;
  const double x1 = ex - 7 * inner, x2 = ex + 7 * inner;
  const double y1 = y + tilt * 0.4, y2 = y - tilt;
  pen.line(Path().move(x1, y1).quad(ex, y - 3 - (tilt * 0.2), x2, y2), t.aged || t.build == Build::Big ? 4.2 : 3.4,
           browColor(t));
}

void lashes(Pen& pen, const CastTraits& t, double ex, double ey, bool farEye) {
  if (!t.lashes) return;
  const double out = farEye ? -1 : 1;
  pen.line(Path().move(ex + 5 * out, ey - 5).line(ex + 9 * out, ey - 8).move(ex + 6 * out, ey - 2).line(ex + 10 * out, ey - 3), 2.2);
}

void openEye(Pen& pen, double ex, double ey, double rx, double ry, double lookX = -1.2, double lookY = 0) {
  pen.ellipse(ex, ey, rx, ry, INK, 0);
  pen.circle(ex + lookX + rx * 0.35, ey - ry * 0.38 + lookY, rx * 0.36, WHITE, 0);
}

// The lower part of an open eye under a lid drawn at `lidY` (from the top).
void lidded(Pen& pen, const CastTraits& t, double ex, double ey, double rx, double ry, double lidTop, double slope) {
  pen.ellipse(ex, ey, rx, ry, INK, 0);
  pen.circle(ex + rx * 0.3 - 1, ey + ry * 0.1, rx * 0.32, WHITE, 0);
  const double top = ey - ry - 1, y = ey - ry + lidTop;
  pen.path(Path().move(ex - rx - 1.5, top).line(ex + rx + 1.5, top).line(ex + rx + 1.5, y - slope).line(ex - rx - 1.5, y + slope).close(),
           t.skin, 0);
  pen.line(Path().move(ex - rx - 1, y + slope).line(ex + rx + 1, y - slope), 2.6);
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
      pen.line(Path().move(ex - rx - 1.5, ey + 1).quad(ex, ey + 5, ex + rx + 1.5, ey + 1), W);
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
      pen.circle(ex - 1.5, ey + 4, rx * 0.25, WHITE, 0);
      brow(pen, t, ex, ey, farEye, 1, -2);
      break;
    case 8:  // beaming: happy arches
      pen.line(Path().move(ex - rx - 1.5, ey + 3).quad(ex, ey - 8, ex + rx + 1.5, ey + 3), W + 0.4);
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
      pen.circle(ex + rx * 0.3, ey - ry * 0.35, rx * 0.42, WHITE, 0);
      pen.circle(ex - rx * 0.35, ey + ry * 0.35, rx * 0.2, WHITE, 0);
      pen.line(Path().move(ex - rx, ey + ry + 2).quad(ex, ey + ry - 1, ex + rx, ey + ry + 2), 2.2, TEAR);
      brow(pen, t, ex, ey, farEye, 7, 3);
      if (!farEye) pen.path(Path().move(ex + 2, ey + 10).quad(ex + 7, ey + 18, ex + 4, ey + 21).quad(ex, ey + 22, ex + 2, ey + 10).close(), TEAR, 2);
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
  const uint32_t lip = t.lipstick ? LIPS : INK;
  const double lw = t.lipstick ? W + 0.6 : W;
  const uint32_t pucker = darker(t.skin, 0.28);
  Pen pen;
  // An open mouth: the inside filled, outlined in the lip colour.
  auto open = [&](const Path& d) { pen.path(d, MOUTH_INSIDE, lw, lip); };
  auto teeth = [&](double half, double top, double depth) {
    pen.path(Path().move(x - half, y + top).quad(x, y + top + 2, x + half, y + top).line(x + half - 1, y + top + depth)
                 .quad(x, y + top + depth + 2, x - half + 1, y + top + depth).close(),
             TEETH, 0);
  };
  switch (drawing) {
    case 1:  // a soft smile
      pen.line(Path().move(x - 10, y - 1).quad(x, y + 7, x + 10, y - 1), lw, lip);
      break;
    case 2:  // pursed, "hmm"
      pen.path(oval(x - 2, y + 1, 4.5, 3.8), pucker, lw * 0.8, lip);
      break;
    case 3:  // closed and relaxed
      pen.line(Path().move(x - 7, y).quad(x, y + 4, x + 7, y), lw, lip);
      break;
    case 4:  // chewing
      open(Path().move(x - 7, y).quad(x - 1, y + 7, x + 6, y - 1).quad(x, y + 1.5, x - 7, y).close());
      break;
    case 5:  // a satisfied "ahh"
      open(Path().move(x - 11, y - 2).quad(x, y + 14, x + 11, y - 2).quad(x, y + 1, x - 11, y - 2).close());
      pen.ellipse(x + 1, y + 5.5, 4.5, 2.6, TONGUE, 0);
      break;
    case 6:  // gritted teeth, corners down
      pen.path(Path().move(x - 12, y + 5).quad(x, y - 6, x + 12, y + 5).line(x + 10, y + 8).quad(x, y + 1, x - 10, y + 8).close(), TEETH, lw,
               lip);
      pen.line(Path().move(x - 11, y + 6.5).quad(x, y - 2.5, x + 11, y + 6.5), 1.6);
      break;
    case 7:  // a polite half smile
      pen.line(Path().move(x - 9, y + 1).quad(x - 1, y + 4, x + 9, y - 3), lw, lip);
      break;
    case 8:  // flat
      pen.line(Path().move(x - 8, y + 1).line(x + 8, y + 1), lw, lip);
      break;
    case 9:  // wobbly and worried
      pen.line(Path().move(x - 10, y + 1).quad(x - 5, y - 3, x, y + 1).quad(x + 5, y + 5, x + 10, y + 1), lw, lip);
      break;
    case 10:  // a small "o"
      open(Path().move(x, y - 4).quad(x + 5, y - 4, x + 5, y + 1).quad(x + 5, y + 6, x, y + 6).quad(x - 5, y + 6, x - 5, y + 1)
               .quad(x - 5, y - 4, x, y - 4).close());
      break;
    case 11:  // the biggest grin
      open(Path().move(x - 15, y - 5).quad(x, y - 2, x + 15, y - 5).quad(x + 12, y + 18, x, y + 18).quad(x - 12, y + 18, x - 15, y - 5)
               .close());
      teeth(13, -4, 4);
      pen.ellipse(x + 1, y + 12, 7, 4.2, TONGUE, 0);
      break;
    case 12:  // a wide closed grin with dimples
      pen.line(Path().move(x - 14, y - 4).quad(x, y + 11, x + 14, y - 4), lw + 0.4, lip);
      pen.line(Path().move(x - 16, y - 6).line(x - 13, y - 2).move(x + 16, y - 6).line(x + 13, y - 2), 2.2);
      break;
    case 13:  // tongue out
      pen.path(Path().move(x - 3, y + 2).line(x + 5, y + 2).quad(x + 6, y + 11, x + 1, y + 11).quad(x - 4, y + 11, x - 3, y + 2).close(),
               TONGUE, 2.4);
      pen.line(Path().move(x - 9, y).quad(x, y + 5, x + 9, y), lw, lip);
      break;
    case 14:  // a sure smirk
      pen.line(Path().move(x - 9, y + 2).quad(x + 2, y + 4.5, x + 10, y - 4), lw, lip);
      pen.line(Path().move(x + 9, y - 6).line(x + 11, y - 2), 2.2);
      break;
    case 15:  // open wide, "ee"
      open(Path().move(x - 12, y - 3).line(x + 12, y - 3).quad(x + 10, y + 9, x, y + 9).quad(x - 10, y + 9, x - 12, y - 3).close());
      teeth(11, -2.5, 3.5);
      break;
    case 16:  // a happy open smile
      open(Path().move(x - 11, y - 3).quad(x, y - 1, x + 11, y - 3).quad(x + 9, y + 12, x, y + 12).quad(x - 9, y + 12, x - 11, y - 3).close());
      pen.ellipse(x + 1, y + 7.5, 5, 3, TONGUE, 0);
      break;
    case 17:  // whistling
      pen.path(oval(x - 2, y + 1, 3.6, 3.6), MOUTH_INSIDE, lw * 0.8, lip);
      pen.line(Path().move(x - 9, y - 3).line(x - 7, y - 1).move(x - 9, y + 5).line(x - 7, y + 3), 2);
      break;
    case 18:  // a rounded "oo"
      open(Path().move(x, y - 5).quad(x + 6, y - 5, x + 6, y + 2).quad(x + 6, y + 9, x, y + 9).quad(x - 6, y + 9, x - 6, y + 2)
               .quad(x - 6, y - 5, x, y - 5).close());
      break;
    case 19:  // a frown
      pen.line(Path().move(x - 9, y + 5).quad(x, y - 4, x + 9, y + 5), lw, lip);
      break;
    case 20:  // a grimace, all teeth
      pen.path(Path().move(x - 13, y - 3).line(x + 13, y - 3).line(x + 13, y + 7).line(x - 13, y + 7).close(), TEETH, lw, lip);
      pen.line(Path().move(x - 12, y + 2).line(x + 12, y + 2).move(x - 6, y - 2).line(x - 6, y + 6).move(x, y - 2.5).line(x, y + 6.5)
                   .move(x + 6, y - 2).line(x + 6, y + 6),
               1.6);
      break;
    case 21:  // open, talking, "eh"
      open(Path().move(x - 10, y - 3).line(x + 10, y - 3).quad(x + 7, y + 8, x, y + 8).quad(x - 7, y + 8, x - 10, y - 3).close());
      break;
    case 22:  // a bubble of gum
      pen.line(Path().move(x - 5, y).quad(x, y + 3, x + 5, y), lw, lip);
      pen.circle(x - 9, y + 3, 14, BUBBLE_GUM, 3);
      pen.ellipse(x - 14, y - 3, 4, 2.6, lighter(BUBBLE_GUM, 0.6), 0);
      break;
    default:
      pen.line(Path().move(x - 10, y - 1).quad(x, y + 7, x + 10, y - 1), lw, lip);
      break;
  }
  return pen.done();
}

}  // namespace varovaZadi::figure
