/*
 * Paints one band of one numbered floor per call. `floorBand` looks the number up in `FLOORS`,
 * wraps a fresh `Pen` in a `Band`, and hands the `Band` and the table row to the painter for that
 * row's kind. The painters work in floor points only: `Band` drops a piece that misses the band
 * and projects the rest. Each painter lays its ground first, since what is drawn later covers it.
 * No state is kept between calls; scattered details are seeded from cell, position or loop
 * numbers, so neighbouring bands ask `jitter` for the same layout.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "clips/lobby/LobbyArt.h"

// The floorings. Each is laid out flat on the floor plane (`u` along the
// back wall, `w` towards the viewer) and seen through the lobby's
// perspective, so tiles shrink towards the back and seams run to the
// vanishing point. The floor is cut into bands from back to front; a band
// draws its ground and every piece that reaches into it, whole, so a piece
// across two bands is drawn again, in the same place, by the nearer one.
namespace varovaZadi::art::lobby {

using namespace palette;

namespace {

constexpr double PI = std::numbers::pi;
// Wide enough for the lobby's widest stage and for the counter's view.
constexpr double U0 = -160, U1 = 1080;

// The kind picks the painter in `floorBand`, and several kinds can share one. That switch has no
// default, so a new kind without a case there comes out as an empty drawing.
enum class FloorKind {
  BoardsAcross,
  BoardsDeep,
  Checker,
  CandyChecks,
  Tiles,
  DiamondTiles,
  Parquet,
  Carpet,
  StarCarpet,
  Octagons,
  Flagstone,
  Slabs,
  Sand,
  FiestaTiles,
  Pepperoni,
  Mosaic,
  OnionTiles,
  Waffle,
  Marble,
  TrophyMarble,
  Triangles,
  Bamboo,
  Pancakes,
  Grass,
  Concrete,
  StarTiles,
  SteppingStones,
};

// One row of the floor table. What `a`, `b` and `c` colour depends on the painter: `checker` fills
// squares with `a`, while `boards` uses `b` for the seams and `a` or `base` for the wood.
struct FloorTraits {
  // Lookup goes by position in the table, not by this field; `floorBand` reads it only to give
  // floor 37 its moss.
  int number;
  FloorKind kind;
  uint32_t base, a, b, c;
  // Must be above zero for a painter that lays a grid or rows, because the cell counts divide by
  // it or step by it. Sand has 0 and its painter never reads it.
  double size;  // the tile, board or stone, in floor points
};

using K = FloorKind;

// Row n must stand at index n - 1, so rows cannot be reordered or left out; that is why number 10
// has a row of its own that repeats the first.
constexpr FloorTraits FLOORS[] = {
    {1, K::BoardsAcross, 0xc98f5a, 0xd9a46a, 0x9a6438, 0xb07a48, 26},      // Starter Floor
    {2, K::Checker, 0x2b2b2b, 0xfafafa, 0x111111, 0xdddddd, 48},           // Black and White
    {3, K::Checker, 0xe8473b, 0xfff6e6, 0xc73028, 0xf3e6cf, 44},           // Red Checks
    {4, K::BoardsDeep, 0xb4652e, 0xc47a3e, 0x7a3e1c, 0x8a4b24, 34},        // Wood Planks
    {5, K::Tiles, 0xe6f2fb, 0x4aa3df, 0x7fc0ec, 0x2e6fa8, 40},             // Blue Tiles
    {6, K::Checker, 0x6fcf3a, 0xb8e890, 0x4f9f24, 0x9fd878, 64},           // Green Squares
    {7, K::Parquet, 0xd9a53a, 0xc48a24, 0xe9bf5a, 0x9a6a14, 48},           // Golden Parquet
    {8, K::Carpet, 0xa8283a, 0xffd23f, 0x7a1a28, 0xd94a5a, 44},            // Royal Carpet
    {9, K::Octagons, 0xe8473b, 0xfff6e6, 0xf3e6cf, 0xc73028, 44},          // Pizzeria Tiles
    {10, K::BoardsAcross, 0xc98f5a, 0xd9a46a, 0x9a6438, 0xb07a48, 26},     // (no row: as the first)
    {11, K::Flagstone, 0xc9a574, 0xe6c79a, 0xd9b98a, 0xf0d8b0, 60},        // Sandy Stone
    {12, K::BoardsDeep, 0x8e2f22, 0xa8412e, 0x5e1a12, 0x74241a, 30},       // Cherry Wood
    {13, K::Checker, 0x9fe3c8, 0xffffff, 0x6cc4a4, 0xe6f7ef, 40},          // Mint Checks
    {14, K::Tiles, 0xfff0e0, 0xffc9a3, 0xffdcc0, 0xe89a6a, 44},            // Peach Tiles
    {15, K::Slabs, 0x4e545c, 0x7a828c, 0x6a717a, 0x8f97a0, 60},            // Slate Grey
    {16, K::DiamondTiles, 0xfff0b0, 0xffd23f, 0xffe680, 0xe0a800, 40},     // Sunny Yellow
    {17, K::Sand, 0xf2dcaa, 0xe6c88a, 0xffb3a0, 0xfff6e6, 0},              // Island Sand
    {18, K::FiestaTiles, 0xfff6e6, 0xe8473b, 0xffd23f, 0x4aa3df, 40},      // Fiesta Tiles
    {19, K::Pepperoni, 0xffd9a0, 0xc0392b, 0x8e2a1e, 0xffe8c0, 64},        // Pepperoni Floor
    {20, K::Mosaic, 0xfff6e6, 0x4aa3df, 0x6fcf3a, 0xf28c28, 16},           // Mosaic Floor
    {21, K::BoardsAcross, 0x6e4424, 0x8a5a36, 0x4a2a16, 0x5a3522, 34},     // Cabin Logs
    {22, K::StarCarpet, 0x5b3a8c, 0xffd23f, 0x3f2468, 0x7a56b0, 56},       // Magic Carpet
    {23, K::OnionTiles, 0xfff0d4, 0xe0a040, 0xfff0b0, 0xc98a2a, 44},       // Onion Tiles
    {24, K::Waffle, 0xf2b555, 0xd9952e, 0xffd27a, 0xb8751c, 24},           // Waffle Floor
    {25, K::TrophyMarble, 0x2b2b33, 0xf4f1ea, 0xffd23f, 0xc9c4bc, 56},     // Trophy Hall
    {26, K::BoardsDeep, 0xd9c7a6, 0xe6d8bc, 0x7a6a54, 0xbfae8e, 32},       // Beach Boards
    {27, K::Triangles, 0xfff0c2, 0xf2b84b, 0x6fcf3a, 0xe8473b, 44},        // Taco Floor
    {28, K::Bamboo, 0xd9c27a, 0xe6d08e, 0x9a8440, 0xbfa85a, 24},           // Tiki Planks
    {29, K::Pancakes, 0xfff0d4, 0xe0a050, 0xffe680, 0xa85a1c, 64},         // Pancake Floor
    {30, K::Grass, 0x6dbb45, 0x8fd35a, 0xffffff, 0x3f7a2a, 40},            // Ballpark Grass
    {31, K::Marble, 0xe6e2dc, 0xfafafa, 0xb9b2a8, 0xd0cac2, 56},           // Marble Squares
    {32, K::Concrete, 0xb9b7b0, 0xc9c7c0, 0x8f8c86, 0x55585e, 80},         // Garage Concrete
    {33, K::StarTiles, 0x22305e, 0x2f4080, 0xffd23f, 0x1a2448, 44},        // Starry Tiles
    {34, K::BoardsAcross, 0xd9a53a, 0xe9bf5a, 0xa8781c, 0xc48a24, 40},     // Harvest Planks
    {35, K::CandyChecks, 0xffb3d1, 0xc8f0dc, 0xe8473b, 0x4aa3df, 40},      // Candy Tiles
    {36, K::SteppingStones, 0x8fd35a, 0xe6dccb, 0xffb7c9, 0x6dbb45, 60},   // Blossom Path
    {37, K::Flagstone, 0x3a3448, 0x6a6278, 0x5a5268, 0x6fa83a, 56},        // Spooky Stone
};

// `floorTraits` indexes up to `FLOORING_FRAMES` - 1, so a table of another length would be read
// past its end or leave rows out of reach.
static_assert(std::size(FLOORS) == FLOORING_FRAMES);

// A number outside the table gets the first floor rather than an error: 0 and 38 both give row 1.
const FloorTraits& floorTraits(int number) {
  if (number < 1 || number > FLOORING_FRAMES) return FLOORS[0];
  return FLOORS[number - 1];
}

// One band of the floor being drawn: pieces given in floor points are
// projected, and skipped when they do not reach into the band.
class Band {
 public:
  // Cuts the depth into equal strips, band 0 at the back wall. With a depth of 200 and 4 bands,
  // band 1 would run from 50 to 100.
  Band(Pen& pen, int band)
      : pen_(pen),
        w0_(FloorView::depth() * band / FLOOR_BANDS),
        w1_(FloorView::depth() * (band + 1) / FLOOR_BANDS) {}

  double nearEdge() const { return w1_; }
  // Takes the two ends in either order and counts a mere touch at either edge, so a piece that
  // ends exactly on the line between two bands is drawn by both.
  bool reaches(double wa, double wb) const { return std::max(wa, wb) >= w0_ && std::min(wa, wb) <= w1_; }

  void ground(uint32_t c) const { quad(U0, w0_, U1, w1_, c); }
  // The corners go round the outline in order; swapping two would cross the sides. The stroke
  // width is handed on unprojected, so outlines do not thin towards the back as the pieces do.
  void quad(double u0, double wa, double u1, double wb, uint32_t fill, double stroke = 0, uint32_t ink = INK) const {
    poly({{u0, wa}, {u1, wa}, {u1, wb}, {u0, wb}}, fill, stroke, ink);
  }
  void poly(std::initializer_list<rt::Point> pts, uint32_t fill, double stroke = 0, uint32_t ink = INK) const {
    poly(std::vector<rt::Point>(pts), fill, stroke, ink);
  }
  // Filled shapes all end up here. The test against the band uses the points' extent in `w` (their
  // y) before projection, and a piece that passes is drawn whole, not cut at the band's edge.
  // `pts` must not be empty, since the first point seeds the extent.
  void poly(const std::vector<rt::Point>& pts, uint32_t fill, double stroke = 0, uint32_t ink = INK) const {
    double lo = pts.front().y, hi = lo;
    for (const rt::Point& p : pts) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    if (!reaches(lo, hi)) return;
    Path path;
    for (const rt::Point& p : pts) {
      const rt::Point s = FloorView::project(p.x, p.y);
      path.to(s.x, s.y);
    }
    pen_.path(path.close(), fill, stroke, ink);
  }
  // Built from 18 points, 20 degrees apart, each projected on its own, so the far half narrows
  // with the perspective; an ellipse drawn straight on the screen would not.
  void oval(double u, double w, double ru, double rw, uint32_t fill, double stroke = 0, uint32_t ink = INK) const {
    std::vector<rt::Point> pts;
    for (int i = 0; i < 18; ++i) {
      const double a = i * 2 * PI / 18;
      pts.push_back({u + std::cos(a) * ru, w + std::sin(a) * rw});
    }
    poly(pts, fill, stroke, ink);
  }
  // Projecting the two ends is enough, since perspective keeps straight lines straight. The width
  // stays the same at any depth.
  void line(double ua, double wa, double ub, double wb, double width, uint32_t c) const {
    if (!reaches(wa, wb)) return;
    const rt::Point a = FloorView::project(ua, wa), b = FloorView::project(ub, wb);
    pen_.line(Path().move(a.x, a.y).line(b.x, b.y), width, c);
  }
  // Ten points 36 degrees apart, alternating between `r` and 0.45 of it. Starting at -90 degrees
  // makes the first tip point to the back wall, where `w` is smaller.
  void star(double u, double w, double r, uint32_t fill) const {
    std::vector<rt::Point> pts;
    for (int i = 0; i < 10; ++i) {
      const double a = (-90 + i * 36) * PI / 180;
      const double rr = i % 2 == 0 ? r : r * 0.45;
      pts.push_back({u + std::cos(a) * rr, w + std::sin(a) * rr});
    }
    poly(pts, fill, 1.5, darker(fill, 0.35));
  }
  Pen& pen() const { return pen_; }

 private:
  // Borrowed, not owned: the pen has to outlive the band.
  Pen& pen_;
  double w0_, w1_;
};

// Runs f(column, row, u, w) over every cell of a grid of s by s that can
// reach the band.
template <class F>
void cells(const Band& band, double s, F f) {
  // One row more than the depth needs. At a depth of 200 and cells of 48 that is 5 + 1 = 6 rows.
  const int rows = static_cast<int>(std::ceil(FloorView::depth() / s)) + 1;
  for (int j = 0; j < rows; ++j) {
    const double w = j * s;
    // Allows one cell of slack on both sides, so a callback may draw up to a cell outside its own
    // square. This is only a coarse filter; `poly` and `line` test each piece exactly.
    if (!band.reaches(w - s, w + 2 * s)) continue;
    // Rounding down starts the first column at or left of `U0`: for cells of 48, -160 / 48 gives
    // -4 and u = -192. Column numbers are therefore negative at first, and an odd one leaves -1
    // from `% 2`, so callbacks should compare with 0 and not with 1.
    for (int i = static_cast<int>(std::floor(U0 / s)); i * s < U1; ++i) f(i, j, i * s, w);
  }
}

// Depends on the cell alone, so a tile gets the same seed whichever band draws it. Callers add 1,
// 2 or 3 for further values from the same cell. A `j` much above 20,000 would overflow an int.
int cellSeed(int i, int j) { return i * 7919 + j * 104729; }

// The ground already supplies the odd squares in `base`, so only the even ones are drawn. The
// candy dots take `b` on even squares and `c` on odd ones.
void checker(const Band& b, const FloorTraits& t, bool candy) {
  b.ground(t.base);
  cells(b, t.size, [&](int i, int j, double u, double w) {
    if ((i + j) % 2 == 0) b.quad(u, w, u + t.size, w + t.size, t.a);
    if (candy) b.oval(u + t.size / 2, w + t.size / 2, 4, 4, (i + j) % 2 == 0 ? t.b : t.c);
  });
  // A sheen along each row's near edge.
  cells(b, t.size, [&](int i, int, double u, double w) {
    // Only one column in four gets the line. It is a second pass, so no square painted later can
    // cover it.
    if (i % 4 == 0) b.line(u, w + t.size * 0.1, u + t.size * 0.6, w + t.size * 0.1, 1.2, lighter(t.a, 0.6));
  });
}

// The seams are the ground showing through: each tile is drawn 8% short on every side, so tiles of
// 40 stop 3.2 from the cell's edge and leave 6.4 between them.
void tiles(const Band& b, const FloorTraits& t, bool accents) {
  b.ground(t.base);
  const double g = t.size * 0.08;
  cells(b, t.size, [&](int i, int j, double u, double w) {
    const bool accent = accents && jitter(cellSeed(i, j)) < 0.15;
    b.quad(u + g, w + g, u + t.size - g, w + t.size - g, accent ? t.c : t.a);
    b.line(u + g * 2, w + g * 2.5, u + t.size * 0.5, w + g * 2.5, 1.5, t.b);
  });
}

// The ground is the seam colour and shows between the boards. Boards laid across are 6 sizes long
// in rows; boards laid deep are 4 sizes long in columns.
void boards(const Band& b, const FloorTraits& t, bool across) {
  b.ground(t.b);
  const double s = t.size;
  if (across) {
    for (int j = 0; j * s < FloorView::depth() + s; ++j) {
      const double w = j * s;
      if (!b.reaches(w, w + s)) continue;
      const double len = s * 6;
      const double off = jitter(j * 31) * len;
      // The random shift keeps the joints of neighbouring rows from lining up. Starting a full
      // board early keeps the left end covered: with boards of 156 and a shift of 78 the first
      // runs from -238 to -82, past `U0` at -160.
      for (double u = U0 - len + off; u < U1; u += len) {
        // The seed is the board's own position, which comes out the same in each band, so a board
        // drawn twice keeps its colour.
        const uint32_t c = jitter(cellSeed(static_cast<int>(u), j)) < 0.5 ? t.a : t.base;
        b.quad(u + 1.5, w + 1.2, u + len - 1.5, w + s - 1.2, c);
        b.line(u + len * 0.1, w + s * 0.35, u + len * 0.9, w + s * 0.38, 1.2, t.c);
        if (jitter(cellSeed(static_cast<int>(u), j) + 3) < 0.35) {
          b.oval(u + len * 0.6, w + s * 0.6, s * 0.2, s * 0.12, t.c, 1, t.b);
        }
      }
    }
    return;
  }
  for (int i = static_cast<int>(std::floor(U0 / s)); i * s < U1; ++i) {
    const double u = i * s;
    const double len = s * 4;
    // Starts up to one board behind the back wall, which staggers the joints from column to column
    // without leaving a gap at the wall.
    for (double w = -jitter(i * 13) * len; w < FloorView::depth(); w += len) {
      const uint32_t c = jitter(cellSeed(i, static_cast<int>(w))) < 0.5 ? t.a : t.base;
      b.quad(u + 1.5, w + 1.5, u + s - 1.5, w + len - 1.5, c);
      b.line(u + s * 0.4, w + len * 0.15, u + s * 0.45, w + len * 0.85, 1, t.c);
    }
  }
}

void diamonds(const Band& b, const FloorTraits& t) {
  b.ground(t.c);
  const double s = t.size, h = s / 2 - 1.5;
  // The grid is half a tile wide and each second crossing is a diamond's centre. For tiles of 40
  // the crossings are 20 apart and a diamond reaches 18.5, within the one cell of slack `cells`
  // allows.
  cells(b, s / 2, [&](int i, int j, double u, double w) {
    if ((i + j) % 2 != 0) return;
    // Halving as integers groups the centres: (0,0) and (1,1) both give 0 and take `a`, while
    // (2,0) gives 1 and takes `b`.
    const uint32_t c = (i / 2 + j / 2) % 2 == 0 ? t.a : t.b;
    b.poly({{u, w - h}, {u + h, w}, {u, w + h}, {u - h, w}}, c);
  });
}

// Each cell is a block of three slats, turned a quarter from its neighbours. A block of 48 has
// slats of 16, drawn 14 wide, so 2 of the ground shows between them.
void parquet(const Band& b, const FloorTraits& t) {
  b.ground(t.c);
  const double s = t.size, slat = s / 3;
  cells(b, s, [&](int i, int j, double u, double w) {
    const bool level = (i + j) % 2 == 0;
    for (int k = 0; k < 3; ++k) {
      const uint32_t c = k == 1 ? t.b : t.a;
      if (level) {
        b.quad(u + 1, w + k * slat + 1, u + s - 1, w + (k + 1) * slat - 1, c);
      } else {
        b.quad(u + k * slat + 1, w + 1, u + (k + 1) * slat - 1, w + s - 1, c);
      }
    }
  });
}

// The border comes last because the pattern runs under it: with cells of 44 the back row's
// lozenges begin at 22 - 15.84 = 6.16, inside the first stripe.
void carpet(const Band& b, const FloorTraits& t, bool stars) {
  b.ground(t.base);
  const double s = t.size;
  cells(b, s, [&](int i, int j, double u, double w) {
    const double cu = u + s / 2, cw = w + s / 2;
    if (stars) {
      if ((i + j) % 2 == 0) {
        b.star(cu, cw, s * 0.22, t.a);
      } else {
        b.oval(cu, cw, s * 0.06, s * 0.06, t.c);
      }
      // Ends this cell only; the border below is still drawn for the star carpet.
      return;
    }
    const double h = s * 0.36;
    b.poly({{cu, cw - h}, {cu + h, cw}, {cu, cw + h}, {cu - h, cw}}, t.c, 1.5, t.a);
    b.oval(cu, cw, s * 0.08, s * 0.08, t.a);
  });
  // The carpet's woven border at the back.
  b.quad(U0, 6, U1, 12, t.a);
  b.quad(U0, 14, U1, 16, t.b);
}

void octagons(const Band& b, const FloorTraits& t) {
  b.ground(t.base);
  // Cutting 0.29 off each corner makes the eight sides nearly equal. Where four tiles meet, their
  // cut corners leave a small diamond of `base`.
  const double s = t.size, k = s * 0.29;
  cells(b, s, [&](int, int, double u, double w) {
    b.poly({{u + k, w + 1}, {u + s - k, w + 1}, {u + s - 1, w + k}, {u + s - 1, w + s - k},
            {u + s - k, w + s - 1}, {u + k, w + s - 1}, {u + 1, w + s - k}, {u + 1, w + k}},
           t.a);
    b.line(u + k + 2, w + 4, u + s - k - 2, w + 4, 1.2, t.c);
  });
}

// Irregular stones: a grid whose corners are nudged, the same nudge for
// every stone that shares a corner, each stone drawn a little inside them.
void flagstone(const Band& b, const FloorTraits& t, bool moss) {
  b.ground(t.base);
  const double s = t.size;
  // Rows stand 0.7 of a size apart. For stones of 60 that is 42, and a jitter between 0 and 1
  // moves a corner by up to 12 along `u` and 9 along `w`.
  const auto corner = [&](int i, int j) {
    return rt::Point{i * s + (jitter(cellSeed(i, j)) - 0.5) * s * 0.4, j * s * 0.7 + (jitter(cellSeed(i, j) + 1) - 0.5) * s * 0.3};
  };
  const int rows = static_cast<int>(FloorView::depth() / (s * 0.7)) + 2;
  // Starts a row and a column early, and runs past the right end, because a nudged corner can pull
  // a stone inwards and bare the edge.
  for (int j = -1; j < rows; ++j) {
    for (int i = static_cast<int>(std::floor(U0 / s)) - 1; i * s < U1 + s; ++i) {
      // Listed round the outline, so 0 and 2 are opposite corners, whose midpoint the stone
      // shrinks towards, and 3 is the near left one, where the moss sits.
      const rt::Point p[] = {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)};
      const rt::Point mid{(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2};
      std::vector<rt::Point> stone;
      for (const rt::Point& q : p) stone.push_back({q.x + (mid.x - q.x) * 0.08, q.y + (mid.y - q.y) * 0.1});
      // Offset 2, since the corner nudges already use the cell's seed and the one after it.
      const double pick = jitter(cellSeed(i, j) + 2);
      b.poly(stone, pick < 0.4 ? t.a : (pick < 0.8 ? t.b : t.c));
      if (moss && pick > 0.7) b.oval(stone[3].x + 6, stone[3].y - 2, 7, 3, t.c);
    }
  }
}

void slabs(const Band& b, const FloorTraits& t) {
  b.ground(t.base);
  const double s = t.size, h = s / 2;
  for (int j = 0; j * h < FloorView::depth() + h; ++j) {
    const double w = j * h;
    if (!b.reaches(w, w + h)) continue;
    // Odd rows move over by half a slab, like brickwork: with slabs of 60, row 0 starts at -220
    // and row 1 at -190, both left of `U0`.
    for (double u = U0 - s + (j % 2) * s / 2; u < U1; u += s) {
      const double pick = jitter(cellSeed(static_cast<int>(u), j));
      b.quad(u + 2, w + 1.5, u + s - 2, w + h - 1.5, pick < 0.5 ? t.a : (pick < 0.8 ? t.b : t.c));
    }
  }
}

void sand(const Band& b, const FloorTraits& t) {
  b.ground(t.base);
  const double d = FloorView::depth();
  // There is no grid here: each call walks the whole list of grains, and `Band` keeps those that
  // reach it.
  for (int k = 0; k < 220; ++k) {
    const double u = U0 + jitter(k * 5) * (U1 - U0), w = jitter(k * 5 + 1) * d;
    b.oval(u, w, 2.5, 1.5, t.a);
  }
  for (int k = 0; k < 14; ++k) {
    // Keeps `w` between 20 and 10 short of the near edge, so a star of radius 9 stays on the
    // floor.
    const double u = U0 + jitter(k * 11 + 700) * (U1 - U0), w = 20 + jitter(k * 11 + 701) * (d - 30);
    if (k % 3 == 0) {
      b.star(u, w, 9, t.b);
    } else {
      b.oval(u, w, 8, 6, t.c, 1.5, darker(t.a, 0.3));
      b.line(u - 4, w - 3, u, w + 5, 1, darker(t.a, 0.3));
      b.line(u + 4, w - 3, u, w + 5, 1, darker(t.a, 0.3));
    }
  }
}

void fiesta(const Band& b, const FloorTraits& t, double s, bool mosaic) {
  b.ground(mosaic ? t.base : 0xfff6e6);
  const uint32_t colours[] = {t.a, t.b, t.c, mosaic ? 0xfff0d4u : 0x9b59b6u, lighter(t.a, 0.3)};
  cells(b, s, [&](int i, int j, double u, double w) {
    // The `% 5` guards the top of the range: a jitter of exactly 1 would give 5, one past the last
    // colour, and wraps to 0.
    const uint32_t c = colours[static_cast<int>(jitter(cellSeed(i, j)) * 5) % 5];
    const double g = mosaic ? 1.2 : 2;
    b.quad(u + g, w + g, u + s - g, w + s - g, c);
    if (!mosaic) b.oval(u + s / 2, w + s / 2, s * 0.14, s * 0.14, 0xfff6e6);
  });
}

void foodDiscs(const Band& b, const FloorTraits& t, K kind) {
  b.ground(t.base);
  const double s = t.size;
  cells(b, s, [&](int i, int j, double u, double w) {
    // Odd rows shift by half a cell, so discs of 64 centre on 32 in row 0 and on 64 in row 1. The
    // onion rings ignore `cu` because their square tiles do not shift.
    const double cu = u + s / 2 + (j % 2) * s / 2, cw = w + s / 2;
    switch (kind) {
      case K::Pepperoni:
        b.oval(cu, cw, s * 0.3, s * 0.3, t.a, 2, t.b);
        b.oval(cu - s * 0.1, cw - s * 0.05, s * 0.05, s * 0.05, t.b);
        b.oval(cu + s * 0.1, cw + s * 0.08, s * 0.05, s * 0.05, t.b);
        break;
      case K::OnionTiles:
        b.quad(u + 2, w + 2, u + s - 2, w + s - 2, t.c);
        b.oval(u + s / 2, cw, s * 0.32, s * 0.32, t.a, 2, darker(t.a, 0.3));
        b.oval(u + s / 2, cw, s * 0.16, s * 0.16, t.c, 2, t.b);
        break;
      case K::Pancakes:
        // Drawn first and 3 nearer the viewer, so a rim of it shows below the top as the pancake's
        // thickness.
        b.oval(cu, cw + 3, s * 0.36, s * 0.36, t.c);
        b.oval(cu, cw, s * 0.36, s * 0.36, t.a, 1.5, darker(t.a, 0.3));
        b.quad(cu - s * 0.08, cw - s * 0.06, cu + s * 0.08, cw + s * 0.06, t.b);
        break;
      default:
        break;
    }
    (void)i;
  });
}

void waffle(const Band& b, const FloorTraits& t) {
  b.ground(t.base);
  const double s = t.size;
  cells(b, s, [&](int, int, double u, double w) {
    // The pocket fills the middle 64% of the cell, and the ground left round it forms the ridges:
    // 8.64 wide between pockets for cells of 24.
    b.quad(u + s * 0.18, w + s * 0.18, u + s * 0.82, w + s * 0.82, t.a);
    b.line(u + s * 0.18, w + s * 0.82, u + s * 0.82, w + s * 0.82, 1.2, t.c);
  });
}

void marble(const Band& b, const FloorTraits& t, bool trophy) {
  b.ground(trophy ? t.c : t.b);
  const double s = t.size;
  cells(b, s, [&](int i, int j, double u, double w) {
    const bool dark = (i + j) % 2 == 0;
    const uint32_t c = trophy ? (dark ? t.base : t.a) : (dark ? t.a : t.base);
    b.quad(u + 1, w + 1, u + s - 1, w + s - 1, c);
    // One number shapes the whole vein, whose two lines meet halfway across. With r = 0.5 it runs
    // from 0.5 of the tile's depth to 0.4 and ends at 0.6.
    const double r = jitter(cellSeed(i, j));
    b.line(u + s * 0.1, w + s * r, u + s * 0.5, w + s * (1 - r) * 0.8, 1, trophy && dark ? 0x55555f : t.c);
    b.line(u + s * 0.5, w + s * (1 - r) * 0.8, u + s * 0.9, w + s * 0.6, 1, trophy && dark ? 0x55555f : t.c);
  });
  if (trophy) {
    // The inlay frames blocks of two by two tiles. It needs its own pass, or tiles drawn later
    // could cover part of a line.
    cells(b, s * 2, [&](int, int, double u, double w) {
      b.line(u, w, u + s * 2, w, 2, t.b);
      b.line(u, w, u, w + s * 2, 2, t.b);
    });
  }
}

void triangles(const Band& b, const FloorTraits& t) {
  b.ground(t.base);
  const double s = t.size;
  cells(b, s, [&](int i, int j, double u, double w) {
    // Swaps the colour only; the triangles all point to the back.
    const bool flip = (i + j) % 2 == 0;
    b.poly({{u + 2, w + s - 2}, {u + s / 2, w + 2}, {u + s - 2, w + s - 2}}, flip ? t.a : t.b, 1.5, darker(t.a, 0.3));
    b.oval(u + s / 2, w + s * 0.65, s * 0.07, s * 0.07, t.c);
  });
}

void bamboo(const Band& b, const FloorTraits& t) {
  b.ground(t.b);
  const double s = t.size;
  for (int j = 0; j * s < FloorView::depth() + s; ++j) {
    const double w = j * s;
    if (!b.reaches(w, w + s)) continue;
    // A cane is one piece across the full width, with its joints laid on top, so the random start
    // of the joints leaves no gap.
    b.quad(U0, w + 1.5, U1, w + s - 1.5, j % 2 == 0 ? t.a : t.base);
    const double step = s * 3;
    for (double u = U0 + jitter(j) * step; u < U1; u += step) {
      b.quad(u, w + 1.5, u + 3, w + s - 1.5, t.c);
      b.line(u + 6, w + s * 0.3, u + step * 0.5, w + s * 0.3, 1, lighter(t.a, 0.4));
    }
  }
}

void grass(const Band& b, const FloorTraits& t) {
  b.ground(t.base);
  const double s = t.size;
  // Stepping by 2 leaves the ground as the other stripe. Each stripe spans the full depth, so it
  // reaches every band.
  for (int k = 0; k * s < U1 - U0; k += 2) b.quad(U0 + k * s, 0, U0 + (k + 1) * s, FloorView::depth() + 1, t.a);
  for (int j = 0; j < 60; ++j) {
    const double u = U0 + jitter(j * 3 + 900) * (U1 - U0), w = jitter(j * 3 + 901) * FloorView::depth();
    b.line(u, w, u + 2, w - 6, 1.5, t.c);
    b.line(u + 3, w, u + 5, w - 5, 1.5, t.c);
  }
  // The chalk line of the base path.
  b.quad(U0, FloorView::depth() * 0.55, U1, FloorView::depth() * 0.55 + 6, t.b);
}

void concrete(const Band& b, const FloorTraits& t) {
  b.ground(t.a);
  const double s = t.size;
  cells(b, s, [&](int i, int j, double u, double w) {
    b.line(u, w, u + s, w, 1.5, t.b);
    b.line(u, w, u, w + s, 1.5, t.b);
    // One number decides the wear, in ranges that do not overlap: below 0.25 a spot, 0.45 to 0.55
    // a patch, above 0.7 a crack, and otherwise bare concrete.
    const double r = jitter(cellSeed(i, j));
    if (r < 0.25) b.oval(u + s * 0.5, w + s * 0.5, s * 0.18, s * 0.1, t.c);
    if (r > 0.7) {
      b.line(u + s * 0.2, w + s * 0.3, u + s * 0.4, w + s * 0.5, 1, t.b);
      b.line(u + s * 0.4, w + s * 0.5, u + s * 0.35, w + s * 0.8, 1, t.b);
    }
    if (r > 0.45 && r < 0.55) b.oval(u + s * 0.3, w + s * 0.7, s * 0.12, s * 0.06, t.base);
  });
}

void starTiles(const Band& b, const FloorTraits& t) {
  b.ground(t.c);
  const double s = t.size;
  cells(b, s, [&](int i, int j, double u, double w) {
    b.quad(u + 2, w + 2, u + s - 2, w + s - 2, (i + j) % 2 == 0 ? t.base : t.a);
    if ((i + j) % 2 == 0) b.star(u + s / 2, w + s / 2, s * 0.25, t.b);
  });
}

void steppingStones(const Band& b, const FloorTraits& t) {
  b.ground(t.base);
  const double s = t.size;
  // The tufts go down before the stones, so a stone covers the ones beneath it.
  for (int k = 0; k < 40; ++k) {
    const double u = U0 + jitter(k * 3 + 400) * (U1 - U0), w = jitter(k * 3 + 401) * FloorView::depth();
    b.line(u, w, u + 2, w - 5, 1.5, t.c);
  }
  cells(b, s, [&](int i, int j, double u, double w) {
    // The same number places the stone, its centre 0.3 to 0.7 across the cell, and picks the
    // petals: above 0.5 one at the back left, below 0.3 one at the near right, in between none.
    const double r = jitter(cellSeed(i, j));
    b.oval(u + s * (0.3 + r * 0.4), w + s * 0.5, s * 0.34, s * 0.26, t.a, 2, darker(t.a, 0.25));
    if (r > 0.5) b.oval(u + s * 0.1, w + s * 0.1, 3, 2, t.b);
    if (r < 0.3) b.oval(u + s * 0.9, w + s * 0.8, 3, 2, t.b);
  });
}

}  // namespace

// The entry point: returns one band of one floor as its own drawing. Bad arguments still draw
// something, as a band out of range is clamped to the first or last and an unknown number falls
// back to the first floor.
Drawing floorBand(int number, int band) {
  const FloorTraits& t = floorTraits(number);
  Pen pen;
  Band b(pen, std::clamp(band, 0, FLOOR_BANDS - 1));
  switch (t.kind) {
    case K::BoardsAcross:
      boards(b, t, true);
      break;
    case K::BoardsDeep:
      boards(b, t, false);
      break;
    case K::Checker:
      checker(b, t, false);
      break;
    case K::CandyChecks:
      checker(b, t, true);
      break;
    case K::Tiles:
      tiles(b, t, true);
      break;
    case K::DiamondTiles:
      diamonds(b, t);
      break;
    case K::Parquet:
      parquet(b, t);
      break;
    case K::Carpet:
      carpet(b, t, false);
      break;
    case K::StarCarpet:
      carpet(b, t, true);
      break;
    case K::Octagons:
      octagons(b, t);
      break;
    case K::Flagstone:
      // Floor 11 uses the same painter without moss. The test is on the row's number, so it must
      // change if that floor is renumbered.
      flagstone(b, t, t.number == 37);
      break;
    case K::Slabs:
      slabs(b, t);
      break;
    case K::Sand:
      sand(b, t);
      break;
    case K::FiestaTiles:
      fiesta(b, t, t.size, false);
      break;
    case K::Mosaic:
      fiesta(b, t, t.size, true);
      break;
    // These three share a painter, which needs the kind again to choose what to draw in each cell.
    case K::Pepperoni:
    case K::OnionTiles:
    case K::Pancakes:
      foodDiscs(b, t, t.kind);
      break;
    case K::Waffle:
      waffle(b, t);
      break;
    case K::Marble:
      marble(b, t, false);
      break;
    case K::TrophyMarble:
      marble(b, t, true);
      break;
    case K::Triangles:
      triangles(b, t);
      break;
    case K::Bamboo:
      bamboo(b, t);
      break;
    case K::Grass:
      grass(b, t);
      break;
    case K::Concrete:
      concrete(b, t);
      break;
    case K::StarTiles:
      starTiles(b, t);
      break;
    case K::SteppingStones:
      steppingStones(b, t);
      break;
  }
  return pen.done();
}

}  // namespace varovaZadi::art::lobby
