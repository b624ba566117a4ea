/*
 * Draws the twenty sauces, the wheel that carries them and the falling dollops. One table gives a
 * sauce its colour and shape; sauceLook reads it by number and drawSauce picks the matching shape
 * routine, so wheel and squirt share one source for a sauce's colour. The y axis grows downwards
 * and a sauce's foot is at y 0, so heights are negative. The wheel's angles run clockwise from the
 * right in degrees, with 90 straight down at the pointer.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "clips/minigames/WheelArt.h"
#include "clips/minigames/WheelSymbols.h"

namespace varovaZadi::art::wheel {

using namespace palette;
using Shape = SauceLook::Shape;

namespace {

// This exact colour is also what marks a sauce as golden: drawSauce and drawSquirt compare against
// it to add the stars. It must stay unique in the table below, or another sauce would get the
// golden trimmings too.
constexpr uint32_t GOLDEN_SAUCE = 0xffc21f;

// Round the wheel in the order of its steps: neighbours never share a tone,
// and the golden sauce that pays the top prize stands out of them all.
constexpr std::array<SauceLook, SAUCES> LOOKS{{
    {"ketchup", KETCHUP, Shape::squeeze},
    {"mustard", MUSTARD, Shape::squeeze},
    {"mayo", MAYO, Shape::jar},
    {"barbecue", BBQ_SAUCE, Shape::glass},
    {"relish", 0x6fae2f, Shape::jar},
    {"hot sauce", 0xff5a1f, Shape::glass},
    {"ranch", 0xf4f0dc, Shape::dollop},
    {"teriyaki", 0x3a1c10, Shape::glass},
    {"honey", 0xf0a818, Shape::jar},
    {"salsa", 0xe0502a, Shape::dollop},
    {"guacamole", 0x8cc63f, Shape::dollop},
    {"cheese sauce", 0xffa51f, Shape::squeeze},
    {"chipotle", 0xa8321e, Shape::glass},
    {"pesto", 0x3f8a2a, Shape::jar},
    {"blue cheese", 0xc9dce8, Shape::dollop},
    {"wasabi", 0xa8d86a, Shape::tube},
    {"curry", 0xe0a21a, Shape::tube},
    {"pink sauce", 0xff8fb0, Shape::squeeze},
    {"blackberry", 0x7a3fa0, Shape::glass},
    {"golden sauce", GOLDEN_SAUCE, Shape::squeeze},
}};

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Two dots and a smile: every bottle on the wheel is glad to be picked.
void happyFace(Pen& pen, double y, double size) {
  // Eyes and mouth are fractions of the size, so one face fits labels of several widths: at size 9
  // the eyes sit 3.6 either side of the middle.
  pen.circle(-size * 0.4, y, size * 0.14, INK, 0).circle(size * 0.4, y, size * 0.14, INK, 0);
  pen.line(Path().move(-size * 0.32, y + size * 0.3).quad(0, y + size * 0.62, size * 0.32, y + size * 0.3), 1.6);
}

void shine(Pen& pen, double x, double top, double bottom) {
  // The way down bows left and the way back bows right by less, which encloses a sliver about 2.5
  // points wide. The bottles and the jar draw it last, so it crosses the label as well.
  pen.path(Path().move(x, top).quad(x - 3, (top + bottom) / 2, x, bottom).quad(x + 2, (top + bottom) / 2, x, top),
           WHITE, 0)
      .alpha(0.55);
}

void squeezeBottle(Pen& pen, uint32_t c, bool golden) {
  // The nozzle, the cap, then the soft body widening towards its foot.
  pen.path(Path().move(0, -47).line(3, -38).line(-3, -38).close(), golden ? WHITE : lighter(c, 0.2), LINE_FINE);
  pen.rect(-7, -39, 14, 7, 2, golden ? SHOP_RED : darker(c, 0.25), LINE_FINE);
  // Just the right half is traced, from the middle of the top round to the middle of the foot.
  // mirrorClose supplies the left half, so such an outline must begin and end at x 0.
  pen.path(Path().move(0, -32).line(7, -32).quad(11, -30, 11, -24).line(11, -4).quad(11, 0, 7, 0).line(0, 0).mirrorClose(),
           c, LINE_FINE);
  pen.rect(-9, -22, 18, 13, 3, golden ? WHITE : CREAM_LIGHT, 1.5);
  if (golden) {
    // The label runs from -22 to -9, so -15.5 centres the star on it in place of the face.
    pen.path(starPath(0, -15.5, 6, 2.6), GOLD, 1.2);
  } else {
    happyFace(pen, -17, 9);
  }
  shine(pen, -6, -28, -6);
}

void glassBottle(Pen& pen, uint32_t c) {
  pen.rect(-4, -47, 8, 6, 1.5, SHOP_RED, LINE_FINE);
  // The glass begins at -42, one point above the cap's lower edge, and is painted over it so that
  // no gap shows at the neck.
  pen.path(Path().move(0, -42).line(4, -42).line(4, -30).quad(10, -26, 10, -18).line(10, -3).quad(10, 0, 6, 0).line(0, 0)
               .mirrorClose(),
           c, LINE_FINE);
  pen.rect(-8, -18, 16, 11, 2, PAPER_YELLOW, 1.5);
  happyFace(pen, -14, 8);
  shine(pen, -5, -26, -5);
}

void jar(Pen& pen, uint32_t c) {
  pen.rect(-12, -34, 24, 7, 2, darker(c, 0.35), LINE_FINE);
  pen.path(Path().move(0, -28).line(10, -28).quad(13, -26, 13, -20).line(13, -4).quad(13, 0, 9, 0).line(0, 0).mirrorClose(),
           c, LINE_FINE);
  pen.rect(-10, -21, 20, 13, 3, CREAM_LIGHT, 1.5);
  happyFace(pen, -16, 9);
  shine(pen, -8, -24, -6);
}

void dollop(Pen& pen, uint32_t c) {
  // A little dish with a swirl piled up on it.
  pen.ellipse(0, -3, 14, 5, PLATE, LINE_FINE);
  // Each curve ends higher and further in than the one before, up to the tip at -34. The two
  // curved lines that follow mark the creases at the steps, -14 and -23.
  pen.path(Path().move(0, -6).line(12, -6).quad(14, -12, 8, -14).quad(11, -20, 5, -23).quad(6, -30, 0, -34).mirrorClose(),
           c, LINE_FINE);
  pen.line(Path().move(-8, -14).quad(0, -11, 8, -14), 1.4, darker(c, 0.3));
  pen.line(Path().move(-5, -23).quad(0, -20, 5, -23), 1.4, darker(c, 0.3));
  pen.circle(-4, -28, 2, WHITE, 0).alpha(0.7);
}

void tube(Pen& pen, uint32_t c) {
  // A squeeze tube standing on its cap, its crimped end up.
  pen.rect(-5, -7, 10, 7, 2, WHITE, LINE_FINE);
  pen.path(Path().move(0, -46).line(10, -46).line(10, -42).line(7, -12).quad(5, -8, 0, -8).mirrorClose(), c, LINE_FINE);
  // The strokes fill the straight band from -46 to -42, above the point where the sides begin to
  // taper.
  for (double x : {-6.0, -2.0, 2.0, 6.0}) pen.line(Path().move(x, -46).lineBy(0, 4), 1, darker(c, 0.35));
  pen.rect(-6, -34, 12, 12, 2, WHITE, 1.2);
  happyFace(pen, -30, 7);
}

}  // namespace

const SauceLook& sauceLook(int sauce) {
  // Clamped so that a number out of range still gives a real entry: 0 gives ketchup and 21 the
  // golden sauce, while 5 reads position 4, relish.
  const int i = sauce < 1 ? 0 : (sauce > SAUCES ? SAUCES - 1 : sauce - 1);
  return LOOKS[i];
}

Path starPath(double x, double y, double outer, double inner, int points) {
  Path p;
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    // Outer and inner corners alternate, so five points take ten corners 36 degrees apart. Taking
    // off a quarter turn puts the first outer corner straight up.
    const double a = std::numbers::pi * i / points - std::numbers::pi / 2;
    if (i == 0) {
      p.move(x + r * std::cos(a), y + r * std::sin(a));
    } else {
      p.line(x + r * std::cos(a), y + r * std::sin(a));
    }
  }
  return p.close();
}

void drawSauce(Pen& pen, const SauceLook& look) {
  // There is no default case: a new shape without its own case here would draw nothing.
  switch (look.shape) {
    case Shape::squeeze: squeezeBottle(pen, look.colour, look.colour == GOLDEN_SAUCE); break;
    case Shape::glass: glassBottle(pen, look.colour); break;
    case Shape::jar: jar(pen, look.colour); break;
    case Shape::dollop: dollop(pen, look.colour); break;
    case Shape::tube: tube(pen, look.colour); break;
  }
}

void drawSquirt(Pen& pen, const SauceLook& look) {
  const uint32_t c = look.colour;
  // The stream thins out above the falling blob.
  pen.path(Path().move(0, -60).quad(5, -30, 9, -8).line(0, -8).mirrorClose(), c, LINE_FINE);
  // The blob is painted after the stream so that it covers the stream's cut-off lower end.
  pen.path(Path().move(0, -16).quad(16, -4, 15, 6).quad(14, 18, 0, 18).mirrorClose(), c, LINE);
  pen.path(Path().move(-7, -2).quad(-9, 6, -4, 11).quad(-4, 4, -7, -2), WHITE, 0).alpha(0.6);
  for (int side : {-1, 1}) pen.circle(side * 20, -18 - side * 6, 3.5, c, LINE_FINE);
  if (c == GOLDEN_SAUCE) {
    for (int side : {-1, 1}) pen.path(starPath(side * 24, 4, 7, 3), GOLD_PALE, 1.5);
  }
}

std::shared_ptr<rt::SymbolDef> buildWheelFace() {
  ClipMaker c("wheelFace");
  const double R = WHEEL_RADIUS, rimIn = R - 16;
  Pen pen;
  pen.circle(0, 8, R + 4, GROUND_SHADOW, 0).alpha(0.18);
  pen.circle(0, 0, R, SHOP_RED, LINE_BOLD);
  // Sauce 1 lies at 72 degrees, and one clockwise step of 18 brings it to 90. Sauce 20 comes out
  // at -270, the same direction as 90, so the golden sauce is at the pointer while the wheel is
  // unturned.
  for (int k = 1; k <= SAUCES; ++k) {
    // Sauce k sits where a turn of k steps brings it to the pointer below.
    const double a = 90 - 18.0 * k;
    // The wedge is mixed with cream so that the sauce, drawn in its full colour, stands out
    // against it.
    const uint32_t fill = k == SAUCES ? GOLD : mix(sauceLook(k).colour, CREAM_LIGHT, 0.62);
    pen.path(Path().move(0, 0).arc(0, 0, rimIn, rimIn, a - 9, a + 9).close(), fill, LINE_FINE);
  }
  // The top sauce's wedge glows with rays.
  for (int i = -2; i <= 2; ++i) {
    // The outer rays lie 6.8 degrees off the middle, inside the wedge's 9.
    const double a = radians(90 + i * 3.4);
    pen.line(Path().move(40 * std::cos(a), 40 * std::sin(a)).line(104 * std::cos(a), 104 * std::sin(a)), 2, GOLD_PALE);
  }
  pen.ring(0, 0, rimIn, R, SHOP_RED);
  for (int k = 0; k < SAUCES; ++k) {
    // A bulb on each border between two sauces.
    const double a = radians(90 - 18.0 * k - 9);
    const double x = (R - 8) * std::cos(a), y = (R - 8) * std::sin(a);
    // The two golds alternate all the way round only because the number of sauces is even.
    pen.circle(x, y, 5, k % 2 == 0 ? GOLD : GOLD_PALE, 1.8);
  }
  c.back(pen.done());
  for (int k = 1; k <= SAUCES; ++k) {
    const double a = 90 - 18.0 * k;
    Pen sauce;
    drawSauce(sauce, sauceLook(k));
    auto& p = c.draw("sauce" + std::to_string(k), sauce.done(), 56 * std::cos(radians(a)), 56 * std::sin(radians(a)));
    // Angle plus 90 turns the top outwards: at 90 degrees the sauce hangs upside down over the
    // pointer. Its foot is 56 from the centre, clear of the hub's 27, and a 47 point bottle ends
    // at 103, inside the rim's 112.
    p.keys.front().rotation = a + 90;
  }
  // The hub: a little burger holding the wheel on its axle.
  Pen hub;
  hub.circle(0, 0, 27, BUN, LINE);
  hub.path(Path().move(-22, 4).quad(0, 14, 22, 4).quad(20, 12, 0, 16).quad(-20, 12, -22, 4), EMBLEM_PATTY, LINE_FINE);
  hub.path(Path().move(-24, -2).quad(0, 6, 24, -2).quad(12, 4, 0, 4).quad(-12, 4, -24, -2), LETTUCE, LINE_FINE);
  for (auto [x, y] : {std::pair{-9.0, -12.0}, std::pair{6.0, -16.0}, std::pair{12.0, -8.0}, std::pair{-2.0, -6.0}}) {
    hub.ellipse(x, y, 2.6, 1.6, SESAME, 0);
  }
  hub.circle(0, 0, 4, GOLD, LINE_FINE);
  c.draw("hub", hub.done());
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildSquirt() {
  // Frame k shows the dollop of sauce k; the game picks the frame.
  ClipMaker c("wheelSquirt", SAUCES);
  c.startStopped();
  for (int k = 1; k <= SAUCES; ++k) {
    Pen pen;
    drawSquirt(pen, sauceLook(k));
    // The dollop exists on frame k alone, and the stop on that frame keeps the clip from running
    // on to the next sauce.
    c.draw("", pen.done(), 0, 0, k, k);
    c.stop(k);
  }
  return c.done();
}

}  // namespace varovaZadi::art::wheel
