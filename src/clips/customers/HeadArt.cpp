// The head (face, ear, nose, cheeks and what grows on the chin) and the neck.
#include "clips/customers/CastArt.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::INK;
using art::Pen;

namespace {

std::string faceOutline(const FaceBox& b, Face face, Build build) {
  D f(b.cx, b.cy, b.rx, b.ry);
  switch (face) {
    case Face::Square:
      return f.M(-1, -0.1).C(-1, -1.35, 1, -1.35, 1, -0.1).C(1, 0.55, 0.8, 1.0, 0.1, 1.0).C(-0.7, 1.0, -1, 0.6, -1, -0.1)
          .Z();
    case Face::Wide:
      // Fuller cheeks low down.
      return f.M(-1, -0.15).C(-1, -1.3, 1, -1.3, 1, -0.15).C(1.05, 0.7, 0.6, 1.0, 0, 1.0).C(-0.65, 1.0, -1.05, 0.7, -1, -0.15)
          .Z();
    default: {
      const double chin = build == Build::Child ? 0.62 : 0.55;
      return f.M(-1, 0).C(-1, -1.33, 1, -1.33, 1, 0).C(1, chin, 0.55, 1.0, 0, 1.0).C(-0.55, 1.0, -1, chin, -1, 0).Z();
    }
  }
}

}  // namespace

