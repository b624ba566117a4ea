/*
 * Draws the signs shown beside a customer's head as fixed vector shapes, painted in call order so
 * later strokes lie on top. The customer figure's builder calls these functions through a table of
 * plain function pointers, so they must all keep the same signature without parameters. It places
 * each drawing by its origin and scales it up from there as it appears, so the shapes are laid out
 * around (0, 0).
 */
#include "clips/customers/CustomerEffects.h"

#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::Pen;
using namespace art::palette;

namespace {

// A heart of size `s` whose point is at (x, y + 4s).
art::Path heart(double x, double y, double s) {
  // Runs from the point up the left side to the notch at y - 5s, then down the mirrored right
  // side. With y = -8 and s = 1.6 the point is at -1.6 and the notch at -16.
  return art::Path()
      .move(x, y + 4 * s)
      .cubic(x - 9 * s, y - 3 * s, x - 5 * s, y - 11 * s, x, y - 5 * s)
      .cubic(x + 5 * s, y - 11 * s, x + 9 * s, y - 3 * s, x, y + 4 * s)
      .close();
}

}  // namespace

std::shared_ptr<const rt::VectorContent> heartsArt() {
  Pen pen;
  pen.path(heart(-26, 6, 1.1), lighter(HEART, 0.1), 3).path(heart(0, -8, 1.6), HEART, 3.5).path(heart(26, 8, 1.0), lighter(HEART, 0.25), 3);
  pen.path("M-4 -14 Q-2 -18 2 -18", WHITE, 0).line("M-5 -15 Q-3 -18 1 -18", 2.2, lighter(HEART, 0.75));
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> sparkleArt() {
  Pen pen;
  pen.path("M0 -16 L4 -4 L16 0 L4 4 L0 16 L-4 4 L-16 0 L-4 -4 Z", GOLD, 3);
  pen.path("M18 -18 L20 -13 L25 -11 L20 -9 L18 -4 L16 -9 L11 -11 L16 -13 Z", GOLD_PALE, 2);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> sweatArt() {
  Pen pen;
  pen.path("M0 -14 Q10 0 8 6 Q6 13 0 13 Q-6 13 -8 6 Q-10 0 0 -14 Z", TEAR, 3);
  pen.line("M-3 4 Q-3 8 0 9", 2.2, WHITE);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> cloudArt() {
  Pen pen;
  pen.line("M-14 12 L-18 22 M-2 14 L-6 24 M10 12 L6 22", 3, RAIN);
  pen.path("M-24 8 Q-32 8 -30 0 Q-30 -8 -20 -8 Q-18 -18 -6 -18 Q4 -24 12 -14 Q24 -16 26 -4 Q34 0 28 8 Z", RAIN_CLOUD, 3.5);
  pen.line("M-16 -2 Q-10 -8 -2 -6", 2.5, lighter(RAIN_CLOUD, 0.45));
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> angerArt() {
  Pen pen;
  // The popping vein, four curved ticks.
  pen.path("M-3 -3 Q-6 -12 -13 -12 L-12 -7 Q-8 -7 -7 -2 Z", ANGER, 2.5);
  // The other three ticks repeat the first with the sign of x, y or both flipped, so a change to
  // one belongs in all four.
  pen.path("M3 -3 Q6 -12 13 -12 L12 -7 Q8 -7 7 -2 Z", ANGER, 2.5);
  pen.path("M-3 3 Q-6 12 -13 12 L-12 7 Q-8 7 -7 2 Z", ANGER, 2.5);
  pen.path("M3 3 Q6 12 13 12 L12 7 Q8 7 7 2 Z", ANGER, 2.5);
  // A puff of steam.
  pen.path("M16 -22 Q22 -30 28 -24 Q36 -26 34 -18 Q38 -12 30 -10 Q24 -6 20 -12 Q12 -12 16 -22 Z", darker(STEAM, 0.05), 2.5);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> notesArt() {
  Pen pen;
  pen.ellipse(-12, 8, 6, 4.5, INK, 0).rect(-8, -14, 3, 22, 0, INK, 0);
  pen.path("M-8 -14 Q0 -12 2 -4 Q-2 -9 -8 -9 Z", INK, 0);
  pen.ellipse(10, -2, 5, 4, MUSIC_NOTE, 0).ellipse(24, -6, 5, 4, MUSIC_NOTE, 0);
  // Each stem ends at its note head's centre height, -2 and -6. The beam below spans their outer
  // edges, x 13 to 29.6, so moving a stem means moving the beam too.
  pen.rect(13, -24, 2.6, 22, 0, MUSIC_NOTE, 0).rect(27, -28, 2.6, 22, 0, MUSIC_NOTE, 0);
  pen.path("M13 -24 L29.6 -28 L29.6 -23 L13 -19 Z", MUSIC_NOTE, 0);
  return pen.done();
}

}  // namespace varovaZadi::figure
