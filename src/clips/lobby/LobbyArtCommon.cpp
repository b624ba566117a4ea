/*
 * Gives the lobby drawings repeatable noise, closed outlines and the floor's perspective. Nothing
 * here keeps state, so equal arguments give equal results.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "clips/lobby/LobbyArt.h"

namespace varovaZadi::art::lobby {

double jitter(int seed) {
  // Unsigned arithmetic makes overflow wrap, so large and negative seeds work too.
  uint32_t h = static_cast<uint32_t>(seed) * 2654435761u + 0x9e3779b9u;
  h ^= h >> 15;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  // The remainder is at most 99999, so the result tops out at 0.99999 and stays below 1.
  return static_cast<double>(h % 100000) / 100000.0;
}

Path ellipsePath(double cx, double cy, double rx, double ry) { return Path().arc(cx, cy, rx, ry, 0, 360).close(); }

Path roundRect(double x, double y, double w, double h, double r) {
  // A radius over half the shorter side would make the corners overlap: 20 by 10 with r 8 gets 5.
  r = std::clamp(r, 0.0, std::min(w, h) / 2);
  if (r <= 0) return Path().move(x, y).line(x + w, y).line(x + w, y + h).line(x, y + h).close();
  return Path()
      .move(x + r, y)
      .line(x + w - r, y)
      .arc(x + w - r, y + r, r, r, -90, 0)
      .line(x + w, y + h - r)
      .arc(x + w - r, y + h - r, r, r, 0, 90)
      .line(x + r, y + h)
      .arc(x + r, y + h - r, r, r, 90, 180)
      .line(x, y + r)
      .arc(x + r, y + r, r, r, 180, 270)
      .close();
}

Path starPath(double cx, double cy, double outer, double inner, int points, double turn) {
  Path p;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate; five points step by 36 degrees, from -90 to -54.
    const double a = (turn + i * 180.0 / points) * std::numbers::pi / 180;
    const double r = i % 2 == 0 ? outer : inner;
    p.to(cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  return p.close();
}

// Inverts project() at ROOM_H: 2390 * (1 - 854 / 1080) is about 500.
double FloorView::depth() { return DISTANCE * (1 - (FLOOR_TOP - VANISH_Y) / (ROOM_H - VANISH_Y)); }

rt::Point FloorView::project(double u, double w) {
  // `w` must stay below DISTANCE, where the scale's divisor reaches zero.
  const double s = scaleAt(w);
  return {VANISH_X + (u - VANISH_X) * s, VANISH_Y + (FLOOR_TOP - VANISH_Y) * s};
}

double FloorView::depthAt(double y) { return DISTANCE * (1 - (FLOOR_TOP - VANISH_Y) / (y - VANISH_Y)); }

}  // namespace varovaZadi::art::lobby
