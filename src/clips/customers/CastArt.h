#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clips/art/Path.h"
#include "clips/customers/CastTraits.h"
#include "clips/customers/CustomerRig.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/SymbolDef.h"

// The part builders: every drawing of a customer's twelve part symbols made
// from the customer's traits. Each part is drawn about its holder's pivot in
// the figure (see CustomerRig.h): the head about the top of the neck, limbs
// hanging from their joint along +y, the body about the hips.
namespace varovaZadi::figure {

using Art = std::shared_ptr<const rt::VectorContent>;

// A closed ellipse as a path, for ovals outlined in a colour of their own.
art::Path oval(double cx, double cy, double rx, double ry);
// A drawing enlarged by `k` about the origin, its lines as wide as they were.
Art grown(const Art& art, double k);
// The same, by `kx` across and `ky` down.
Art stretched(const Art& art, double kx, double ky);

// A box to draw in: (u, v) in -1..1 spans the box centred at (cx, cy) with
// half sizes (rx, ry), so that one outline fits faces of every shape.
struct FaceBox {
  double cx, cy, rx, ry;
  double x(double u) const { return cx + u * rx; }
  double y(double v) const { return cy + v * ry; }
  // A path drawn in the box's units, placed in the drawing.
  art::Path place(const art::Path& p) const { return p.scaled(rx, ry).translated(cx, cy); }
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

// The lengths the customer's puppet is solved with and its parts drawn to,
// from the height and the build.
Proportions proportionsOf(const CastTraits& t);

// Torso half-widths by build, at the shoulders and at the hips.
double shoulderHalf(Build b);
double hipHalf(Build b);

}  // namespace varovaZadi::figure
