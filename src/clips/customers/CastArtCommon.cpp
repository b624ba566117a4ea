#include <algorithm>
#include <cmath>
#include <cstdio>

#include "clips/customers/CastArt.h"

namespace varovaZadi::figure {

void D::point(double x, double y) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f %.2f ", cx_ + x * sx_, cy_ + y * sy_);
  text_ += buf;
}

D& D::M(double x, double y) {
  text_ += "M";
  point(x, y);
  return *this;
}

D& D::L(double x, double y) {
  text_ += "L";
  point(x, y);
  return *this;
}

D& D::Q(double cx, double cy, double x, double y) {
  text_ += "Q";
  point(cx, cy);
  point(x, y);
  return *this;
}

D& D::C(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  text_ += "C";
  point(c1x, c1y);
  point(c2x, c2y);
  point(x, y);
  return *this;
}

D& D::Z() {
  text_ += "Z ";
  return *this;
}

D& D::O(double cx, double cy, double rx, double ry) {
  constexpr double k = 0.5523;
  M(cx - rx, cy);
  C(cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry);
  C(cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy);
  C(cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry);
  C(cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy);
  return Z();
}

uint32_t shade(uint32_t rgb, double amount) {
  const double target = amount > 0 ? 0 : 255;
  const double k = std::min(1.0, std::fabs(amount));
  auto ch = [&](int shift) {
    const double v = (rgb >> shift) & 0xff;
    return static_cast<uint32_t>(std::lround(v + (target - v) * k)) & 0xff;
  };
  return (ch(16) << 16) | (ch(8) << 8) | ch(0);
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
