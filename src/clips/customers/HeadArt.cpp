// The head (face, ear, nose, cheeks and what grows on the chin) and the neck.
#include "clips/customers/CastArt.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::INK;
using art::Path;
using art::Pen;
using namespace art::palette;

namespace {

// The curves are written in units of the face box, roughly -1 to 1 each way, and b.place turns
// them into drawing coordinates. All three start at the left temple, go over the crown and round
// the jaw, and end where they began, so close() adds no visible edge.
Path faceOutline(const FaceBox& b, Face face, Build build) {
  switch (face) {
    case Face::Square:
      return b.place(Path().move(-1, -0.1).cubic(-1, -1.35, 1, -1.35, 1, -0.1).cubic(1, 0.55, 0.8, 1.0, 0.1, 1.0)
                         .cubic(-0.7, 1.0, -1, 0.6, -1, -0.1).close());
    case Face::Wide:
      // Fuller cheeks low down.
      return b.place(Path().move(-1, -0.15).cubic(-1, -1.3, 1, -1.3, 1, -0.15).cubic(1.05, 0.7, 0.6, 1.0, 0, 1.0)
                         .cubic(-0.65, 1.0, -1.05, 0.7, -1, -0.15).close());
    default: {
      // This control height sets how full the jaw is. Halfway along the curve the edge lies at
      // about 0.73 for a child and 0.71 for the others.
      const double chin = build == Build::Child ? 0.62 : 0.55;
      // Starting from y 0, the cubic covers three quarters of the way to its control points, so
      // -1.33 puts the crown at about -1.
      return b.place(Path().move(-1, 0).cubic(-1, -1.33, 1, -1.33, 1, 0).cubic(1, chin, 0.55, 1.0, 0, 1.0)
                         .cubic(-0.55, 1.0, -1, chin, -1, 0).close());
    }
  }
}

}  // namespace

