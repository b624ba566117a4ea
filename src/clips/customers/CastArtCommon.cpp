#include "clips/customers/CastArt.h"

namespace varovaZadi::figure {

art::Path oval(double cx, double cy, double rx, double ry) { return art::Path().arc(cx, cy, rx, ry, 0, 360).close(); }

Art grown(const Art& art, double k) {
  if (!art) return art;
  auto out = std::make_shared<rt::VectorContent>(*art);
  for (rt::VectorPath& path : out->paths) {
    for (rt::PathCommand& c : path.commands) {
      c.c1 = {c.c1.x * k, c.c1.y * k};
      c.c2 = {c.c2.x * k, c.c2.y * k};
      c.to = {c.to.x * k, c.to.y * k};
    }
  }
  return out;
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
    case Build::Slim: return 31;
    case Build::Regular: return 36;
    case Build::Stout: return 38;
    case Build::Big: return 46;
    case Build::Child: return 28;
  }
  return 36;
}

double hipHalf(Build b) {
  switch (b) {
    case Build::Slim: return 29;
    case Build::Regular: return 34;
    case Build::Stout: return 44;
    case Build::Big: return 48;
    case Build::Child: return 27;
  }
  return 34;
}

}  // namespace varovaZadi::figure
