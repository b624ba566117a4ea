#include "clips/customers/CustomerEffects.h"

#include <string>

#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::Pen;

namespace {

std::string heart(double x, double y, double s) {
  auto n = [](double v) { return std::to_string(v); };
  return "M" + n(x) + " " + n(y + 4 * s) + " C" + n(x - 9 * s) + " " + n(y - 3 * s) + " " + n(x - 5 * s) + " " +
         n(y - 11 * s) + " " + n(x) + " " + n(y - 5 * s) + " C" + n(x + 5 * s) + " " + n(y - 11 * s) + " " +
         n(x + 9 * s) + " " + n(y - 3 * s) + " " + n(x) + " " + n(y + 4 * s) + " Z";
}

}  // namespace

std::shared_ptr<const rt::VectorContent> heartsArt() {
  Pen pen;
  pen.path(heart(-26, 6, 1.1), 0xff5a7a, 3).path(heart(0, -8, 1.6), 0xff3f66, 3.5).path(heart(26, 8, 1.0), 0xff7a94, 3);
  pen.path("M-4 -14 Q-2 -18 2 -18", 0xffffff, 0).line("M-5 -15 Q-3 -18 1 -18", 2.2, 0xffd0da);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> sparkleArt() {
  Pen pen;
  pen.path("M0 -16 L4 -4 L16 0 L4 4 L0 16 L-4 4 L-16 0 L-4 -4 Z", 0xffe14d, 3);
  pen.path("M18 -18 L20 -13 L25 -11 L20 -9 L18 -4 L16 -9 L11 -11 L16 -13 Z", 0xfff3a0, 2);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> sweatArt() {
  Pen pen;
  pen.path("M0 -14 Q10 0 8 6 Q6 13 0 13 Q-6 13 -8 6 Q-10 0 0 -14 Z", 0x8fd3ff, 3);
  pen.line("M-3 4 Q-3 8 0 9", 2.2, 0xffffff);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> cloudArt() {
  Pen pen;
  pen.line("M-14 12 L-18 22 M-2 14 L-6 24 M10 12 L6 22", 3, 0x5aa6e8);
  pen.path("M-24 8 Q-32 8 -30 0 Q-30 -8 -20 -8 Q-18 -18 -6 -18 Q4 -24 12 -14 Q24 -16 26 -4 Q34 0 28 8 Z", 0x9aa3b5, 3.5);
  pen.line("M-16 -2 Q-10 -8 -2 -6", 2.5, 0xc9d0dc);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> angerArt() {
  Pen pen;
  // The popping vein, four curved ticks.
  pen.path("M-3 -3 Q-6 -12 -13 -12 L-12 -7 Q-8 -7 -7 -2 Z", 0xff3b2f, 2.5);
  pen.path("M3 -3 Q6 -12 13 -12 L12 -7 Q8 -7 7 -2 Z", 0xff3b2f, 2.5);
  pen.path("M-3 3 Q-6 12 -13 12 L-12 7 Q-8 7 -7 2 Z", 0xff3b2f, 2.5);
  pen.path("M3 3 Q6 12 13 12 L12 7 Q8 7 7 2 Z", 0xff3b2f, 2.5);
  // A puff of steam.
  pen.path("M16 -22 Q22 -30 28 -24 Q36 -26 34 -18 Q38 -12 30 -10 Q24 -6 20 -12 Q12 -12 16 -22 Z", 0xf2f2f2, 2.5);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> notesArt() {
  Pen pen;
  pen.ellipse(-12, 8, 6, 4.5, 0x3b2314, 0).rect(-8, -14, 3, 22, 0, 0x3b2314, 0);
  pen.path("M-8 -14 Q0 -12 2 -4 Q-2 -9 -8 -9 Z", 0x3b2314, 0);
  pen.ellipse(10, -2, 5, 4, 0x7a3fd1, 0).ellipse(24, -6, 5, 4, 0x7a3fd1, 0);
  pen.rect(13, -24, 2.6, 22, 0, 0x7a3fd1, 0).rect(27, -28, 2.6, 22, 0, 0x7a3fd1, 0);
  pen.path("M13 -24 L29.6 -28 L29.6 -23 L13 -19 Z", 0x7a3fd1, 0);
  return pen.done();
}

}  // namespace varovaZadi::figure
