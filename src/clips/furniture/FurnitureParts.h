#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "clips/art/ArtKit.h"
#include "clips/furniture/FurnitureSymbols.h"

// Shapes the lobby's furniture shares: table tops, legs, plates of food,
// faces, stars, balloons, leaves and pots. A piece stands on its baseline
// (y = 0) from x = 0 to its width in tiles times TILE, and rises above it;
// its top faces recede up and to the right, as the lobby's floor does.
namespace varovaZadi::furniart {

using art::Path;
using art::Pen;

inline constexpr double TILE = 32;
// How far a top face recedes for one tile of depth.
inline constexpr double DEPTH_X = 7;
inline constexpr double DEPTH_Y = -9;

// Outlines at the lobby's scale, where customers stand at 0.6 of their size:
// the main shapes and the details inside them.
inline constexpr double OUT = 2.5;
inline constexpr double FINE = 1.5;

constexpr double span(int tiles) { return tiles * TILE; }

// A one-frame clip drawn by the pen.
std::shared_ptr<rt::SymbolDef> still(const std::string& tag, const Pen& pen);

// The soft shadow a piece casts on the floor between two x.
void floorShadow(Pen& pen, double x0, double x1);
// A box from the front and a little above: its front face, top and right side.
void block(Pen& pen, double x, double y, double w, double h, uint32_t front, double depth = 1);
// A flat top (a table top, a shelf) from x0 to x1 at height y, `thick` deep.
void slab(Pen& pen, double x0, double x1, double y, double thick, uint32_t fill, double depth = 1);
// A straight leg from the floor up to y.
void leg(Pen& pen, double x, double y, double w, uint32_t fill);
// A curly cast-iron leg from the floor up to y.
void curlyLeg(Pen& pen, double x, double y, uint32_t fill, bool mirror);

// Food and tableware, standing on `y`, `s` times their usual size.
void miniBurger(Pen& pen, double cx, double y, double s = 1);
void plate(Pen& pen, double cx, double y, double s = 1);
void burgerPlate(Pen& pen, double cx, double y, double s = 1);
void drinkCup(Pen& pen, double cx, double y, uint32_t cup, double s = 1);
void fries(Pen& pen, double cx, double y, double s = 1);

// A friendly face: two eyes with a shine, rosy cheeks and a smile.
void face(Pen& pen, double cx, double cy, double s = 1, bool open = false);
// A star of `points` points; `inner` is the radius of its notches.
void star(Pen& pen, double cx, double cy, double outer, double inner, uint32_t fill, int points = 5,
          double stroke = 3);
// A balloon with its knot at (cx, cy + ry) and its string down to (tx, ty).
void balloon(Pen& pen, double cx, double cy, double rx, double ry, uint32_t fill, double tx, double ty);
// A bushy round of leaves.
void leafBall(Pen& pen, double cx, double cy, double r, uint32_t fill, int bumps = 9);
// A flower pot standing on y.
void pot(Pen& pen, double cx, double y, double w, double h, uint32_t fill);
// A row of rounded bumps along a line: a scalloped cloth edge or bunting.
void scallops(Pen& pen, double x0, double x1, double y, double depth, uint32_t fill, int count);
// A poster of w by h tiles from its top-left corner: a paper sheet in a
// frame with a spotlight behind the picture, pinned at the top. `picture`
// draws inside the sheet around (cx, cy) within half-sizes (hw, hh).
using Picture = std::function<void(Pen& pen, double cx, double cy, double hw, double hh)>;
std::shared_ptr<rt::SymbolDef> poster(const std::string& tag, int w, int h, uint32_t paper, uint32_t spot,
                                      const Picture& picture, uint32_t frame = art::palette::CREAM_LIGHT);

// One poster of a family, and the registration of a whole family of them.
// Each is drawn to its footprint in POSTER_FOOTPRINTS.
struct PosterSpec {
  const char* tag;
  uint32_t paper, spot;
  Picture picture;
  uint32_t frame = art::palette::CREAM_LIGHT;
};
void addPosters(std::vector<Entry>& out, std::span<const PosterSpec> posters);

// A small sparkle of four points.
void sparkle(Pen& pen, double cx, double cy, double r, uint32_t fill = art::palette::WHITE);

}  // namespace varovaZadi::furniart