Art headArt(const CastTraits& t) {
  const FaceBox b = faceBox(t.face);
  const FaceSpots s = faceSpots(t.face);
  const uint32_t shadow = shade(t.skin, 0.14);
  auto F = [&] { return D(b.cx, b.cy, b.rx, b.ry); };
  Pen pen;
  // The ear on the side turned from us.
  pen.path(D().O(b.cx + b.rx * 0.9, s.eyeY + 6, 8.5, 11), t.skin);
  pen.line(D().M(b.cx + b.rx * 0.88, s.eyeY).Q(b.cx + b.rx * 0.98, s.eyeY + 6, b.cx + b.rx * 0.9, s.eyeY + 12), 2.4,
           shadow);
  // Mutton chops and full beards frame the face from behind its outline.
  if (t.beard == Beard::Full) {
    pen.path(D(b.cx, b.cy, b.rx, b.ry).M(-1.02, -0.1).C(-1.15, 1.35, 1.1, 1.5, 1.02, -0.05).L(0.8, 0.0)
                 .C(0.8, 0.8, -0.8, 0.8, -0.85, -0.1).Z(),
             t.hairColor);
  }
  pen.path(faceOutline(b, t.face, t.build), t.skin);
  // A soft shadow under the hairline side and the cheek's round.
  pen.path(F().M(0.55, 0.55).Q(0.9, 0.2, 0.92, -0.3).Q(1.0, 0.4, 0.55, 0.8).Z(), shadow, 0).alpha(0.6);
  // Cheeks and nose.
  pen.ellipse(s.farEyeX - 3, s.eyeY + 16, 6.5, 4, 0xff8f8f, 0).alpha(0.45);
  pen.ellipse(s.nearEyeX + 7, s.eyeY + 16, 7.5, 4.5, 0xff8f8f, 0).alpha(0.45);
  const double noseX = (s.farEyeX + s.nearEyeX) / 2 - 4, noseY = s.eyeY + 13;
  pen.path(D().M(noseX + 3, noseY - 8).Q(noseX - 7, noseY + 1, noseX + 1, noseY + 4).Q(noseX + 5, noseY + 4, noseX + 5, noseY + 1),
           shadow, 2.6);
  if (t.freckles || t.hands == Hand::FoamFinger) {
    for (double dx : {-4.0, 0.0, 4.0})
      pen.circle(s.nearEyeX + 6 + dx, s.eyeY + 13 + (dx == 0 ? 2 : 0), 1.2, shade(t.skin, 0.35), 0);
    for (double dx : {-3.0, 1.0})
      pen.circle(s.farEyeX - 2 + dx, s.eyeY + 13 + (dx > 0 ? 2 : 0), 1.1, shade(t.skin, 0.35), 0);
  }
  if (t.hands == Hand::FoamFinger) {
    // The superfan's painted cheek stripes in the team colours.
    pen.rect(s.nearEyeX + 2, s.eyeY + 10, 12, 3.5, 1.5, t.topColor, 0).rect(s.nearEyeX + 2, s.eyeY + 15, 12, 3.5, 1.5,
                                                                            t.trimColor, 0);
  }
  if (t.aged) {
    pen.line(D().M(s.farEyeX - 9, s.eyeY + 2).L(s.farEyeX - 12, s.eyeY + 4).M(s.nearEyeX + 9, s.eyeY + 2)
                 .L(s.nearEyeX + 12, s.eyeY + 4),
             1.8, shadow);
    pen.line(D().M(s.mouthX - 14, s.mouthY - 6).Q(s.mouthX - 17, s.mouthY, s.mouthX - 14, s.mouthY + 4), 1.8, shadow);
  }
  if (t.hair == Hair::Bald || t.hair == Hair::Receding) {
    pen.path(F().M(-0.35, -0.95).Q(-0.05, -1.08, 0.3, -0.98).Q(0, -1.0, -0.35, -0.95).Z(), 0xffffff, 0).alpha(0.5);
  }
  switch (t.beard) {
    case Beard::Stubble:
      pen.path(F().M(-0.95, 0.25).C(-0.7, 1.05, 0.7, 1.05, 0.95, 0.25).C(0.6, 0.75, -0.6, 0.75, -0.95, 0.25).Z(),
               shade(t.hairColor, -0.1), 0)
          .alpha(0.35);
      break;
    case Beard::Goatee:
      pen.path(D().M(s.mouthX - 7, s.mouthY + 9).Q(s.mouthX, s.mouthY + 24, s.mouthX + 7, s.mouthY + 9)
                   .Q(s.mouthX, s.mouthY + 13, s.mouthX - 7, s.mouthY + 9).Z(),
               t.hairColor, 2.6);
      break;
    case Beard::Chops:
      pen.path(F().M(-0.98, -0.3).Q(-1.05, 0.45, -0.6, 0.55).Q(-0.8, 0.1, -0.78, -0.3).Z(), t.hairColor, 2.6);
      pen.path(F().M(0.98, -0.3).Q(1.05, 0.45, 0.6, 0.55).Q(0.8, 0.1, 0.78, -0.3).Z(), t.hairColor, 2.6);
      break;
    case Beard::Full:
      // The beard's round below the mouth; the mouth is drawn over it.
      pen.path(D().M(s.mouthX - 16, s.mouthY + 2).Q(s.mouthX, s.mouthY + 10, s.mouthX + 16, s.mouthY + 2)
                   .Q(s.mouthX + 10, s.mouthY + 26, s.mouthX, s.mouthY + 26).Q(s.mouthX - 12, s.mouthY + 26, s.mouthX - 16,
                                                                                s.mouthY + 2)
                   .Z(),
               t.hairColor, 0);
      pen.line(D().M(s.mouthX - 4, s.mouthY + 16).Q(s.mouthX - 2, s.mouthY + 21, s.mouthX + 2, s.mouthY + 22), 2,
               shade(t.hairColor, 0.3));
      break;
    default:
      break;
  }
  return pen.done();
}

Art neckArt(const CastTraits& t) {
  Pen pen;
  const double half = t.build == Build::Big ? 12 : t.build == Build::Slim || t.build == Build::Child ? 8 : 10;
  pen.rect(-half, -18, half * 2, 24, 4, t.skin, 3.2);
  pen.path(D().M(-half + 1, -8).Q(0, -2, half - 1, -8).L(half - 1, -12).Q(0, -6, -half + 1, -12).Z(), shade(t.skin, 0.14), 0)
      .alpha(0.7);
  return pen.done();
}

}  // namespace varovaZadi::figure
