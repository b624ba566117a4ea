#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clips/customers/CastTraits.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/SymbolDef.h"

// The part builders: every drawing of a customer's twelve part symbols made
// from the customer's traits. Each part is drawn about its holder's pivot in
// the figure (see CustomerRig.h): the head about the top of the neck, limbs
// hanging from their joint along +y, the body about the hips.
namespace varovaZadi::figure {

using Art = std::shared_ptr<const rt::VectorContent>;

// Path text written in numbers, optionally in a frame of its own: with a
// frame, (u, v) in -1..1 spans the box centred at (cx, cy) with half sizes
// (sx, sy).
class D {
 public:
  D() = default;
  D(double cx, double cy, double sx, double sy) : cx_(cx), cy_(cy), sx_(sx), sy_(sy) {}
  D& M(double x, double y);
  D& L(double x, double y);
  D& Q(double cx, double cy, double x, double y);
  D& C(double c1x, double c1y, double c2x, double c2y, double x, double y);
  D& Z();
  // A closed ellipse.
  D& O(double cx, double cy, double rx, double ry);
  operator std::string() const { return text_; }  // NOLINT: reads as the path it is
  const std::string& str() const { return text_; }

 private:
  void point(double x, double y);
  std::string text_;
  double cx_ = 0, cy_ = 0, sx_ = 1, sy_ = 1;
};

// A colour a share of the way towards black (shade > 0) or white (< 0).
uint32_t shade(uint32_t rgb, double amount);

// The face's box in head space for a face shape.
struct FaceBox {
  double cx, cy, rx, ry;
};
FaceBox faceBox(Face face);
// Eyes and mouth ride on the face: their centres for a face shape.
struct FaceSpots {
  double eyeY, farEyeX, nearEyeX, mouthX, mouthY;
};
FaceSpots faceSpots(Face face);

Art headArt(const CastTraits& t);
Art neckArt(const CastTraits& t);
// Null when the customer has nothing to draw there (no symbol then).
Art hairArt(const CastTraits& t);
Art backHairArt(const CastTraits& t);
// Drawing 1 to 10 of the eyes, 1 to 22 of the mouth.
Art eyesArt(const CastTraits& t, int drawing);
Art mouthArt(const CastTraits& t, int drawing);
Art bodyArt(const CastTraits& t);
// The chest letter, read right (frame 1) or mirrored to read right when the
// figure walks mirrored (frame 2).
Art logoArt(const CastTraits& t, bool mirrored);
Art upperArmArt(const CastTraits& t);
Art forearmArt(const CastTraits& t);
// Front hand drawings 1 and 2, back hand 1 to 3.
Art handArt(const CastTraits& t, bool front, int drawing);
// Drawing 1 to 3: standing, heel up, foot lifted.
Art legArt(const CastTraits& t, int drawing);

// Torso half-widths by build, at the shoulders and at the hips.
double shoulderHalf(Build b);
double hipHalf(Build b);

}  // namespace varovaZadi::figure
