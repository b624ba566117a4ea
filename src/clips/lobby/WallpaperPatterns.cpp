/*
 * Draws the repeating pattern of one wallpaper strip onto a pen the caller owns. drawWallPattern
 * picks a case by the traits' kind, and that case either draws in place or calls one of the
 * pattern functions above it. A pattern first covers the whole strip, nearly always through
 * ground, and then paints its motifs, so later calls hide earlier ones and the order of calls
 * matters. Repeated motifs get their positions from lattice or scatter, which hand coordinates to
 * a lambda, while leaf, placed and wave build the paths. Nothing is kept between calls, and the
 * seeds are fixed numbers.
 */
#include "clips/lobby/WallpaperPatterns.h"

#include <cmath>
#include <numbers>

// Each pattern is laid on its ground colour over one strip. Motifs that
// cross the strip's edges are drawn whole, once for each strip they touch;
// as every strip draws the same, the copies land on one another.
namespace varovaZadi::art::lobby {

using namespace palette;

namespace {

constexpr double W = WALL_STRIP_W;
constexpr double H = WALL_STRIP_H;
constexpr double PI = std::numbers::pi;

// The fill runs one point past each side, so no thin line of background shows at the strip's rim.
void ground(Pen& pen, uint32_t c) { pen.rect(-1, -1, W + 2, H + 2, 0, c, 0); }

// Runs `f(x, y)` on every point of a lattice of step (dx, dy) that can touch
// the strip, every other row moved along by `shift`.
template <class F>
void lattice(double dx, double dy, double shift, F f, double margin = 0) {
  // The callback gets the row number as a third argument, for patterns that colour or turn by row.
  // With dx 40 and shift 20, even rows start at x -40 and odd rows at -20. A step across has to
  // divide the strip's width, or the motifs cut by the left and right edges would not meet.
  int row = 0;
  for (double y = 0; y <= H + dy + margin; y += dy, ++row) {
    const double off = (row % 2 == 1) ? shift : 0;
    for (double x = -dx + off; x <= W + dx + margin; x += dx) f(x, y, row);
  }
}

// Scatters `n` motifs over a tile of W by `tile` that repeats downwards; a
// motif near a side is drawn on the far side too, so the strips join.
template <class F>
void scatter(int n, double tile, int seed, F f) {
  // Each motif takes three jitter values: across, down and a free one passed on as r. They depend
  // on the seed and i but not on top, so the tiles down the strip are alike. Seed 11 with five
  // motifs uses 11 to 25.
  for (double top = 0; top < H + tile; top += tile) {
    for (int i = 0; i < n; ++i) {
      const double x = jitter(seed + i * 3) * W;
      const double y = top + jitter(seed + i * 3 + 1) * tile;
      const double r = jitter(seed + i * 3 + 2);
      // The three copies get the same y, r and i, so a callback has to draw from its arguments
      // alone; anything that changed between calls would make the two halves at a seam differ.
      for (double wrap : {-W, 0.0, W}) f(x + wrap, y, r, i);
    }
  }
}

// A quadratic curve reaches only halfway to its control point, so each side bulges by half of
// width and the leaf is width across in all: leaf(34, 16) is 34 long and 16 wide. It is centred on
// the origin so that placed can turn it on the spot.
Path leaf(double length, double width) {
  return Path().move(0, -length / 2).quad(width, 0, 0, length / 2).quad(-width, 0, 0, -length / 2).close();
}

// Scaling and turning happen around the path's own origin before the move to (x, y), which is why
// the motifs passed in are built around (0, 0). The rotation is in degrees.
Path placed(const Path& p, double x, double y, double rotation, double scale = 1) {
  return p.transformed(rt::Matrix::fromTransform(x, y, scale, scale, rotation));
}

// A wavy edge across the strip at height y, a crest every `period` (which
// divides the strip), traced left to right or back.
Path wave(Path p, double y, double amp, double period, bool forward = true) {
  // One curve covers half a period. For a strip 80 wide and a period of 80, that makes (80 + 160)
  // / 40 = 6 curves from -80 to 160, a full period past either side. The edge strays from y by
  // only half of amp, since the curves do not reach their control points.
  const double half = period / 2;
  const int steps = static_cast<int>((W + 2 * period) / half);
  // Segment k runs from -period + k * half; crests and troughs take turns.
  const auto control = [&](int k) { return y + (k % 2 == 0 ? -amp : amp); };
  if (forward) {
    p.to(-period, y);
    for (int k = 0; k < steps; ++k) p.quad(-period + k * half + half / 2, control(k), -period + (k + 1) * half, y);
  } else {
    // Going back, the path first joins the right end of whatever p already holds. A forward edge
    // followed by a backward one lower down therefore closes into a band.
    p.to(-period + steps * half, y);
    // Each segment keeps the control it has in the forward direction, so both edges of a band rise
    // and fall together and its thickness stays even.
    for (int k = steps - 1; k >= 0; --k) p.quad(-period + k * half + half / 2, control(k), -period + k * half, y);
  }
  return p;
}

void stripes(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  // Every 40 points hold a 20 point stripe from 10 to 30 with a 2 point line against each side, at
  // 8 and at 30.
  for (double x = 0; x < W; x += 40) {
    pen.rect(x + 10, -1, 20, H + 2, 0, t.a, 0);
    pen.rect(x + 8, -1, 2, H + 2, 0, t.b, 0).rect(x + 30, -1, 2, H + 2, 0, t.b, 0);
  }
}

// The size also chooses the style: squares of 20 are plain, while squares of 40 get an outline and
// diamonds. An even number of squares has to fit across the strip, or two of the same colour would
// meet at the seam.
void checks(Pen& pen, const WallTraits& t, double s) {
  ground(pen, t.base);
  for (int j = 0; j * s < H; ++j) {
    for (int i = 0; i * s < W; ++i) {
      if ((i + j) % 2 == 0) pen.path(roundRect(i * s, j * s, s, s, 0), t.a, s > 20 ? 2 : 0, t.b);
    }
  }
  if (s > 20) {
    // A small diamond in each light square.
    lattice(2 * s, s, s, [&](double x, double y, int) {
      // A two-pointed star with equal radii has four corners, hence a diamond. The offset of 1.5
      // squares lands on the squares left unpainted: with s 40, row 0 and x 0 give a centre of 60,
      // in column 1, and row 1 with x -40 gives 20, in column 0.
      pen.path(starPath(x + s * 1.5, y + s / 2, s * 0.22, s * 0.22, 2, 0), t.c, 0);
    });
  }
}

void brick(Pen& pen, const WallTraits& t, double bw, double bh, bool ivy) {
  ground(pen, t.base);
  int row = 0;
  for (double y = 0; y < H; y += bh, ++row) {
    const double off = row % 2 == 0 ? 0 : bw / 2;
    // Counting starts at -1 for the brick left of the strip. In C++ -1 % 2 is -1, so the parity
    // below adds 2 and takes the remainder again to get 1.
    int col = -1;
    for (double x = -bw + off; x < W + bw; x += bw, ++col) {
      const int parity = ((col % 2) + 2) % 2;
      // The accent colour moves with the row: row 0 gives it to even columns, row 1 to none, row 2
      // to odd columns, and then the cycle repeats.
      const uint32_t c = (parity + row) % 3 == 0 ? t.b : t.a;
      // The inset of 1.5 on every side leaves 3 points of ground between bricks as the mortar.
      pen.rect(x + 1.5, y + 1.5, bw - 3, bh - 3, 3, c, 0);
      pen.line(Path().move(x + 5, y + 4.5).line(x + bw - 6, y + 4.5), 2, lighter(c, 0.25));
    }
  }
  if (!ivy) return;
  // Ivy goes on after all the bricks so that it hangs over them. Each sprig fans five leaves from
  // -40 to 40 degrees, the middle one highest, and r turns the whole fan by up to 30 degrees more.
  scatter(3, 120, 70, [&](double x, double y, double r, int) {
    for (int k = 0; k < 5; ++k) {
      pen.path(placed(leaf(12, 7), x + (k - 2) * 6, y + std::abs(k - 2) * 5, -40 + k * 20 + r * 30), t.c, 1.5,
               darker(t.c, 0.35));
    }
  });
}

void argyle(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  // The diamonds are 40 wide and 60 high, the same as the lattice step, so those in a row touch at
  // their side corners. The half-step shift puts the tips of one row between those of the next,
  // and the ground shows as a zigzag.
  lattice(40, 60, 20, [&](double x, double y, int row) {
    const uint32_t c = row % 2 == 0 ? t.a : t.b;
    pen.path(Path().move(x, y - 30).line(x + 20, y).line(x, y + 30).line(x - 20, y).close(), c, 0);
  });
  // Each line moves 40 across for every 60 down, the slope of the diamonds' edges. The lines start
  // as far out as H on both sides because slanted ones that begin outside the strip still cross it
  // lower down.
  for (double x = -H; x < W + H; x += 40) {
    pen.line(Path().move(x, 0).line(x + H / 1.5, H), 1.5, t.c).alpha(0.7);
    pen.line(Path().move(x, 0).line(x - H / 1.5, H), 1.5, t.c).alpha(0.7);
  }
}

void swirl(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  lattice(40, 80, 20, [&](double cx, double cy, int row) {
    Path spiral;
    for (int i = 0; i <= 40; ++i) {
      const double s = i / 40.0;
      // As s goes from 0 to 1 the angle turns 660 degrees, a little under two turns, while the
      // radius shrinks from 17 to 2. The 40 steps are 16.5 degrees each, short enough for straight
      // pieces to look round. Each row starts 40 degrees further on.
      const double a = (s * 660 + row * 40) * PI / 180;
      const double r = 15 * (1 - s) + 2;
      spiral.to(cx + std::cos(a) * r, cy + 20 + std::sin(a) * r);
    }
    pen.line(spiral, 4.5, t.a);
    pen.circle(cx + 20, cy + 52, 3, t.b, 0).circle(cx - 12, cy + 54, 2, t.c, 0);
  });
}

void planks(Pen& pen, const WallTraits& t, bool pastel) {
  ground(pen, t.base);
  const uint32_t colours[] = {t.base, t.a, t.b, t.c};
  for (int i = 0; i < 4; ++i) {
    const double x = i * 20;
    const uint32_t c = pastel ? colours[i] : (i % 2 == 0 ? t.a : t.base);
    pen.rect(x, -1, 20, H + 2, 0, c, 0);
    pen.rect(x, -1, 2, H + 2, 0, pastel ? 0xffffff : t.b, 0);
    // Pastel planks end here with a colour and a white seam; the joint, grain and knot below
    // belong to the wooden ones.
    if (pastel) continue;
    // The joints step down from plank to plank, at 40, 135, 230 and 325, so they never line up
    // across neighbours.
    const double joint = 40 + i * 95;
    pen.line(Path().move(x + 2, joint).line(x + 20, joint), 2, t.b);
    pen.line(Path().move(x + 7, 0).line(x + 7, H), 1, t.b).alpha(0.35);
    pen.line(Path().move(x + 14, 0).quad(x + 12, H / 2, x + 15, H), 1, t.b).alpha(0.35);
    pen.path(ellipsePath(x + 10, joint + 50 + i * 20, 3, 5), t.b, 1.2, t.c);
  }
}

void logs(Pen& pen, const WallTraits& t) {
  ground(pen, t.c);
  int row = 0;
  for (double y = 0; y < H; y += 32, ++row) {
    const uint32_t c = row % 2 == 0 ? t.a : t.base;
    // Logs are 30 high on a pitch of 32, and the ground colour shows through the 2 points between
    // them.
    pen.path(roundRect(-6, y + 1, W + 12, 30, 14), c, 2, t.b);
    pen.line(Path().move(-6, y + 10).quad(W / 2, y + 6, W + 6, y + 10), 1.5, darker(c, 0.2)).alpha(0.6);
    pen.line(Path().move(-6, y + 22).quad(W / 2, y + 26, W + 6, y + 22), 1.5, darker(c, 0.2)).alpha(0.6);
    // The remainder and the product come before the sum, so the knot moves through x 20, 40 and 60
    // over three rows.
    pen.ellipse(20 + row % 3 * 20, y + 16, 4, 2.5, darker(c, 0.3), 0);
  }
}

void frames(Pen& pen, const WallTraits& t, bool gold) {
  ground(pen, t.base);
  for (double y = 24; y < H; y += 120) {
    if (gold) {
      pen.path(roundRect(12, y, 56, 92, 4), t.c, 4, t.a);
      pen.path(roundRect(18, y + 6, 44, 80, 2), t.c, 1.5, t.b);
      pen.path(ellipsePath(40, y, 5, 5), t.a, 2, t.b);
    } else {
      pen.rect(8, y, 64, 100, 6, t.a, 0);
      // One colour along the left and top and another along the bottom and right give the panel
      // its bevel; swapping the two would turn the light around.
      pen.line(Path().move(8, y + 100).line(8, y).line(72, y), 3, t.c).alpha(0.7);
      pen.line(Path().move(8, y + 100).line(72, y + 100).line(72, y), 3, t.b);
    }
  }
  if (gold) pen.rect(-1, 0, 2, H, 0, t.a, 0);
}

void zigzag(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  for (double y = 24; y < H + 24; y += 48) {
    Path z;
    // The points alternate between y and y - 14: x -40 gives fmod(40, 40) = 0, x -20 gives 20.
    // Comparing with zero is exact here because x is a whole multiple of 20.
    for (double x = -40; x <= W + 40; x += 20) z.to(x, y + (std::fmod(x + 80, 40) == 0 ? 0 : -14));
    pen.line(z, 10, t.a);
    pen.line(z.translated(0, 14), 3, t.b);
  }
}

void leaves(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  scatter(5, 90, 11, [&](double x, double y, double r, int i) {
    const uint32_t c = i % 2 == 0 ? t.a : t.b;
    const double rot = r * 180 - 90;
    pen.path(placed(leaf(34, 16), x, y, rot), c, 2, darker(c, 0.35));
    // The vein uses the leaf's own position and turn, and at 30 long it stays inside the leaf's
    // 34.
    pen.line(placed(Path().move(0, -15).line(0, 15), x, y, rot), 1.5, t.c);
  });
}

void tiles(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  for (int j = 0; j * 20 < H; ++j) {
    for (int i = 0; i < 4; ++i) {
      const uint32_t c = j % 6 == 5 ? t.c : t.a;
      pen.rect(i * 20 + 1.5, j * 20 + 1.5, 17, 17, 3, c, 0);
      pen.line(Path().move(i * 20 + 4, j * 20 + 14).line(i * 20 + 4, j * 20 + 4).line(i * 20 + 14, j * 20 + 4), 1.5,
               lighter(c, 0.5));
    }
  }
}

void subway(Pen& pen, const WallTraits& t) {
  ground(pen, t.c);
  int row = 0;
  for (double y = 0; y < H; y += 18, ++row) {
    for (double x = -40 + (row % 2) * 20; x < W + 40; x += 40) {
      pen.rect(x + 1.5, y + 1.5, 37, 15, 4, row % 3 == 0 ? t.base : t.a, 0);
      pen.line(Path().move(x + 6, y + 5).line(x + 24, y + 5), 2, lighter(t.a, 0.5));
    }
  }
}

void diamondTiles(Pen& pen, const WallTraits& t) {
  ground(pen, t.c);
  // Neighbouring centres lie 20 across and 20 down from each other, but the diamonds reach only
  // 18, which leaves a joint of ground about 2.8 wide. Rows change colour in pairs.
  lattice(40, 20, 20, [&](double x, double y, int row) {
    const uint32_t c = row % 4 < 2 ? t.a : t.base;
    pen.path(Path().move(x, y - 18).line(x + 18, y).line(x, y + 18).line(x - 18, y).close(), c, 0);
    pen.circle(x, y, 2.5, t.b, 0);
  });
}

void triangles(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  int row = 0;
  for (double y = 0; y < H; y += 34, ++row) {
    for (double x = -40; x < W + 40; x += 40) {
      const bool swap = row % 2 == 1;
      pen.path(Path().move(x, y + 32).line(x + 20, y + 2).line(x + 40, y + 32).close(), swap ? t.b : t.a, 2,
               darker(t.a, 0.3));
      pen.circle(x + 20, y + 22, 2.5, t.c, 0).circle(x + 15, y + 27, 2, t.b, 0);
    }
  }
}

void waves(Pen& pen, const WallTraits& t, double step, double amp) {
  ground(pen, t.base);
  int row = 0;
  for (double y = step / 2; y < H + step; y += step, ++row) {
    Path band = wave(Path(), y, amp, 80);
    // The lower edge is traced backwards from the end of the upper one, so that close() makes a
    // band. It is 0.45 of the step thick, 18 points for a step of 40, and the ground shows in the
    // rest.
    band = wave(band, y + step * 0.45, amp, 80, false);
    const uint32_t c = row % 2 == 0 ? t.a : t.b;
    pen.path(band.close(), c, 0);
    pen.line(wave(Path(), y, amp, 80), 3, t.c).alpha(0.8);
  }
}

void pepperoni(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  lattice(40, 36, 20, [&](double x, double y, int) {
    pen.path(ellipsePath(x + 20, y + 18, 11, 11), t.a, 2, t.b);
    pen.circle(x + 16, y + 15, 2, t.b, 0).circle(x + 24, y + 21, 2.2, t.b, 0).circle(x + 22, y + 12, 1.6, t.b, 0);
    pen.path(placed(leaf(8, 4), x + 2, y + 2, 40), t.c, 0);
  });
}

void rings(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  lattice(40, 36, 20, [&](double x, double y, int) {
    // The darker ring lies one point lower and is slightly wider, so it shows as a shadow under
    // the ring drawn over it.
    pen.ring(x + 20, y + 18, 6, 13, darker(t.a, 0.25));
    pen.ring(x + 20, y + 17, 6.5, 12, t.a);
    pen.ring(x + 20, y + 17, 7, 8.5, t.b);
  });
}

void waffle(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  for (int j = 0; j * 20 < H; ++j) {
    for (int i = 0; i < 4; ++i) {
      pen.rect(i * 20 + 4, j * 20 + 4, 12, 12, 2, t.a, 0);
      pen.line(Path().move(i * 20 + 5, j * 20 + 16).line(i * 20 + 16, j * 20 + 16).line(i * 20 + 16, j * 20 + 5), 1.5,
               t.c);
    }
  }
  pen.line(Path().move(0, 0).line(0, H), 1.5, t.b);
}

void cheese(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  scatter(7, 80, 23, [&](double x, double y, double r, int) {
    const double s = 4 + r * 8;
    pen.ellipse(x, y, s, s * 0.8, t.a, 0);
    // The inner ellipse is shifted right and down by just as much as its smaller size allows: 0.2
    // + 0.75 across and 0.25 + 0.55 down keep it within the hole.
    pen.ellipse(x + s * 0.2, y + s * 0.25, s * 0.75, s * 0.55, t.b, 0).alpha(0.5);
  });
}

void drizzle(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  for (double y = 10; y < H; y += 95) {
    Path band = wave(Path(), y, 3, 80);
    band = wave(band, y + 9, 3, 80, false);
    pen.path(band.close(), t.a, 0);
    for (int k = 0; k < 4; ++k) {
      const double x = 8 + k * 20 + jitter(k + 5) * 6;
      // Adding y to the seed gives each row of drips its own lengths, from 10 up to 32 points,
      // while their places across stay the same in all rows.
      const double len = 10 + jitter(k * 7 + static_cast<int>(y)) * 22;
      // The drip starts at y + 6, above the band's lower edge, which rises no higher than y + 7.5,
      // so its flat top is hidden. The arc from 180 to 0 degrees passes through 90, straight down,
      // and rounds the tip.
      pen.path(Path().move(x - 3, y + 6).line(x - 3, y + len).arc(x, y + len, 3.5, 3.5, 180, 0).line(x + 3, y + 6).close(),
               t.a, 0);
      pen.circle(x - 1, y + len - 1, 1.2, t.c, 0);
    }
    pen.line(wave(Path(), y + 3, 3, 80), 1.5, t.b);
  }
}

void boomerang(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  const uint32_t colours[] = {t.a, t.b, t.c};
  scatter(4, 80, 37, [&](double x, double y, double r, int i) {
    Path b = Path().move(-14, 6).quad(-4, -2, 0, -12).quad(4, -2, 14, 6).quad(0, -2, -14, 6).close();
    pen.path(placed(b, x, y, r * 360), colours[i % 3], 0);
    // Only the boomerang takes the random turn; the small cross beside it keeps a fixed offset and
    // 45 degrees.
    pen.line(placed(Path().move(-4, 0).line(4, 0).move(0, -4).line(0, 4), x + 18, y + 16, 45), 1.5, t.c);
  });
}

void lace(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  for (double y = 0; y < H + 20; y += 20) {
    for (double x = 0; x < W + 20; x += 20) {
      pen.path(Path().arc(x + 10, y, 10, 10, 0, 180).close(), t.a, 0).alpha(0.7);
      pen.circle(x + 10, y + 5, 1.6, t.b, 0);
    }
  }
}

void damask(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  // Only the right half is traced, from the top point to the bottom one; mirrorClose adds the left
  // half. Both ends have to stay at x 0 for the halves to meet.
  const Path motif = Path()
                         .move(0, -34)
                         .quad(10, -30, 8, -18)
                         .quad(22, -20, 20, -4)
                         .quad(10, -8, 6, 4)
                         .quad(18, 14, 8, 26)
                         .quad(4, 20, 0, 34)
                         .mirrorClose();
  // The motif is 68 high but the rows are 50 apart, so neighbouring rows reach into each other.
  // The shift of 40 sets them side by side there instead of on top of one another.
  lattice(80, 50, 40, [&](double x, double y, int) {
    pen.path(placed(motif, x + 40, y + 25, 0), t.b, 0);
    pen.path(placed(motif, x + 40, y + 25, 0, 0.6), t.a, 0);
    pen.circle(x + 40, y + 25, 3, t.c, 0);
  });
}

void stars(Pen& pen, const WallTraits& t, bool night) {
  if (night) {
    // The night sky fades once over the full height of the strip and takes the place of the flat
    // ground.
    pen.shade(-1, -1, W + 2, H + 2, 0, t.base, t.c, 0);
  } else {
    ground(pen, t.base);
  }
  scatter(night ? 9 : 3, 80, night ? 51 : 17, [&](double x, double y, double r, int i) {
    if (night) {
      // Of the nine night motifs, numbers 0, 4 and 8 become four-pointed sparkles and the other
      // six become dots.
      if (i % 4 == 0) {
        pen.path(starPath(x, y, 5, 1.4, 4), t.b, 0);
      } else {
        pen.circle(x, y, 0.8 + r * 1.4, t.a, 0);
      }
    } else {
      pen.path(starPath(x, y, 7 + r * 6, 3 + r * 2.6, 5, -90 + r * 30), t.a, 1.5, darker(t.a, 0.3));
      pen.path(starPath(x + 16, y - 14, 4, 1, 4), t.b, 0);
    }
  });
}

void pennants(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  const uint32_t colours[] = {t.a, t.b, t.c, lighter(t.a, 0.3)};
  for (double y = 20; y < H; y += 95) {
    pen.line(Path().move(-2, y).quad(W / 2, y + 10, W + 2, y), 2, t.c);
    for (int i = 0; i < 4; ++i) {
      const double x = i * 20 + 1;
      // Hangs each flag from the string, which dips 5 points at its middle, half of its control
      // point's 10. For a strip 80 wide, the first flag's centre is 10, which is -0.75 of the half
      // width, so it drops 5 * (1 - 0.5625), about 2.2; the second, at 30, drops about 4.7.
      const double sag = y + 10 * (1 - std::pow((x + 9 - W / 2) / (W / 2), 2)) * 0.5;
      pen.path(Path().move(x, sag).line(x + 18, sag).line(x + 9, sag + 24).close(), colours[i], 1.5, darker(t.base, 0.3));
    }
  }
}

void tent(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  pen.rect(40, -1, 40, H + 2, 0, t.a, 0);
  pen.rect(-1, -1, W + 2, 24, 0, t.c, 0);
  for (double x = 0; x < W; x += 20) {
    pen.path(Path().move(x, 22).arc(x + 10, 22, 10, 10, 180, 0).close(), t.c, 0);
    pen.circle(x + 10, 26, 2.5, t.b, 0);
  }
  // Drawn last, so that the line covers the join between the straight valance and its scallops.
  pen.line(Path().move(-1, 22).line(W + 1, 22), 3, t.b);
}

void trellis(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  for (double x = -H; x < W + H; x += 40) {
    for (double dir : {1.0, -1.0}) {
      // Each lath runs at 45 degrees, moving H across over H down, so starts from -H to W + H are
      // needed to fill the corners. Both strokes of a lath are finished before the next, which
      // makes later laths pass over earlier ones with their edges intact.
      const Path l = Path().move(x, 0).line(x + dir * H, H);
      pen.line(l, 6, t.b);
      pen.line(l, 3.5, t.a);
    }
  }
}

void flowers(Pen& pen, const WallTraits& t, bool roses) {
  ground(pen, t.base);
  if (!roses) {
    for (double y = 40; y < H; y += 100) {
      // The stem leaves both sides at y + 30, so it runs on into the next strip, and it is drawn
      // before the blossoms so that they sit on it.
      pen.line(Path().move(-2, y + 30).quad(30, y, 50, y + 20).quad(64, y + 34, W + 2, y + 30), 2.5, t.b);
    }
  }
  scatter(roses ? 3 : 4, 90, roses ? 61 : 81, [&](double x, double y, double r, int) {
    if (roses) {
      pen.path(placed(leaf(14, 7), x - 12, y + 6, -60), t.b, 0).path(placed(leaf(14, 7), x + 12, y + 6, 60), t.b, 0);
      pen.path(ellipsePath(x, y, 9, 9), t.a, 1.5, darker(t.a, 0.3));
      pen.line(Path().arc(x, y, 5, 5, 0, 300), 1.5, darker(t.a, 0.3));
      pen.line(Path().arc(x + 1, y, 2, 2, 90, 330), 1.2, darker(t.a, 0.3));
    } else {
      for (int k = 0; k < 5; ++k) {
        // Petals are 72 degrees apart and r turns the flower by at most one such step; a further
        // turn would only repeat the same looks.
        const double a = (k * 72 + r * 72) * PI / 180;
        pen.circle(x + std::cos(a) * 5.5, y + std::sin(a) * 5.5, 5, t.a, 0);
      }
      pen.circle(x, y, 2.8, t.c, 0);
    }
  });
}

void berries(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  scatter(4, 80, 91, [&](double x, double y, double, int i) {
    if (i % 2 == 0) {
      pen.path(Path().move(x, y + 10).quad(x - 9, y + 2, x - 7, y - 4).quad(x, y - 8, x + 7, y - 4).quad(x + 9, y + 2, x, y + 10).close(),
               t.a, 1.5, darker(t.a, 0.3));
      pen.circle(x - 3, y, 0.9, 0xfff2b0, 0).circle(x + 3, y + 2, 0.9, 0xfff2b0, 0).circle(x, y - 3, 0.9, 0xfff2b0, 0);
      pen.path(placed(leaf(8, 4), x - 3, y - 7, -60), t.c, 0).path(placed(leaf(8, 4), x + 3, y - 7, 60), t.c, 0);
    } else {
      pen.circle(x - 4, y, 4.5, t.b, 0).circle(x + 4, y + 1, 4.5, t.b, 0).circle(x, y - 5, 4.5, t.b, 0);
      pen.circle(x - 5, y - 1, 1.2, lighter(t.b, 0.5), 0);
    }
  });
}

void wheat(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  lattice(40, 95, 20, [&](double x, double y, int) {
    const double cx = x + 20;
    pen.line(Path().move(cx, y + 10).quad(cx + 3, y + 45, cx, y + 80), 2, t.b);
    for (int k = 0; k < 5; ++k) {
      const double gy = y + 14 + k * 8;
      // The grains sit in mirrored pairs on either side of the stalk, from y + 14 to y + 46,
      // leaving its lower part bare.
      pen.path(placed(leaf(10, 4), cx - 4, gy, -35), t.a, 0).path(placed(leaf(10, 4), cx + 4, gy, 35), t.a, 0);
    }
    pen.path(placed(leaf(9, 4), cx, y + 8, 0), t.a, 0);
  });
}

void bubbles(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  scatter(6, 80, 101, [&](double x, double y, double r, int) {
    const double s = 5 + r * 9;
    pen.path(ellipsePath(x, y, s, s), t.a, 2, t.b);
    pen.circle(x - s * 0.35, y - s * 0.35, s * 0.22, t.c, 0);
  });
}

void lemons(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  lattice(40, 40, 20, [&](double x, double y, int) {
    const double cx = x + 20, cy = y + 20;
    pen.path(ellipsePath(cx, cy, 11, 11), darker(t.a, 0.1), 1.5, darker(t.a, 0.35));
    pen.circle(cx, cy, 8.5, t.b, 0);
    for (int k = 0; k < 6; ++k) {
      const double a = k * PI / 3;
      // Each segment ends at the corner where the next begins, so six of them fill a hexagon. Its
      // corners reach 7.5 inside a disc of 8.5, which leaves a rim of the disc's colour.
      pen.path(Path().move(cx, cy).line(cx + std::cos(a) * 7.5, cy + std::sin(a) * 7.5)
                   .line(cx + std::cos(a + PI / 3) * 7.5, cy + std::sin(a + PI / 3) * 7.5)
                   .close(),
               t.a, 0);
    }
    pen.path(placed(leaf(9, 4), x + 2, y + 2, 45), t.c, 0);
  });
}

void scales(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  int row = 0;
  for (double y = -10; y < H + 20; y += 12, ++row) {
    for (double x = -20 + (row % 2) * 10; x < W + 20; x += 20) {
      // Rows are 12 apart but the circles are 20 high, so each row covers the lower part of the
      // one above. Drawing from top to bottom is what leaves the upper arcs showing as scales.
      pen.path(ellipsePath(x + 10, y, 10, 10), row % 3 == 0 ? t.a : t.base, 1.5, t.b);
    }
  }
}

void clouds(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  scatter(2, 120, 111, [&](double x, double y, double r, int) {
    const double s = 0.7 + r * 0.5;
    Path c = Path()
                 .move(x - 20 * s, y + 8 * s)
                 .quad(x - 22 * s, y - 4 * s, x - 10 * s, y - 4 * s)
                 .quad(x - 6 * s, y - 16 * s, x + 6 * s, y - 12 * s)
                 .quad(x + 18 * s, y - 14 * s, x + 18 * s, y - 2 * s)
                 .quad(x + 28 * s, y + 2 * s, x + 20 * s, y + 8 * s)
                 .close();
    pen.path(c, t.a, 2, t.c);
    pen.line(Path().move(x - 14 * s, y + 5 * s).line(x + 14 * s, y + 5 * s), 2.5, t.b);
  });
}

void sponge(Pen& pen, const WallTraits& t) {
  ground(pen, t.base);
  scatter(10, 80, 121, [&](double x, double y, double r, int i) {
    pen.ellipse(x, y, 6 + r * 8, 4 + r * 6, i % 2 == 0 ? t.a : t.b, 0).alpha(0.6);
  });
}

}  // namespace

// There is no default case: a kind not listed here leaves the pen untouched, without even a
// ground.
void drawWallPattern(Pen& pen, const WallTraits& t) {
  switch (t.kind) {
    case WallKind::Pinstripe:
      ground(pen, t.base);
      for (double x = 10; x < W; x += 20) pen.rect(x - 1.5, -1, 3, H + 2, 0, t.a, 0);
      // The dots at 0 and 80 are two halves of one dot on the seam between strips, so they have to
      // share the same height; the one at 40 sits half a step lower.
      for (double y = 20; y < H; y += 40) pen.circle(0, y, 2.5, t.b, 0).circle(40, y + 20, 2.5, t.b, 0).circle(80, y, 2.5, t.b, 0);
      break;
    case WallKind::Stripes:
      stripes(pen, t);
      break;
    case WallKind::DoubleStripes:
      ground(pen, t.base);
      for (double x = 0; x < W; x += 40) {
        pen.rect(x + 4, -1, 14, H + 2, 0, t.a, 0).rect(x + 25, -1, 3, H + 2, 0, t.b, 0).rect(x + 32, -1, 3, H + 2, 0, t.b, 0);
      }
      break;
    case WallKind::BandStripes: {
      const uint32_t colours[] = {t.base, t.a, t.b, t.c};
      // Bands are 21 wide on a pitch of 20, so neighbours overlap and no ground can show between
      // them. The pale bars that follow cover the overlaps, and the first and last bar share the
      // seam.
      for (int i = 0; i < 4; ++i) pen.rect(i * 20 - 0.5, -1, 21, H + 2, 0, colours[i], 0);
      for (int i = 0; i <= 4; ++i) pen.rect(i * 20 - 1.5, -1, 3, H + 2, 0, 0xfff6e6, 0);
      break;
    }
    case WallKind::SunsetBands: {
      // The last two entries repeat b and a, so the colours run back down to the base before the
      // cycle of six starts again, without a jump from c to base.
      const uint32_t colours[] = {t.base, t.a, t.b, t.c, t.b, t.a};
      for (int i = 0; i * 38 < H; ++i) {
        pen.rect(-1, i * 38, W + 2, 39, 0, colours[i % 6], 0);
        pen.rect(-1, i * 38 + 30, W + 2, 3, 0, lighter(colours[i % 6], 0.35), 0);
      }
      break;
    }
    case WallKind::CandyStripes:
      ground(pen, t.base);
      // The stripes lean right by H on their way down, so they have to start at least H to the
      // left for the bottom left corner to be filled.
      for (double x = -H - 40; x < W + 40; x += 40) {
        pen.path(Path().move(x, -1).line(x + 16, -1).line(x + 16 + H, H + 1).line(x + H, H + 1).close(), t.a, 0);
        pen.path(Path().move(x + 22, -1).line(x + 27, -1).line(x + 27 + H, H + 1).line(x + 22 + H, H + 1).close(), t.b, 0);
      }
      break;
    case WallKind::Checks:
      checks(pen, t, 20);
      break;
    case WallKind::BigChecks:
      checks(pen, t, 40);
      break;
    case WallKind::Gingham:
      ground(pen, t.base);
      for (double x = 5; x < W; x += 20) pen.rect(x, -1, 10, H + 2, 0, t.a, 0).alpha(0.5);
      // Both sets of bands are half transparent. Where they cross, the colour covers 1 - 0.5 * 0.5
      // = 75 percent of the ground, which gives the cloth its darker squares.
      for (double y = 5; y < H; y += 20) pen.rect(-1, y, W + 2, 10, 0, t.a, 0).alpha(0.5);
      break;
    case WallKind::Brick:
      brick(pen, t, 40, 20, false);
      break;
    case WallKind::BigBrick:
      brick(pen, t, 80, 28, true);
      break;
    case WallKind::Argyle:
      argyle(pen, t);
      break;
    case WallKind::Swirl:
      swirl(pen, t);
      break;
    case WallKind::Dots:
      ground(pen, t.base);
      lattice(40, 20, 20, [&](double x, double y, int) {
        pen.circle(x + 10, y + 10, 6.5, t.a, 0).circle(x + 8, y + 8, 1.8, lighter(t.a, 0.5), 0);
      });
      break;
    case WallKind::Chips:
      ground(pen, t.base);
      scatter(16, 80, 131, [&](double x, double y, double r, int i) {
        // Every third chip is larger, from 2.5 to 4.5, and takes colour a; the others run from 1.5
        // to 3.5.
        const double s = i % 3 == 0 ? 2.5 + r * 2 : 1.5 + r * 2;
        pen.path(Path().move(x - s, y).line(x - s * 0.2, y - s).line(x + s, y - s * 0.4).line(x + s * 0.6, y + s).line(x - s * 0.6, y + s * 0.8).close(),
                 i % 3 == 0 ? t.a : t.b, 0);
      });
      break;
    case WallKind::Planks:
      planks(pen, t, false);
      break;
    case WallKind::PastelPlanks:
      planks(pen, t, true);
      break;
    case WallKind::Logs:
      logs(pen, t);
      break;
    case WallKind::GoldFrames:
      frames(pen, t, true);
      break;
    case WallKind::Panels:
      frames(pen, t, false);
      break;
    case WallKind::Zigzag:
      zigzag(pen, t);
      break;
    case WallKind::Leaves:
      leaves(pen, t);
      break;
    case WallKind::Tiles:
      tiles(pen, t);
      break;
    case WallKind::Subway:
      subway(pen, t);
      break;
    case WallKind::DiamondTiles:
      diamondTiles(pen, t);
      break;
    case WallKind::Triangles:
      triangles(pen, t);
      break;
    case WallKind::Waves:
      waves(pen, t, 40, 6);
      break;
    case WallKind::BigWaves:
      waves(pen, t, 60, 12);
      break;
    case WallKind::Pepperoni:
      pepperoni(pen, t);
      break;
    case WallKind::Rings:
      rings(pen, t);
      break;
    case WallKind::Waffle:
      waffle(pen, t);
      break;
    case WallKind::Cheese:
      cheese(pen, t);
      break;
    case WallKind::Drizzle:
      drizzle(pen, t);
      break;
    case WallKind::Boomerang:
      boomerang(pen, t);
      break;
    case WallKind::Lace:
      lace(pen, t);
      break;
    case WallKind::Damask:
      damask(pen, t);
      break;
    case WallKind::Stars:
      stars(pen, t, false);
      break;
    case WallKind::Night:
      stars(pen, t, true);
      break;
    case WallKind::Pennants:
      pennants(pen, t);
      break;
    case WallKind::Tent:
      tent(pen, t);
      break;
    case WallKind::Trellis:
      trellis(pen, t);
      break;
    case WallKind::Roses:
      flowers(pen, t, true);
      break;
    case WallKind::Blossom:
      flowers(pen, t, false);
      break;
    case WallKind::Berries:
      berries(pen, t);
      break;
    case WallKind::Wheat:
      wheat(pen, t);
      break;
    case WallKind::Bubbles:
      bubbles(pen, t);
      break;
    case WallKind::Lemons:
      lemons(pen, t);
      break;
    case WallKind::Scales:
      scales(pen, t);
      break;
    case WallKind::Clouds:
      clouds(pen, t);
      break;
    case WallKind::Sponge:
      sponge(pen, t);
      break;
  }
}

}  // namespace varovaZadi::art::lobby
