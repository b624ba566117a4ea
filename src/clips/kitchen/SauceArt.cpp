#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "clips/kitchen/KitchenArt.h"
#include "runtime/display/SymbolLibrary.h"

// The five sauces: each a squeeze bottle, upright on its home and turned
// over above the burger, and a splat of sixteen frames: a falling drop on
// frames 1 and 2, the splash on 3 to 5, and on 6 to 16 the splat settled on
// the stack, smeared toward the side it overhangs.
namespace varovaZadi::art::kitchen {

namespace {

namespace pal = palette;

// Each sauce runs down the stack at its own places, `dripsAt` from the
// splat's middle, so one sauce on another shows both.
struct Sauce {
  const char* tag;
  uint32_t colour;
  uint32_t label;
  double dripsAt;
};

constexpr Sauce kSauces[] = {
    {"ketchup", pal::KETCHUP, pal::WHITE, -10},
    {"mustard", pal::MUSTARD, pal::SHOP_RED, -5},
    {"mayo", pal::MAYO, pal::UI_BLUE, 0},
    {"bbq", pal::BBQ_SAUCE, pal::UI_ORANGE, 5},
    {"special", pal::SPECIAL_SAUCE, pal::UI_PURPLE, 10},
};

// The drop's box: the splat's frames are all centred on its middle, so the
// splat lands centred under the nozzle whatever frame it shows.
constexpr double DROP_W = 16;
constexpr double MID = DROP_W / 2;

// The offset each settled frame (6 to 16) stands for.
double splatOffset(int frame) {
  static constexpr double d[] = {-26, -21, -16, -11.5, -7, 0, 7, 11.5, 16, 21, 26};
  return d[std::clamp(frame, 6, 16) - 6];
}

Drawing drop(uint32_t c, double stretch) {
  Pen pen;
  pen.path(Path().move(MID, 0).cubic(MID + 2, 6 * stretch, MID + 8, 10 * stretch, MID + 8, 15 * stretch)
               .arc(MID, 15 * stretch, 8, 7, 0, 180)
               .cubic(MID - 8, 10 * stretch, MID - 2, 6 * stretch, MID, 0)
               .close(),
           c, pal::LINE_FINE);
  pen.ellipse(MID - 3, 14 * stretch, 1.8, 3, pal::lighter(c, 0.6), 0).alpha(0.8);
  return pen.done();
}

// A blob of sauce lying on the stack top, `spread` wide, with drips on the
// side it hangs over. Settled, it lies on the front of the stack's top and
// runs down it in drips shifted by `dripsAt`, so that it shows under the
// bun.
Drawing splat(uint32_t c, double spread, double offset, double height, bool droplets, bool settled = false,
              double dripsAt = 0) {
  Pen pen;
  const double rx = spread / 2;
  const double ry = height;
  const double cy = settled ? 23 : 12;
  const double shift = -offset * 0.35;
  // Drips down the front of the piece below, which keep the sauce in sight
  // under whatever lands on it; more on the side the splat overhangs.
  const double side = offset >= 0 ? 1 : -1;
  const int drips = settled ? 3 + std::min(2, static_cast<int>(std::abs(offset) / 10)) : 0;
  for (int i = 0; i < drips; ++i) {
    const double x = MID + shift + dripsAt + (i < 3 ? (i - 1) * rx * 0.5 : side * (rx * 0.8 + (i - 3) * 6));
    const double top = cy + ry * 0.5;
    const double len = (i < 3 ? 9 + (i % 2) * 5 : 5 + i);
    pen.path(Path().move(x - 4, top).line(x - 3.5, top + len).arc(x, top + len, 3.5, 3.5, 180, 0).line(x + 4, top).close(), c,
             pal::LINE_FINE);
  }
  pen.path(lumpyEllipse(MID + shift, cy + 1.5, rx, ry, 7, 0.12, 0.8), pal::darker(c, 0.2), 0);
  pen.path(lumpyEllipse(MID + shift, cy, rx, ry, 7, 0.12, 0.8), c, pal::LINE_FINE * 1.6);
  pen.ellipse(MID + shift - rx * 0.35, cy - ry * 0.35, rx * 0.25, ry * 0.28, pal::lighter(c, 0.55), 0).alpha(0.75);
  if (droplets) {
    for (int i = 0; i < 6; ++i) {
      const double a = i * std::numbers::pi / 3 + 0.3;
      pen.circle(MID + std::cos(a) * (rx + 8), cy + std::sin(a) * (ry + 5), 2.4, c, 1.5);
    }
  }
  return pen.done();
}

// The sauce squeezed from the nozzle: drawn nozzle up like the bottle, so it
// pours downward once the bottle is turned over the burger.
Drawing stream(uint32_t c) {
  Pen pen;
  pen.path(Path().move(0, -36).quad(3.5, -46, 3, -58).quad(2, -66, 4.5, -74).quad(4.5, -80, 0, -80).quad(-4.5, -80, -4.5, -74)
               .quad(-2, -66, -3, -58).quad(-3.5, -46, 0, -36).close(),
           c, pal::LINE_FINE);
  pen.line(Path().move(-1, -44).quad(0, -56, -1.2, -66), 1.5, pal::lighter(c, 0.6)).alpha(0.8);
  for (int i = 0; i < 3; ++i) pen.circle(-6 + i * 6, -84 - (i % 2) * 4, 2.2, c, 1.2);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> splatClip(const Sauce& s) {
  ClipMaker clip(s.tag, 16);
  // The drop wobbles on its first two frames until the code lets it land.
  clip.draw("", drop(s.colour, 1.0), 0, 0, 1, 1);
  clip.draw("", drop(s.colour, 1.15), 0, 0, 2, 2);
  clip.gotoAndPlay(2, 1);
  clip.draw("", splat(s.colour, 30, 0, 4, true), 0, 0, 3, 3);
  clip.draw("", splat(s.colour, 70, 0, 7, true), 0, 0, 4, 4);
  clip.draw("", splat(s.colour, 60, 0, 9, false), 0, 0, 5, 5);
  for (int f = 6; f <= 16; ++f) {
    clip.draw("", splat(s.colour, 66, splatOffset(f), 10, false, true, s.dripsAt), 0, 0, f, f);
    clip.stop(f);
  }
  return clip.done();
}

// A squeeze bottle centred on its origin, nozzle up, about 38 by 70: short
// enough to stand at y 380 clear of the display's station buttons.
std::shared_ptr<rt::SymbolDef> bottleClip(const Sauce& s) {
  // "rest" is the bottle alone; "squirt" adds the stream from its nozzle,
  // shown while it is squeezed over the burger.
  ClipMaker clip(std::string(s.tag) + "_bottle", 2);
  clip.label(1, "rest").label(2, "squirt").stop(1).stop(2);
  clip.startStopped();
  Pen pen;
  const uint32_t c = s.colour;
  // Nozzle and cap.
  pen.path(Path().move(0, -37).line(3, -26).line(-3, -26).close(), pal::WHITE, pal::LINE_FINE);
  pen.rect(-9, -28, 18, 9, 4, pal::WHITE, pal::LINE);
  // The soft body.
  pen.path(Path().move(0, -21).line(11, -21).cubic(19, -17, 19, -11, 19, -5).line(19, 25).quad(19, 32, 10, 32)
               .line(0, 32)
               .mirrorClose(),
           c, pal::LINE);
  pen.path(Path().move(-13, -11).quad(-14, 6, -12, 22).line(-8, 22).quad(-9, 6, -8, -13).close(), pal::lighter(c, 0.5), 0)
      .alpha(0.55);
  // The label with the sauce's sign.
  pen.rect(-15, -3, 30, 23, 6, pal::CREAM_LIGHT, pal::LINE_FINE);
  pen.circle(0, 8.5, 8, c, pal::LINE_FINE);
  const std::string tag = s.tag;
  if (tag == "special") {
    Path star;
    for (int i = 0; i < 10; ++i) {
      const double a = (i * 36 - 90) * std::numbers::pi / 180;
      const double r = i % 2 ? 2.6 : 6;
      if (i == 0) {
        star.move(std::cos(a) * r, 8.5 + std::sin(a) * r);
      } else {
        star.line(std::cos(a) * r, 8.5 + std::sin(a) * r);
      }
    }
    pen.path(star.close(), pal::GOLD, 1.2);
  } else {
    pen.circle(-2.5, 6, 2.2, s.label, 0);
  }
  clip.draw("", pen.done());
  clip.draw("stream", stream(c), 0, 0, 2, 2);
  return clip.done();
}

}  // namespace

void registerSauceSymbols(rt::SymbolLibrary& library) {
  for (const Sauce& s : kSauces) {
    library.registerBuilder(s.tag, [s] { return splatClip(s); });
    library.registerBuilder(std::string(s.tag) + "_bottle", [s] { return bottleClip(s); });
  }
}

}  // namespace varovaZadi::art::kitchen