// Painted back to front: the ear and the rim of a full beard must come before the face outline,
// which covers their inner parts, and the marks on the skin must come after it.
Art headArt(const CastTraits& t) {
  const FaceBox b = faceBox(t.face);
  const FaceSpots s = faceSpots(t.face);
  const uint32_t shadow = darker(t.skin, 0.14);
  Pen pen;
  // The ear on the side turned from us.
  pen.path(oval(b.cx + b.rx * 0.9, s.eyeY + 6, 8.5, 11), t.skin);
  pen.line(Path().move(b.cx + b.rx * 0.88, s.eyeY).quad(b.cx + b.rx * 0.98, s.eyeY + 6, b.cx + b.rx * 0.9, s.eyeY + 12), 2.4,
           shadow);
  // Mutton chops and full beards frame the face from behind its outline.
  if (t.beard == Beard::Full) {
    // The outer curve bottoms out near 1.05, just past the chin at 1.0, so a thin rim is left once
    // the face covers the rest.
    pen.path(b.place(Path().move(-1.02, -0.1).cubic(-1.15, 1.35, 1.1, 1.5, 1.02, -0.05).line(0.8, 0.0)
                 .cubic(0.8, 0.8, -0.8, 0.8, -0.85, -0.1).close()),
             t.hairColor);
  }
  pen.path(faceOutline(b, t.face, t.build), t.skin);
  // A soft shadow under the hairline side and the cheek's round.
  pen.path(b.place(Path().move(0.55, 0.55).quad(0.9, 0.2, 0.92, -0.3).quad(1.0, 0.4, 0.55, 0.8).close()), shadow, 0).alpha(0.6);
  // Cheeks and nose.
  pen.ellipse(s.farEyeX - 3, s.eyeY + 16, 6.5, 4, CHEEK, 0).alpha(0.45);
  pen.ellipse(s.nearEyeX + 7, s.eyeY + 16, 7.5, 4.5, CHEEK, 0).alpha(0.45);
  // The nose sits 4 units left of the midpoint between the eyes: with eyes at -10 and 14 the
  // midpoint is 2 and noseX is -2.
  const double noseX = (s.farEyeX + s.nearEyeX) / 2 - 4, noseY = s.eyeY + 13;
  pen.path(Path().move(noseX + 3, noseY - 8).quad(noseX - 7, noseY + 1, noseX + 1, noseY + 4).quad(noseX + 5, noseY + 4, noseX + 5, noseY + 1),
           shadow, 2.6);
  if (t.freckles || t.hands == Hand::FoamFinger) {
    // The middle dot drops 2 units, so the row reads as a shallow V instead of a straight line.
    for (double dx : {-4.0, 0.0, 4.0})
      pen.circle(s.nearEyeX + 6 + dx, s.eyeY + 13 + (dx == 0 ? 2 : 0), 1.2, darker(t.skin, 0.35), 0);
    for (double dx : {-3.0, 1.0})
      pen.circle(s.farEyeX - 2 + dx, s.eyeY + 13 + (dx > 0 ? 2 : 0), 1.1, darker(t.skin, 0.35), 0);
  }
  // These bands overlap the rows of freckles on the near cheek, so they have to be painted after
  // them.
  if (t.hands == Hand::FoamFinger) {
    // The superfan's painted cheek stripes in the team colours.
    pen.rect(s.nearEyeX + 2, s.eyeY + 10, 12, 3.5, 1.5, t.topColor, 0).rect(s.nearEyeX + 2, s.eyeY + 15, 12, 3.5, 1.5,
                                                                            t.trimColor, 0);
  }
  if (t.aged) {
    // The second move lifts the pen, so one path holds the creases of both eyes.
    pen.line(Path().move(s.farEyeX - 9, s.eyeY + 2).line(s.farEyeX - 12, s.eyeY + 4).move(s.nearEyeX + 9, s.eyeY + 2)
                 .line(s.nearEyeX + 12, s.eyeY + 4),
             1.8, shadow);
    pen.line(Path().move(s.mouthX - 14, s.mouthY - 6).quad(s.mouthX - 17, s.mouthY, s.mouthX - 14, s.mouthY + 4), 1.8, shadow);
  }
  if (t.hair == Hair::Bald || t.hair == Hair::Receding) {
    pen.path(b.place(Path().move(-0.35, -0.95).quad(-0.05, -1.08, 0.3, -0.98).quad(0, -1.0, -0.35, -0.95).close()), WHITE, 0).alpha(0.5);
  }
  // Stubble and chops are placed in face-box units and follow the face's shape, while the goatee
  // and the front of the full beard hang from the mouth spot and move with it.
  switch (t.beard) {
    case Beard::Stubble:
      pen.path(b.place(Path().move(-0.95, 0.25).cubic(-0.7, 1.05, 0.7, 1.05, 0.95, 0.25).cubic(0.6, 0.75, -0.6, 0.75, -0.95, 0.25).close()),
               lighter(t.hairColor, 0.1), 0)
          .alpha(0.35);
      break;
    case Beard::Goatee:
      pen.path(Path().move(s.mouthX - 7, s.mouthY + 9).quad(s.mouthX, s.mouthY + 24, s.mouthX + 7, s.mouthY + 9)
                   .quad(s.mouthX, s.mouthY + 13, s.mouthX - 7, s.mouthY + 9).close(),
               t.hairColor, 2.6);
      break;
    case Beard::Chops:
      // The two chops are mirror images, so a change to one needs the same numbers with x negated
      // in the other.
      pen.path(b.place(Path().move(-0.98, -0.3).quad(-1.05, 0.45, -0.6, 0.55).quad(-0.8, 0.1, -0.78, -0.3).close()), t.hairColor, 2.6);
      pen.path(b.place(Path().move(0.98, -0.3).quad(1.05, 0.45, 0.6, 0.55).quad(0.8, 0.1, 0.78, -0.3).close()), t.hairColor, 2.6);
      break;
    // This is the front half of the beard; the rim was painted before the face under the same
    // condition.
    case Beard::Full:
      // The beard's round below the mouth; the mouth is drawn over it.
      pen.path(Path().move(s.mouthX - 16, s.mouthY + 2).quad(s.mouthX, s.mouthY + 10, s.mouthX + 16, s.mouthY + 2)
                   .quad(s.mouthX + 10, s.mouthY + 26, s.mouthX, s.mouthY + 26).quad(s.mouthX - 12, s.mouthY + 26, s.mouthX - 16,
                                                                                s.mouthY + 2)
                   .close(),
               t.hairColor, 0);
      pen.line(Path().move(s.mouthX - 4, s.mouthY + 16).quad(s.mouthX - 2, s.mouthY + 21, s.mouthX + 2, s.mouthY + 22), 2,
               darker(t.hairColor, 0.3));
      break;
    default:
      break;
  }
  return pen.done();
}

Art neckArt(const CastTraits& t) {
  Pen pen;
  const double half = t.build == Build::Big ? 15 : t.build == Build::Slim || t.build == Build::Child ? 10 : 12;
  pen.rect(-half, -18, half * 2, 24, 4, t.skin, 3.2);
  // The band is inset 1 unit at each side to leave the neck's outline showing.
  pen.path(Path().move(-half + 1, -8).quad(0, -2, half - 1, -8).line(half - 1, -12).quad(0, -6, -half + 1, -12).close(), darker(t.skin, 0.14), 0)
      .alpha(0.7);
  return pen.done();
}

}  // namespace varovaZadi::figure
