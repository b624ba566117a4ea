#include "clips/customers/CastArt.h"

namespace varovaZadi::figure {

art::Path oval(double cx, double cy, double rx, double ry) { return art::Path().arc(cx, cy, rx, ry, 0, 360).close(); }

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
    case Build::Slim: return 24;
    case Build::Regular: return 28;
    case Build::Stout: return 31;
    case Build::Big: return 38;
    case Build::Child: return 22;
  }
  return 28;
}

double hipHalf(Build b) {
  switch (b) {
    case Build::Slim: return 22;
    case Build::Regular: return 26;
    case Build::Stout: return 36;
    case Build::Big: return 40;
    case Build::Child: return 21;
  }
  return 26;
}

}  // namespace varovaZadi::figure
