/*
 * Holds the shapes and clip helpers that the kitchen's drawings share, and registers the kitchen's
 * symbol sets once per library. The helpers keep no state between calls, so the same arguments
 * give the same outline or number each time.
 */
#include "clips/kitchen/KitchenSymbols.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "clips/kitchen/KitchenArt.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace art::kitchen {

// `draw` is called with 1 to `frames` before this returns, so it may capture the caller's locals
// by reference. Each drawing lasts for its own frame alone.
std::shared_ptr<rt::SymbolDef> framesOf(const std::string& name, int frames, const std::function<Drawing(int)>& draw) {
  ClipMaker clip(name, frames);
  clip.startStopped();
  for (int f = 1; f <= frames; ++f) {
    clip.draw("", draw(f), 0, 0, f, f);
    clip.stop(f);
  }
  return clip.done();
}

// The whole number of bumps makes the swell meet itself after a full turn. The radii grow to at
// most 1 + `amount` times their size: 58 with 0.09 reaches about 63.2.
Path lumpyEllipse(double cx, double cy, double rx, double ry, int bumps, double amount, double phase) {
  // Points round the edge, joined by curves through their midpoints so the
  // outline stays smooth however many bumps it has.
  constexpr int steps = 40;
  std::vector<rt::Point> pts;
  for (int i = 0; i < steps; ++i) {
    const double a = 2 * std::numbers::pi * i / steps;
    const double swell = 1 + amount * std::sin(a * bumps + phase);
    pts.push_back({cx + rx * swell * std::cos(a), cy + ry * swell * std::sin(a)});
  }
  const auto mid = [&](int i) {
    const rt::Point& a = pts[static_cast<size_t>(i % steps)];
    const rt::Point& b = pts[static_cast<size_t>((i + 1) % steps)];
    return rt::Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
  };
  Path p;
  p.move(mid(0).x, mid(0).y);
  // Edge points serve as the curves' controls and midpoints as their ends, so neighbouring curves
  // share a direction where they join. The last pass, at 40, wraps round to point 0 and ends on
  // `mid(0)`, where the path began.
  for (int i = 1; i <= steps; ++i) {
    const rt::Point& c = pts[static_cast<size_t>(i % steps)];
    p.quad(c.x, c.y, mid(i).x, mid(i).y);
  }
  return p.close();
}

// Unsigned arithmetic wraps by definition, which keeps the result the same everywhere. The added
// constant stops seed 0 from staying 0 through the mixing. Results come in steps of 0.0001, up to
// 0.9999, and changing any constant moves the flames and the patties' flecks.
double jitter(int seed) {
  uint32_t v = static_cast<uint32_t>(seed) * 2654435761u + 0x9e3779b9u;
  v ^= v >> 15;
  v *= 2246822519u;
  v ^= v >> 13;
  return static_cast<double>(v % 10000) / 10000.0;
}

Drawing plate(double cx, double cy) {
  Pen pen;
  pen.ellipse(cx, cy, 62, 16, palette::PLATE, LINE);
  pen.ellipse(cx, cy - 3, 50, 10, palette::PLATE_WELL, 0);
  return pen.done();
}

// The light goes down first so that the shade covers its top edge. The cord ends 4 below the
// shade's peak, which hides its end.
std::shared_ptr<rt::SymbolDef> buildHeatLamp(const std::string& name, double cx, double rimY, double floorY) {
  namespace pal = palette;
  ClipMaker clip(name);
  Pen pen;
  pen.path(Path().move(cx - 33, rimY).line(cx + 33, rimY).line(cx + 64, floorY).line(cx - 64, floorY).close(), pal::GOLD_PALE, 0)
      .alpha(0.2);
  pen.line(Path().move(cx, 0).line(cx, rimY - 36), 3);
  pen.path(Path().move(cx, rimY - 40).line(cx + 25, rimY - 32).line(cx + 39, rimY).line(cx - 39, rimY).line(cx - 25, rimY - 32).close(),
           pal::SHOP_RED);
  pen.ellipse(cx, rimY, 39, 7, pal::GOLD, LINE);
  pen.ellipse(cx, rimY, 24, 4, pal::WHITE, 0);
  clip.draw("", pen.done());
  return clip.done();
}

}  // namespace art::kitchen

void registerKitchenSymbols(rt::SymbolLibrary& library) {
  using namespace art::kitchen;
  // The grill's clip stands for the whole set.
  if (library.has("grillScreenMC")) return;
  // The check above looks for one name only, so a new set belongs below it with these calls, where
  // it is registered along with the others.
  registerPattySymbols(library);
  registerToppingSymbols(library);
  registerSauceSymbols(library);
  registerGrillSymbols(library);
  registerBuildSymbols(library);
}

}  // namespace varovaZadi
