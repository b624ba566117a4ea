/*
 * Holds the shared drawing pieces for furniture and the two ways a drawing becomes a symbol.
 * Pieces such as block, leg, face and miniBurger add shapes to the caller's pen, and later shapes
 * cover earlier ones, so the order of calls decides what is in front. still() closes a finished
 * pen into a symbol; poster() paints a sheet, calls the picture's function and ends in still()
 * too. addPosters wraps poster() in entries that draw later. Standing pieces treat y = 0 as the
 * floor with negative y upwards, while a poster counts down from its top left corner.
 */
#include "clips/furniture/FurnitureParts.h"

#include <cmath>
#include <numbers>

#include "clips/furniture/PosterFootprint.h"

namespace varovaZadi::furniart {

using namespace art::palette;

namespace {
double rad(double degrees) { return degrees * std::numbers::pi / 180; }
}  // namespace

std::shared_ptr<rt::SymbolDef> still(const std::string& tag, const Pen& pen) {
  // An unseen sheet over the drawing's whole box comes first, so that a press
  // between a table's legs still picks the table up.
  auto drawn = pen.done();
  const rt::Rect box = drawn->bounds();
  Pen sheet;
  sheet.rect(box.x, box.y, box.width, box.height, 0, WHITE, 0).alpha(0);
  // The content begins as a copy of the sheet, and the drawing's paths are appended to keep the
  // sheet at the bottom. The problems list is set from the drawing, so what was noted while
  // drawing is carried into the symbol.
  auto content = std::make_shared<rt::VectorContent>(*sheet.done());
  content->paths.insert(content->paths.end(), drawn->paths.begin(), drawn->paths.end());
  content->problems = drawn->problems;
  art::ClipMaker c(tag);
  c.back(content);
  return c.done();
}

// Call this before the furniture is drawn, or the shadow would lie over its feet. It spans x0 to
// x1 and reaches from 6 above the floor line to 4 below it.
void floorShadow(Pen& pen, double x0, double x1) {
  pen.ellipse((x0 + x1) / 2, -1, (x1 - x0) / 2, 5, GROUND_SHADOW, 0).alpha(0.14);
}

// x and y are the top left corner of the front face, and the depth is added outside w and h. A
// caller must leave room for it.
void block(Pen& pen, double x, double y, double w, double h, uint32_t front, double depth) {
  const double dx = DEPTH_X * depth, dy = DEPTH_Y * depth;
  // The right side, then the top, then the front over both.
  pen.path(Path().move(x + w, y).line(x + w + dx, y + dy).line(x + w + dx, y + h + dy).line(x + w, y + h).close(),
           darker(front, 0.25), OUT);
  pen.path(Path().move(x, y).line(x + dx, y + dy).line(x + w + dx, y + dy).line(x + w, y).close(), lighter(front, 0.3),
           OUT);
  pen.rect(x, y, w, h, 0, front, OUT);
}

// y is the front edge of the top surface. The same depth value goes 1.6 times as far here as in
// block(). The front is painted last so that its outline lies over the edges it shares with the
// top and side.
void slab(Pen& pen, double x0, double x1, double y, double thick, uint32_t fill, double depth) {
  const double dx = DEPTH_X * depth * 1.6, dy = DEPTH_Y * depth * 1.6;
  pen.path(Path().move(x0, y).line(x0 + dx, y + dy).line(x1 + dx, y + dy).line(x1, y).close(), lighter(fill, 0.2), OUT);
  pen.path(Path().move(x1, y).line(x1 + dx, y + dy).line(x1 + dx, y + dy + thick).line(x1, y + thick).close(),
           darker(fill, 0.3), OUT);
  pen.rect(x0, y, x1 - x0, thick, 0, darker(fill, 0.12), OUT);
}

void leg(Pen& pen, double x, double y, double w, uint32_t fill) {
  // y is the negative height where the leg starts, so -y is its length down to the floor: y = -30
  // gives a leg of 30.
  pen.rect(x - w / 2, y, w, -y, 1.5, fill, OUT);
}

void curlyLeg(Pen& pen, double x, double y, uint32_t fill, bool mirror) {
  // m flips the sideways offsets, so a left and a right leg curl in opposite directions from one
  // set of numbers.
  const double m = mirror ? -1 : 1;
  Path p;
  p.move(x, y).cubic(x + 6 * m, y * 0.6, x - 6 * m, y * 0.35, x + 5 * m, -3).quad(x + 10 * m, 0, x + 12 * m, -5);
  pen.line(p, 5, INK);
  pen.line(p, 2.5, fill);
}

// y is the underside and s scales the whole burger, which is 20 s tall and 26 s wide at the
// lettuce; s = 0.55 makes it 11 by 14.3. The layers go from bottom to top, each covering the edge
// of the one below.
void miniBurger(Pen& pen, double cx, double y, double s) {
  const double w = 11 * s;
  pen.rect(cx - w, y - 4 * s, 2 * w, 4 * s, 2 * s, BUN_HEEL, FINE);
  pen.rect(cx - w - 1 * s, y - 8 * s, 2 * w + 2 * s, 4 * s, 2 * s, PATTY_WELL_DONE, FINE);
  pen.path(Path().move(cx - w - 2 * s, y - 8 * s).line(cx + w + 2 * s, y - 8 * s).line(cx + w - 2 * s, y - 10.5 * s)
               .line(cx - w + 2 * s, y - 10.5 * s).close(),
           LETTUCE, FINE);
  pen.path(Path().move(cx, y - 10 * s).line(cx + w, y - 10 * s).quad(cx + w, y - 20 * s, cx, y - 20 * s).mirrorClose(cx),
           BUN, FINE);
  pen.circle(cx - 4 * s, y - 16 * s, 0.9 * s, SESAME, 0).circle(cx + 3 * s, y - 17 * s, 0.9 * s, SESAME, 0);
}

void plate(Pen& pen, double cx, double y, double s) {
  pen.ellipse(cx, y - 1.5 * s, 14 * s, 3.5 * s, PLATE, FINE);
  pen.ellipse(cx, y - 2 * s, 9 * s, 2 * s, PLATE_WELL, 0);
}

void burgerPlate(Pen& pen, double cx, double y, double s) {
  plate(pen, cx, y, s);
  // Raised by 2 s so that the bun rests on the middle of the plate's well and not on its front
  // rim.
  miniBurger(pen, cx, y - 2 * s, s * 0.9);
}

void drinkCup(Pen& pen, double cx, double y, uint32_t cup, double s) {
  // The straw goes first because the cup and lid must hide its lower end.
  pen.line(Path().move(cx + 2 * s, y - 14 * s).line(cx + 5 * s, y - 24 * s), 2 * s, SHOP_RED);
  pen.path(Path().move(cx, y).line(cx + 5 * s, y).line(cx + 6.5 * s, y - 15 * s).mirrorClose(cx), cup, FINE);
  pen.rect(cx - 7.5 * s, y - 17 * s, 15 * s, 3 * s, 1.5 * s, WHITE, FINE);
}

void fries(Pen& pen, double cx, double y, double s) {
  for (int i = -2; i <= 2; ++i) {
    // Even sticks stand 3 s taller than odd ones. Testing for 0 also works for negative i, where
    // an odd remainder is -1. The sticks end below the box's mouth at 9 s, so the box painted
    // afterwards hides their ends.
    pen.rect(cx + i * 2.6 * s - 1.2 * s, y - (15 + (i % 2 == 0 ? 3 : 0)) * s, 2.4 * s, 10 * s, 0.8 * s, MUSTARD, 1);
  }
  pen.path(Path().move(cx, y).line(cx + 5 * s, y).line(cx + 7 * s, y - 9 * s).mirrorClose(cx), SHOP_RED, FINE);
}

// s is the unit of size, and the cheeks reach 10.2 s to each side of cx, so callers divide their
// own half width by a little more than that: r / 14 gives 0.73 r. The eye glints shift to the
// right in both eyes, as if lit from one side.
void face(Pen& pen, double cx, double cy, double s, bool open) {
  for (double side : {-1.0, 1.0}) {
    pen.ellipse(cx + side * 4.5 * s, cy - 1.5 * s, 1.8 * s, 2.4 * s, INK, 0);
    pen.circle(cx + side * 4.5 * s + 0.6 * s, cy - 2.4 * s, 0.7 * s, WHITE, 0);
    pen.ellipse(cx + side * 8 * s, cy + 2.5 * s, 2.2 * s, 1.4 * s, CHEEK, 0).alpha(0.6);
  }
  if (open) {
    pen.path(Path().move(cx - 4 * s, cy + 2.5 * s).quad(cx, cy + 9 * s, cx + 4 * s, cy + 2.5 * s).close(), 0x8a2a1a,
             1.2);
  } else {
    pen.line(Path().move(cx - 3.5 * s, cy + 3 * s).quad(cx, cy + 6.5 * s, cx + 3.5 * s, cy + 3 * s), 1.4 * s);
  }
}

void star(Pen& pen, double cx, double cy, double outer, double inner, uint32_t fill, int points, double stroke) {
  Path p;
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    // Starting at -90 degrees puts the first outer point straight up. Five points make ten
    // corners, 36 degrees apart, with outer and inner radius taking turns.
    const double a = rad(-90 + i * 180.0 / points);
    p.to(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  pen.path(p.close(), fill, stroke);
}

// (tx, ty) is where the string is tied. The string is painted first so that the knot covers its
// upper end, and the ball then covers the top of the knot.
void balloon(Pen& pen, double cx, double cy, double rx, double ry, uint32_t fill, double tx, double ty) {
  pen.line(Path().move(cx, cy + ry + 2).cubic(cx + 5, cy + ry + 14, tx - 5, ty - 16, tx, ty), 1.2);
  pen.path(Path().move(cx, cy + ry).line(cx + 3, cy + ry + 4).line(cx - 3, cy + ry + 4).close(), fill, 1.2);
  pen.ellipse(cx, cy, rx, ry, fill, OUT);
  pen.ellipse(cx - rx * 0.38, cy - ry * 0.4, rx * 0.22, ry * 0.28, WHITE, 0).alpha(0.7);
}

void leafBall(Pen& pen, double cx, double cy, double r, uint32_t fill, int bumps) {
  Path p;
  const double bump = r * 0.32;
  // The loop runs once past the last bump to come back to the starting point. bumps must be at
  // least 1, as the angle divides by it.
  for (int i = 0; i <= bumps; ++i) {
    const double a = rad(i * 360.0 / bumps);
    const double x = cx + r * std::cos(a), y = cy + r * 0.9 * std::sin(a);
    if (i == 0) {
      p.move(x, y);
    } else {
      const double mid = rad((i - 0.5) * 360.0 / bumps);
      // The control point sits at 1.32 r, but the curve goes only halfway to it: with 8 bumps a
      // bump pointing sideways reaches about 1.12 r.
      p.quad(cx + (r + bump) * std::cos(mid), cy + (r + bump) * 0.9 * std::sin(mid), x, y);
    }
  }
  pen.path(p.close(), fill, OUT);
  pen.ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.35, r * 0.22, lighter(fill, 0.35), 0).alpha(0.8);
}

void pot(Pen& pen, double cx, double y, double w, double h, uint32_t fill) {
  pen.path(Path().move(cx, y).line(cx + w * 0.36, y).line(cx + w * 0.5, y - h).mirrorClose(cx), fill, OUT);
  // The rim reaches 1 down over the body so that no seam shows, and it adds 5 to the pot's height
  // above h.
  pen.rect(cx - w * 0.56, y - h - 5, w * 1.12, 6, 2, lighter(fill, 0.15), OUT);
}

void scallops(Pen& pen, double x0, double x1, double y, double depth, uint32_t fill, int count) {
  Path p;
  p.move(x0, y);
  const double step = (x1 - x0) / count;
  // The control point is placed at twice the depth because the curve sinks only half as far, so
  // depth is the true drop of each scallop. Closing the path draws the straight upper edge.
  for (int i = 0; i < count; ++i) p.quad(x0 + step * (i + 0.5), y + depth * 2, x0 + step * (i + 1), y);
  pen.path(p.close(), fill, OUT);
}

std::shared_ptr<rt::SymbolDef> poster(const std::string& tag, int w, int h, uint32_t paper, uint32_t spot,
                                      const Picture& picture, uint32_t frame) {
  const double W = span(w), H = span(h);
  Pen pen;
  pen.rect(2.5, 3.5, W - 3, H - 3, 2, GROUND_SHADOW, 0).alpha(0.18);
  pen.rect(1, 1, W - 3, H - 3, 2, frame, OUT);
  const double m = W < 40 || H < 40 ? 4 : 5;
  pen.rect(m, m, W - 2 * m - 1, H - 2 * m - 1, 1, paper, FINE);
  // Half a unit is taken off because the paper runs from m to W - m - 1. For W = 60 and m = 5 it
  // spans 5 to 54, so the middle is 29.5; hw is then 23, which keeps the picture 1.5 inside the
  // paper.
  const double cx = W / 2 - 0.5, cy = H / 2 - 0.5;
  const double hw = W / 2 - m - 2, hh = H / 2 - m - 2;
  pen.ellipse(cx, cy, hw * 0.9, hh * 0.9, spot, 0).alpha(0.85);
  picture(pen, cx, cy, hw, hh);
  // The pins come after the picture so that it cannot cover them. Both sit 6 in from the frame's
  // edges, at 1 and W - 2.
  for (double x : {7.0, W - 8}) pen.circle(x, 5, 2, SHOP_RED, 1);
  return still(tag, pen);
}

void addPosters(std::vector<Entry>& out, std::span<const PosterSpec> posters) {
  for (const PosterSpec& p : posters) {
    // A poster without a footprint has no place on the wall, so it is not
    // drawn; the art test holds every catalogue poster to having one.
    const PosterFootprint* footprint = posterFootprint(p.tag);
    if (!footprint) continue;
    std::string tag = p.tag;
    const int w = footprint->width, h = footprint->depth;
    // The lambda may run long after the caller's table is gone, so it holds copies of the spec and
    // the tag. The footprint's depth serves as the poster's height on the wall.
    out.push_back({tag, [tag, w, h, p] { return poster(tag, w, h, p.paper, p.spot, p.picture, p.frame); }});
  }
}

void sparkle(Pen& pen, double cx, double cy, double r, uint32_t fill) {
  // Every side bends towards the centre, which gives four thin points: with r = 4 the side from
  // top to right passes only 1 right of and 1 above the centre.
  pen.path(Path().move(cx, cy - r).quad(cx, cy, cx + r, cy).quad(cx, cy, cx, cy + r).quad(cx, cy, cx - r, cy)
               .quad(cx, cy, cx, cy - r).close(),
           fill, 0);
}

}  // namespace varovaZadi::furniart
