/*
 * Turns a table of fence traits into furniture symbols that are drawn on demand. addFences pushes
 * one entry per row, and the entry's function runs fence(), which paints the floor shadow, then
 * the filling, then the posts with their caps, and hands the pen to still(). The order matters, as
 * the posts hide the ends of the rails and ropes. The floor lies at y = 0 and heights go up as
 * negative y.
 */
#include <cmath>

#include "clips/furniture/FurnitureParts.h"
#include "clips/furniture/FurnitureSymbols.h"

// Fences and ropes: posts along the width and what runs between them, each
// kind a row of traits.
namespace varovaZadi::furniart {

using namespace art::palette;

namespace {

enum class Fill { Pickets, Bamboo, Chain, Boards, Iron, Logs, Rope, Flags };
enum class Cap { Point, Ball, Burger, Wing, Flat, Knob };

// tiles sets the width through span() and, except for ropes, the number of posts. What accent
// paints depends on kind and cap: with Boards it is the strip along the top, with Flags the
// stripes of the lower band.
struct Fence {
  const char* tag;
  int tiles;
  double height;
  uint32_t post, fill, accent;
  Fill kind;
  Cap cap;
};

// y is the top edge of the post, and the caps rise from there. Point and Flat take their colour
// from post, while Ball, Wing and Knob take it from accent; Burger uses neither.
void cap(Pen& pen, Cap c, double x, double y, uint32_t post, uint32_t accent) {
  switch (c) {
    case Cap::Point:
      pen.path(Path().move(x - 4, y).line(x + 4, y).line(x, y - 6).close(), post, FINE);
      break;
    case Cap::Ball:
      pen.circle(x, y - 3, 4, accent, FINE);
      break;
    case Cap::Burger:
      miniBurger(pen, x, y + 1, 0.55);
      break;
    case Cap::Wing:
      for (double side : {-1.0, 1.0})
        pen.path(Path().move(x, y - 2).quad(x + side * 8, y - 12, x + side * 13, y - 9).quad(x + side * 8, y - 6, x + side * 9, y - 2)
                     .quad(x + side * 5, y - 3, x, y - 2).close(),
                 WHITE, 1);
      pen.circle(x, y - 3, 3, accent, 1);
      break;
    case Cap::Flat:
      pen.rect(x - 5, y - 3, 10, 4, 1, lighter(post, 0.2), FINE);
      break;
    case Cap::Knob:
      pen.circle(x, y - 4, 4.5, accent, FINE);
      pen.circle(x - 1.3, y - 5.5, 1.2, WHITE, 0).alpha(0.7);
      break;
  }
}

std::shared_ptr<rt::SymbolDef> fence(const Fence& f) {
  const double w = span(f.tiles), h = f.height;
  Pen pen;
  floorShadow(pen, 2, w - 2);
  const int posts = f.kind == Fill::Rope ? 3 : f.tiles + 1;
  // There is one gap fewer than there are posts, so posts must be at least 2 or this divides by
  // zero; 4 tiles give 5 posts and 4 gaps. Winged posts start further in because their wings reach
  // 13 to either side.
  const double first = f.cap == Cap::Wing ? 10 : 5, step = (w - 2 * first) / (posts - 1);
  // What runs between the posts, behind them.
  switch (f.kind) {
    case Fill::Pickets:
      pen.rect(first, -h * 0.75, w - 2 * first, 4, 0, f.fill, FINE).rect(first, -h * 0.3, w - 2 * first, 4, 0, f.fill, FINE);
      for (double x = first + 6; x < w - 8; x += 8)
        pen.path(Path().move(x - 2.8, 0).line(x + 2.8, 0).line(x + 2.8, -h + 6).line(x, -h + 2).line(x - 2.8, -h + 6).close(), f.fill,
                 FINE);
      break;
    case Fill::Bamboo:
      for (double x = first + 4; x < w - 6; x += 6.5) {
        // fmod slides each cane down by 0 to just under 3 so that the tops look uneven: canes at x
        // = 9, 15.5 and 22 move by 0, 0.5 and 1.
        pen.rect(x - 3, -h + 4 + std::fmod(x, 3), 6, h - 4, 2, f.fill, FINE);
        pen.line(Path().move(x - 3, -h * 0.5).lineBy(6, 0), 1, darker(f.fill, 0.35));
      }
      pen.rect(first, -h * 0.65, w - 2 * first, 3, 1, f.accent, 1);
      break;
    case Fill::Chain: {
      pen.rect(first, -h, w - 2 * first, h - 4, 0, f.fill, 0).alpha(0.25);
      // Two sets of diagonals cross to make the mesh. They start a full height left of the first
      // post so that the left corners get wire too. An end that would stick out is pulled back to
      // the edge and its y moved by as much: with h = 50 and first = 5, x = -38 gives a wire from
      // (5, -7) to (12, -4).
      for (double x = first - h; x < w - first; x += 7) {
        pen.line(Path().move(std::max(first, x), -h + std::max(0.0, first - x)).line(std::min(w - first, x + h), -4 - std::max(0.0, x + h - (w - first))), 1, METAL);
        pen.line(Path().move(std::max(first, x), -4 - std::max(0.0, first - x)).line(std::min(w - first, x + h), -h + std::max(0.0, x + h - (w - first))), 1, METAL);
      }
      pen.rect(first, -h - 2, w - 2 * first, 4, 2, METAL_LIGHT, FINE);
      break;
    }
    case Fill::Boards:
      pen.rect(first, -h, w - 2 * first, h - 2, 0, f.fill, OUT);
      for (double x = first + 12; x < w - 8; x += 12) pen.line(Path().move(x, -h + 2).line(x, -4), 1, darker(f.fill, 0.25));
      pen.rect(first, -h, w - 2 * first, 6, 0, f.accent, FINE);
      break;
    case Fill::Iron:
      pen.rect(first, -h + 6, w - 2 * first, 3, 1, f.fill, 1).rect(first, -8, w - 2 * first, 3, 1, f.fill, 1);
      for (double x = first + 5; x < w - 6; x += 7) {
        pen.line(Path().move(x, -6).line(x, -h + 4), 1.8, f.fill);
        pen.circle(x, -h + 3, 1.6, f.accent, 0.6);
      }
      for (double x = first + 12; x < w - 2 * first; x += 24)
        pen.line(Path().move(x - 6, -h * 0.45).quad(x, -h * 0.75, x + 6, -h * 0.45).quad(x, -h * 0.15, x - 6, -h * 0.45), 1.4, f.fill);
      break;
    case Fill::Logs:
      for (double y : {-h * 0.8, -h * 0.45}) {
        pen.rect(first - 2, y, w - 6, 7, 3.5, f.fill, FINE);
        pen.line(Path().move(first + 10, y + 3.5).lineBy(12, 0), 0.8, darker(f.fill, 0.35));
      }
      break;
    case Fill::Rope:
      for (int i = 0; i + 1 < posts; ++i) {
        const double a = first + step * i, b = a + step;
        Path rope;
        // The rope dips only halfway to its control point: for h = 40 the ends are at -32, the
        // control at -14 and the lowest point at -23.
        rope.move(a, -h + 8).quad((a + b) / 2, -h * 0.35, b, -h + 8);
        pen.line(rope, 6, INK).line(rope, 4, f.fill);
      }
      break;
    case Fill::Flags: {
      pen.line(Path().move(first, -h + 6).quad(w / 2, -h + 14, w - 5, -h + 6), 1.2);
      const uint32_t colours[] = {SHOP_RED, UI_YELLOW, UI_GREEN, UI_BLUE, UI_PURPLE, UI_ORANGE};
      int i = 0;
      for (double x = first + 8; x < w - 2 * first; x += 12, ++i) {
        // A parabola that is 0 at both ends and 8 at the middle, where t = 0.5, so the flags hang
        // in a curve.
        const double t = (x - first) / (w - 2 * first), sag = 8 * 4 * t * (1 - t);
        pen.path(Path().move(x - 5, -h + 6 + sag).line(x + 5, -h + 6 + sag).line(x + 5, -h + 18 + sag).line(x, -h + 15 + sag)
                     .line(x - 5, -h + 18 + sag).close(),
                 colours[i % 6], 1);
      }
      pen.rect(first, -h * 0.45, w - 2 * first, 16, 0, f.fill, FINE);
      for (double x = first; x < w - 8; x += 10) pen.rect(x, -h * 0.45, 5, 16, 0, f.accent, 0);
      break;
    }
  }
  for (int i = 0; i < posts; ++i) {
    const double x = first + step * i;
    // Picket posts stop level with the picket tips; the other kinds rise 2 above the fence's
    // height. Using -top as the height below makes each post end on the floor.
    const double top = f.kind == Fill::Pickets ? -h + 2 : -h - 2;
    pen.rect(x - 3.5, top, 7, -top, 1.5, f.post, FINE);
    cap(pen, f.cap, x, top, f.post, f.accent);
  }
  return still(f.tag, pen);
}

}  // namespace

void addFences(std::vector<Entry>& out) {
  const Fence fences[] = {
      {"furni_raradovezivuriv_fence", 4, 40, 0x7a5a2a, 0xc9b36a, SHOP_RED, Fill::Bamboo, Cap::Flat},
      {"furni_vovirozav_chainlink", 5, 50, METAL, METAL, METAL_LIGHT, Fill::Chain, Cap::Flat},
      {"furni_baseball_fence", 4, 40, 0x3f7a2a, 0x4a9a3a, UI_YELLOW, Fill::Boards, Cap::Flat},
      {"furni_dabrelle_fencewings", 4, 38, 0x3b3b4a, 0x3b3b4a, GOLD, Fill::Iron, Cap::Wing},
      {"furni_fence", 4, 34, WHITE, WHITE, WHITE, Fill::Pickets, Cap::Point},
      {"furni_burger_fence", 4, 34, WOOD, BUN, SHOP_RED, Fill::Boards, Cap::Burger},
      {"furni_taco_fence", 4, 40, 0x2fa0a0, CREAM_LIGHT, SHOP_RED, Fill::Flags, Cap::Ball},
      {"furni_pizza_fence", 4, 32, WOOD_DARK, WHITE, SHOP_RED, Fill::Flags, Cap::Knob},
      {"furni_cabin2_fence", 4, 38, 0x8a5a32, 0xb07a44, 0xb07a44, Fill::Logs, Cap::Flat},
      {"furni_velvet_rope", 5, 40, GOLD, SHOP_RED_DARK, GOLD, Fill::Rope, Cap::Knob},
      {"furni_velvet_rope_purple", 5, 40, GOLD, UI_PURPLE, GOLD, Fill::Rope, Cap::Knob},
  };
  // The table is gone once this function returns, so the lambda keeps its own copy of the row. The
  // copied tag pointer stays valid because it points at a string literal.
  for (const Fence& f : fences) out.push_back({f.tag, [f] { return fence(f); }});
}

}  // namespace varovaZadi::furniart
