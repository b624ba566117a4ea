#include "clips/customers/CastArt.h"

namespace varovaZadi::figure {

art::Path oval(double cx, double cy, double rx, double ry) { return art::Path().arc(cx, cy, rx, ry, 0, 360).close(); }

Art grown(const Art& art, double k) { return stretched(art, k, k); }

Art stretched(const Art& art, double kx, double ky) {
  if (!art) return art;
  auto out = std::make_shared<rt::VectorContent>(*art);
  for (rt::VectorPath& path : out->paths) {
    for (rt::PathCommand& c : path.commands) {
      c.c1 = {c.c1.x * kx, c.c1.y * ky};
      c.c2 = {c.c2.x * kx, c.c2.y * ky};
      c.to = {c.to.x * kx, c.to.y * ky};
    }
  }
  return out;
}

Proportions proportionsOf(const CastTraits& t) {
  Proportions p;
  // A child keeps a grown-up's head on a much shorter body: the cartoon's
  // way of saying little. Not so short that the face sinks behind the
  // counters, which stand every customer at one place.
  switch (t.height) {
    case Height::Average: break;
    case Height::Short: p.leg = 72, p.torso = 0.92, p.arm = 0.92; break;
    case Height::Tall: p.leg = 98, p.torso = 1.08, p.arm = 1.07; break;
    case Height::Child: p.leg = 58, p.torso = 0.84, p.arm = 0.84; break;
  }
  // The shoulders and legs spread with the torso, so the arms hang at its sides.
  p.shoulders = shoulderHalf(t.build) / shoulderHalf(Build::Regular);
  p.hips = hipHalf(t.build) / hipHalf(Build::Regular);
  return p;
}

FaceBox faceBox(Face face) {
  switch (face) {
    case Face::Round: return {-4, -48, 42, 43};
    case Face::Oval: return {-4, -50, 38, 46};
    case Face::Wide: return {-4, -46, 47, 42};
    case Face::Square: return {-4, -48, 42, 45};
    case Face::Long: return {-4, -52, 36, 49};
  }
  return {-4, -48, 42, 43};
}

FaceSpots faceSpots(Face face) {
  const FaceBox b = faceBox(face);
  // Eyes a little above the middle, the mouth low; both shifted towards
  // the way the figure faces.
  return {b.cy - 2, b.cx - b.rx * 0.56, b.cx + b.rx * 0.1, b.cx - b.rx * 0.3, b.cy + b.ry * 0.5};
}

double shoulderHalf(Build b) {
  switch (b) {
    case Build::Slim: return 30;
    case Build::Regular: return 36;
    case Build::Stout: return 39;
    case Build::Big: return 52;
    case Build::Child: return 27;
  }
  return 36;
}

double hipHalf(Build b) {
  switch (b) {
    case Build::Slim: return 28;
    case Build::Regular: return 34;
    case Build::Stout: return 46;
    case Build::Big: return 54;
    case Build::Child: return 26;
  }
  return 34;
}

}  // namespace varovaZadi::figure
