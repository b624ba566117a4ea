#include <array>
#include <cmath>

#include "clips/kitchen/KitchenArt.h"
#include "clips/lobby/LobbyArt.h"

// The sky through the counter's windows, one frame for each part of the
// day: 1 early morning to 6 sunset and 7 nightfall. The town beyond the
// windows takes the light of the hour.
namespace varovaZadi::art::lobby {

using namespace palette;

namespace {

// The drawing covers the whole counter picture: 151 points left of the
// stage, 40 above it, 942 by 530.
constexpr double X0 = -151, Y0 = -40, W = 942, H = 530;
constexpr double HORIZON = 196;

struct Hour {
  uint32_t top, bottom;
  double sunX, sunY;
  uint32_t sun;
  uint32_t cloud;
  double light;  // how far the town is from its full daylight colours (0) to dark (1)
  uint32_t tint;
};

constexpr Hour HOURS[] = {
    {0x9fd8f5, 0xffe1c2, 40, 160, 0xffe680, 0xffffff, 0.1, 0xffc9a3},
    {0x7fcdf5, 0xd9f3ff, 120, 110, SUN, 0xffffff, 0.0, 0xffffff},
    {0x5bb8ee, 0xc4ecff, 300, 56, SUN, 0xffffff, 0.0, 0xffffff},
    {0x6ec6f0, 0xd9f3ff, 500, 84, SUN, 0xffffff, 0.0, 0xffffff},
    {0x8ac4e8, 0xffe1a8, 640, 130, 0xffc23f, 0xfff2d8, 0.1, 0xffd27a},
    {0xf28c5a, 0xffd27a, 560, 190, 0xff7a3c, 0xffc9a3, 0.3, 0xff9a6a},
    {0x1f2a5a, 0x5a4a8a, 120, 70, 0xfff2b0, 0x8a8ab8, 0.65, 0x2f3f7a},
};

void cloud(Pen& pen, double x, double y, double s, uint32_t c) {
  pen.path(Path()
               .move(x - 44 * s, y)
               .quad(x - 46 * s, y - 18 * s, x - 26 * s, y - 20 * s)
               .quad(x - 18 * s, y - 40 * s, x + 4 * s, y - 32 * s)
               .quad(x + 26 * s, y - 40 * s, x + 34 * s, y - 18 * s)
               .quad(x + 52 * s, y - 16 * s, x + 48 * s, y)
               .close(),
           c, 3, mix(c, CLOUD_EDGE, 0.6));
}

// Rooftops, trees and a lamp post beyond the window, shaded for the hour.
void town(Pen& pen, const Hour& h) {
  const auto shade = [&](uint32_t c) { return mix(mix(c, h.tint, 0.25), NIGHT, h.light); };
  pen.path(Path().move(X0, HORIZON + 10).quad(X0 + 200, HORIZON - 20, X0 + 420, HORIZON + 4).quad(X0 + 640, HORIZON - 26, X0 + W, HORIZON + 6).line(X0 + W, Y0 + H).line(X0, Y0 + H).close(),
           shade(GRASS), 3, shade(GRASS_EDGE));
  const double roofs[][4] = {{-120, 150, 90, 0}, {-10, 160, 70, 1}, {80, 140, 100, 2}, {470, 150, 80, 1},
                             {560, 138, 110, 0}, {680, 156, 80, 2}, {770, 146, 60, 1}};
  const uint32_t walls[] = {0xffd27a, 0xf2a0a0, 0x9fd0f0};
  for (const auto& r : roofs) {
    const double x = r[0], y = r[1], w = r[2];
    const uint32_t wall = shade(walls[static_cast<int>(r[3])]);
    pen.rect(x, y, w, 80, 0, wall, 3);
    pen.path(Path().move(x - 8, y).line(x + w / 2, y - 30).line(x + w + 8, y).close(), shade(SHOP_RED_DARK), 3);
    for (double wx = x + 12; wx < x + w - 14; wx += 28) {
      pen.rect(wx, y + 16, 14, 16, 2, h.light > 0.5 ? 0xffe680 : shade(GLASS), 2);
    }
  }
  for (double tx : {-40.0, 200.0, 250.0, 420.0, 640.0}) {
    pen.rect(tx - 4, HORIZON - 30, 8, 40, 2, shade(WOOD), 2.5);
    pen.circle(tx, HORIZON - 44, 24, shade(GRASS_DARK), 3);
  }
  pen.rect(360, 120, 6, 100, 2, shade(GRILL), 2);
  pen.circle(363, 116, 9, h.light > 0.5 ? 0xfff2b0 : shade(CREAM), 2.5);
}

}  // namespace

Drawing townSky(int frame) {
  const Hour& h = HOURS[std::clamp(frame, 1, 7) - 1];
  Pen pen;
  pen.shade(X0, Y0, W, HORIZON - Y0 + 40, 0, h.top, h.bottom, 0);
  if (frame == 7) {
    for (int i = 0; i < 40; ++i) {
      pen.circle(X0 + jitter(i * 2) * W, Y0 + 20 + jitter(i * 2 + 1) * 200, 1 + jitter(i + 300) * 1.5, h.sun, 0);
    }
    pen.circle(h.sunX, h.sunY, 26, h.sun, 3);
    pen.circle(h.sunX + 12, h.sunY - 6, 22, h.top, 0);
  } else {
    pen.circle(h.sunX, h.sunY, 46, GOLD_PALE, 0).alpha(0.45);
    pen.circle(h.sunX, h.sunY, 28, h.sun, 4);
  }
  const double clouds[][3] = {{-60, 70, 0.9}, {210, 40, 0.7}, {430, 90, 1.1}, {700, 50, 0.8}};
  for (int i = 0; i < 4; ++i) {
    if (frame == 7 && i % 2 == 1) continue;
    cloud(pen, clouds[i][0] + frame * 14, clouds[i][1], clouds[i][2], h.cloud);
  }
  town(pen, h);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> buildSky() {
  return kitchen::framesOf("takeOrderSky", 7, townSky);
}

}  // namespace varovaZadi::art::lobby
