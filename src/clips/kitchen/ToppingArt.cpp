#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "clips/kitchen/KitchenArt.h"
#include "runtime/display/SymbolLibrary.h"

// The twelve toppings, drawn at full size with their top-left at the origin
// and seen, like the whole stack, from above at an angle: each shows its top
// face and a band of its side. Cheeses, bacon and mushrooms have twelve
// frames: frame 7 is the piece held flat, the others the piece landed and
// draped by how far it sits from the piece below.
namespace varovaZadi::art::kitchen {

namespace {

namespace pal = palette;
constexpr double PI = std::numbers::pi;

// The offset each landed frame stands for, frame 7 being the held look.
double frameOffset(int frame) {
  static constexpr double d[] = {0, -26, -21, -16, -11.5, -7, 0, 0, 7, 11.5, 16, 21, 26};
  return d[std::clamp(frame, 1, 12)];
}

Path ellipsePath(double cx, double cy, double rx, double ry) { return Path().arc(cx, cy, rx, ry, 0, 360).close(); }

// ---- Buns ----

Drawing bunHeel() {
  Pen pen;
  const double w = 112;
  Path crust;
  crust.move(1.5, 20).line(1.5, 34).arc(w / 2, 34, w / 2 - 1.5, 24, 180, 0).line(w - 1.5, 20).close();
  pen.path(crust, pal::BUN_HEEL);
  pen.line(Path().arc(w / 2, 36, w / 2 - 8, 18, 150, 30), 4, pal::darker(pal::BUN_HEEL, 0.22)).alpha(0.55);
  pen.path(ellipsePath(w / 2, 20, w / 2 - 1.5, 18), pal::BUN_CRUMB);
  // Pores of the crumb.
  for (int i = 0; i < 9; ++i) {
    const double x = 18 + jitter(i + 40) * 76;
    const double y = 12 + jitter(i + 90) * 16;
    pen.ellipse(x, y, 2.2, 1.2, pal::darker(pal::BUN_CRUMB, 0.12), 0);
  }
  return pen.done();
}

Drawing bunTop() {
  Pen pen;
  const double w = 112;
  // The baked underside's edge, then the dome. Its curve is shallow, so it
  // stops short of the front band of the piece below (sauce, most often),
  // which stays in sight under the crown.
  pen.path(Path().move(1, 32).quad(w / 2, 42, w - 1, 32).line(w - 1, 36).quad(w / 2, 46, 1, 36).close(),
           pal::darker(pal::BUN, 0.15));
  pen.path(Path().move(1, 34).cubic(2, -10, w - 2, -10, w - 1, 34).quad(w / 2, 40, 1, 34).close(), pal::BUN);
  // Sunlight on the crown.
  pen.path(Path().move(18, 22).cubic(22, 3, 70, -1, 86, 10).cubic(64, 6, 34, 10, 18, 22).close(), pal::lighter(pal::BUN, 0.45), 0)
      .alpha(0.8);
  for (int i = 0; i < 13; ++i) {
    const double x = 16 + jitter(i + 3) * 80;
    const double y = 10 + jitter(i + 31) * 24;
    const double tilt = (jitter(i + 77) - 0.5) * 60;
    pen.path(ellipsePath(0, 0, 3.4, 1.7).transformed(rt::Matrix::fromTransform(x, y, 1, 1, tilt)), pal::SESAME, 1.2);
  }
  return pen.done();
}

// ---- Vegetables ----

Drawing tomato() {
  Pen pen;
  const double w = 104;
  pen.path(ellipsePath(w / 2, 26, w / 2 - 2, 15), pal::darker(pal::TOMATO, 0.2));
  pen.path(ellipsePath(w / 2, 18, w / 2 - 2, 16), pal::TOMATO);
  pen.path(ellipsePath(w / 2, 18, w / 2 - 9, 11), pal::lighter(pal::TOMATO, 0.18), 0);
  // Four seed pockets round the core.
  for (int i = 0; i < 4; ++i) {
    const double a = (i * 90 + 45) * PI / 180;
    const double x = w / 2 + std::cos(a) * 24;
    const double y = 18 + std::sin(a) * 6.5;
    pen.ellipse(x, y, 11, 4.5, pal::TOMATO_SEEDS, pal::LINE_FINE);
    pen.ellipse(x - 3, y, 1.6, 1, pal::CREAM_LIGHT, 0).ellipse(x + 3, y + 0.5, 1.6, 1, pal::CREAM_LIGHT, 0);
  }
  pen.ellipse(w / 2, 18, 6, 2.5, pal::lighter(pal::TOMATO, 0.35), 0);
  return pen.done();
}

Drawing lettuce() {
  Pen pen;
  const double w = 118;
  pen.path(lumpyEllipse(w / 2, 27, w / 2 - 4, 17, 13, 0.07, 0.4), pal::LETTUCE_DARK);
  pen.path(lumpyEllipse(w / 2, 20, w / 2 - 4, 17, 11, 0.08), pal::LETTUCE);
  pen.path(lumpyEllipse(w / 2 - 6, 18, w / 2 - 26, 10, 7, 0.1, 1.3), pal::lighter(pal::LETTUCE, 0.25), 0);
  // Veins fanning from the rib.
  for (int i = -3; i <= 3; ++i) {
    pen.line(Path().move(w / 2, 21).quad(w / 2 + i * 9, 16, w / 2 + i * 15, 10 + std::abs(i) * 2), 1.8,
             pal::lighter(pal::LETTUCE, 0.5))
        .alpha(0.85);
  }
  return pen.done();
}

void ringLine(Pen& pen, double cx, double cy, double rx, double ry, double width, uint32_t colour) {
  pen.line(ellipsePath(cx, cy, rx, ry), width + 4, pal::INK);
  pen.line(ellipsePath(cx, cy, rx, ry), width, colour);
}

Drawing onion() {
  Pen pen;
  // A back row and a front row that hangs low enough to show its rings
  // under the piece on top.
  const double xs[] = {30, 74, 52, 24, 80, 52};
  const double ys[] = {15, 14, 18, 28, 28, 31};
  for (int i = 0; i < 6; ++i) {
    ringLine(pen, xs[i], ys[i], 26, 11, 6, pal::ONION);
    ringLine(pen, xs[i], ys[i], 17, 7, 3.5, pal::lighter(pal::ONION, 0.3));
    pen.line(Path().arc(xs[i], ys[i], 26, 11, 200, 250), 2, pal::UI_PURPLE).alpha(0.35);
  }
  return pen.done();
}

Drawing pickle() {
  Pen pen;
  // The front row sits low, so its chips peek out under the next piece.
  const double xs[] = {22, 52, 82, 18, 52, 86, 35, 69};
  const double ys[] = {14, 11, 15, 28, 32, 28, 24, 25};
  for (int i = 0; i < 8; ++i) {
    pen.path(lumpyEllipse(xs[i], ys[i] + 2.5, 17, 8, 9, 0.05, i), pal::PICKLE_DARK);
    pen.path(lumpyEllipse(xs[i], ys[i], 17, 8, 9, 0.06, i), pal::PICKLE);
    pen.ellipse(xs[i], ys[i], 11, 4.5, pal::lighter(pal::PICKLE, 0.3), 0);
    for (int s = 0; s < 4; ++s) {
      const double a = s * PI / 2 + 0.4;
      pen.ellipse(xs[i] + std::cos(a) * 6, ys[i] + std::sin(a) * 2.5, 1.5, 0.9, pal::CREAM_LIGHT, 0);
    }
  }
  return pen.done();
}

void mushroomSlice(Pen& pen, double x, double y, double turn) {
  // A slice through cap and stem: a dome on a short stalk.
  Path cap = Path().move(-11, 2).cubic(-11, -9, 11, -9, 11, 2).quad(7, 4, 3.5, 3).line(3, 8).quad(0, 10, -3, 8)
                 .line(-3.5, 3).quad(-7, 4, -11, 2).close();
  const rt::Matrix m = rt::Matrix::fromTransform(x, y, 1.25, 1.25, turn * 180 / PI);
  pen.path(cap.transformed(m), pal::MUSHROOM, pal::LINE_FINE);
  pen.line(Path().move(-7, 0).quad(0, -5, 7, 0).transformed(m), 2, pal::darker(pal::MUSHROOM, 0.25));
}

Drawing mushrooms(double offset) {
  Pen pen;
  // Landed slices slide toward the piece that holds them.
  const double pull = -offset * 0.3;
  pen.path(ellipsePath(52 + pull, 27, 46, 14), pal::darker(pal::MUSHROOM, 0.45), 0).alpha(0.3);
  const double xs[] = {22, 48, 74, 92, 14, 38, 62, 86};
  const double ys[] = {14, 10, 12, 17, 29, 31, 32, 29};
  for (int i = 0; i < 8; ++i) {
    mushroomSlice(pen, xs[i] + pull * (0.5 + jitter(i) * 0.5), ys[i], (jitter(i + 11) - 0.5) * 1.2);
  }
  return pen.done();
}

Drawing onionRings() {
  Pen pen;
  const double xs[] = {34, 74};
  for (int i = 0; i < 2; ++i) {
    // Thick and low, so the fried front of each ring shows under the next
    // piece.
    ringLine(pen, xs[i], 25, 29, 13, 10, pal::ONION_RING);
    pen.line(Path().arc(xs[i], 25, 29, 13, 190, 260), 3, pal::lighter(pal::ONION_RING, 0.45)).alpha(0.9);
    for (int c = 0; c < 7; ++c) {
      const double a = c * 2 * PI / 7 + i;
      pen.circle(xs[i] + std::cos(a) * 29, 25 + std::sin(a) * 13, 1.5, pal::darker(pal::ONION_RING, 0.3), 0);
    }
  }
  return pen.done();
}

// ---- Draped pieces ----

// A square slice seen at an angle, a corner to the back and one to the
// front. Landed, its side and front corners sag over the piece beneath, the
// more on the side it overhangs, and it melts in two drips at the front.
Drawing cheeseSlice(uint32_t colour, double offset, bool held, int kind) {
  Pen pen;
  const double w = 114;
  const double cx = w / 2;
  // Landed, it melts: its side corners sag over the edge of the piece below,
  // but its front keeps to the line every piece's front keeps to, so it
  // hides no more of the piece below than any other piece does; short
  // drips show it under the piece on top.
  const double left = held ? 0 : 11 + std::max(0.0, -offset) * 0.6;
  const double right = held ? 0 : 11 + std::max(0.0, offset) * 0.6;
  const double front = held ? 0 : 2;
  const rt::Point back{cx, 3};
  // A landed slice folds its corners in as they sag, so they round over the
  // edge below rather than stick out as points.
  const double tuck = held ? 0 : 5;
  const rt::Point l{2 + tuck + left * 0.3, 20 + left};
  const rt::Point r{w - 2 - tuck - right * 0.3, 20 + right};
  const rt::Point f{cx - offset * 0.15, 37 + front};
  Path slice;
  // Soft rounded corners rather than points.
  slice.move(back.x, back.y)
      .quad(cx + 32, 7, r.x - 7, r.y - 8)
      .cubic(r.x - 1, r.y - 5, r.x + 2, r.y + 1, r.x - 3, r.y + 4)
      .quad(cx + 30, 31 + right * 0.6, f.x + 4, f.y - 1)
      .quad(f.x, f.y + 1.5, f.x - 4, f.y - 1)
      .quad(cx - 30, 31 + left * 0.6, l.x + 3, l.y + 4)
      .cubic(l.x - 2, l.y + 1, l.x + 1, l.y - 5, l.x + 7, l.y - 8)
      .quad(cx - 32, 7, back.x, back.y)
      .close();
  const uint32_t edge = pal::darker(colour, 0.14);
  pen.path(slice.translated(0, 2.5), edge, 0);
  pen.path(slice, colour);
  if (!held) {
    // Two drips of melted cheese hanging from the front edges.
    for (double t : {0.12, 0.35, 0.55, 0.86}) {
      const double x = l.x + (r.x - l.x) * t;
      const double top = (t < 0.5 ? l.y + (f.y - l.y) * (t / 0.5) : f.y + (r.y - f.y) * ((t - 0.5) / 0.5)) - 4;
      const double len = 10 + 6 * (t < 0.5 ? 1 - t : t);
      pen.path(Path().move(x - 4.5, top).line(x - 3.5, top + len).arc(x, top + len, 3.5, 3.5, 180, 0).line(x + 4.5, top).close(), colour,
               pal::LINE_FINE);
    }
  }
  pen.path(Path().move(cx - 30, 12).quad(cx, 5, cx + 30, 12).quad(cx, 9, cx - 30, 12).close(), pal::lighter(colour, 0.5), 0)
      .alpha(0.7);
  if (kind == 1) {
    // Swiss: its holes.
    const double hx[] = {cx - 24, cx + 14, cx - 4, cx + 30, cx - 36};
    const double hy[] = {18, 14, 27, 22, 22};
    const double hr[] = {5, 4, 3.5, 3, 2.5};
    for (int i = 0; i < 5; ++i) pen.ellipse(hx[i], hy[i], hr[i] * 1.5, hr[i] * 0.8, pal::darker(colour, 0.18), 1.5);
  } else if (kind == 2) {
    // Pepper jack: flecks of red and green pepper.
    for (int i = 0; i < 16; ++i) {
      const double x = cx - 36 + jitter(i + 200) * 72;
      const double y = 12 + jitter(i + 300) * 18;
      pen.ellipse(x, y, 1.8, 1.1, i % 2 ? pal::PEPPER_FLECK : pal::LETTUCE_DARK, 0);
    }
  }
  return pen.done();
}

Drawing bacon(double offset, bool held) {
  Pen pen;
  const double left = held ? 0 : 6 + std::max(0.0, -offset) * 0.5;
  const double right = held ? 0 : 6 + std::max(0.0, offset) * 0.5;
  for (int s = 0; s < 2; ++s) {
    const double y0 = 12 + s * 12;
    const double x0 = 2 + s * 6;
    const double x1 = 108 - s * 4;
    Path strip;
    const int waves = 5;
    strip.move(x0, y0 + left);
    for (int i = 1; i <= waves; ++i) {
      const double t = static_cast<double>(i) / waves;
      const double droop = left + (right - left) * t;
      const double x = x0 + (x1 - x0) * t;
      strip.quad(x - (x1 - x0) / waves / 2, y0 + (i % 2 ? -5 : 5) + droop * (t < 0.3 || t > 0.7 ? 1 : 0.3), x, y0 + droop * (t > 0.8 ? 1 : 0.2));
    }
    strip.line(x1, y0 + 10 + right);
    for (int i = waves - 1; i >= 0; --i) {
      const double t = static_cast<double>(i) / waves;
      const double droop = left + (right - left) * t;
      const double x = x0 + (x1 - x0) * t;
      strip.quad(x + (x1 - x0) / waves / 2, y0 + 10 + ((i + 1) % 2 ? -5 : 5) + droop * 0.4, x, y0 + 10 + droop * (t < 0.2 ? 1 : 0.2));
    }
    strip.close();
    pen.path(strip, pal::BACON);
    pen.line(Path().move(x0 + 6, y0 + 5).quad((x0 + x1) / 2, y0 + 2 + (left + right) * 0.2, x1 - 6, y0 + 5 + right * 0.6), 3,
             pal::BACON_FAT)
        .alpha(0.9);
  }
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> aligned(const std::string& tag, const std::function<Drawing(double, bool)>& draw) {
  return framesOf(tag, 12, [draw](int frame) { return draw(frameOffset(frame), frame == 7); });
}

std::shared_ptr<rt::SymbolDef> single(const std::string& tag, Drawing look) {
  return framesOf(tag, 1, [look](int) { return look; });
}

}  // namespace

Drawing toppingLook(const std::string& tag) {
  if (tag == "bun_heel") return bunHeel();
  if (tag == "bun_top") return bunTop();
  if (tag == "tomato") return tomato();
  if (tag == "lettuce") return lettuce();
  if (tag == "onion") return onion();
  if (tag == "pickle") return pickle();
  if (tag == "mushroom") return mushrooms(0);
  if (tag == "onionring") return onionRings();
  if (tag == "bacon") return bacon(0, true);
  if (tag == "swiss") return cheeseSlice(pal::SWISS, 0, true, 1);
  if (tag == "pepperjack") return cheeseSlice(pal::PEPPERJACK, 0, true, 2);
  return cheeseSlice(pal::CHEESE, 0, true, 0);
}

void registerToppingSymbols(rt::SymbolLibrary& library) {
  for (const char* tag : {"bun_heel", "bun_top", "tomato", "lettuce", "onion", "pickle", "onionring"}) {
    library.registerBuilder(tag, [t = std::string(tag)] { return single(t, toppingLook(t)); });
  }
  library.registerBuilder("cheese", [] {
    return aligned("cheese", [](double d, bool held) { return cheeseSlice(pal::CHEESE, d, held, 0); });
  });
  library.registerBuilder("swiss", [] {
    return aligned("swiss", [](double d, bool held) { return cheeseSlice(pal::SWISS, d, held, 1); });
  });
  library.registerBuilder("pepperjack", [] {
    return aligned("pepperjack", [](double d, bool held) { return cheeseSlice(pal::PEPPERJACK, d, held, 2); });
  });
  library.registerBuilder("bacon", [] { return aligned("bacon", [](double d, bool held) { return bacon(d, held); }); });
  library.registerBuilder("mushroom",
                          [] { return aligned("mushroom", [](double d, bool) { return mushrooms(d); }); });
}

}  // namespace varovaZadi::art::kitchen
