/*
 * Draws the vector art of a skee-ball hole and assembles it into nested clips. The hole's frame
 * picks its size, while the frame of the clip inside the swirl picks the smoothie look, so the two
 * vary independently. Mask, rim and label scale all take their size from holeDiameter, which keeps
 * them in step on each of the 26 frames. The swirl is placed by symbol name and the other parts
 * are nested directly.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "clips/minigames/SkeeballArt.h"
#include "clips/minigames/SkeeballSymbols.h"

namespace varovaZadi::art::skeeball {

using namespace palette;

namespace {

// The contents reach past the widest opening, so no size shows an edge.
constexpr double SWIRL_RADIUS = HOLE_SIZE_MAX / 2 + 4;
constexpr double RIM = 8;
constexpr uint32_t CHROME = 0xe9eef4;
constexpr uint32_t CHROME_SHADE = 0xa9b3c0;

constexpr std::array<SwirlLook, SWIRL_LOOKS> LOOKS{{
    {"strawberry", 0xf25a7a, 0xffd0dc, 0xfff3b0},
    {"banana", 0xffd84a, 0xfff6cf, 0x8a5a2a},
    {"blueberry", 0x7a5ad6, 0xd9ccff, 0x3a2a7a},
    {"kiwi", 0x8fd35a, 0xe9ffc9, 0x2b2220},
    {"mango", 0xffa23a, 0xffe3b0, 0xffd23f},
    {"chocolate", 0x8a5032, 0xf3d9c0, 0x4a2612},
}};

TextStyle labelText(double size) { return TextStyle{size, WHITE, true, false, rt::TextAlignment::Center, 4, INK}; }

// One arm of the cream swirl, curling out from the middle.
Path swirlArm(double degrees) {
  // All five points are laid out for an arm at 0 degrees and then turned together, so the three
  // arms at 0, 120 and 240 degrees share one shape.
  const Turned a = turn(6, 0, degrees), b = turn(40, -34, degrees), c = turn(SWIRL_RADIUS, -6, degrees),
               d = turn(52, 12, degrees), e = turn(14, 10, degrees);
  return Path().move(a.x, a.y).quad(b.x, b.y, c.x, c.y).quad(d.x, d.y, e.x, e.y).close();
}

std::shared_ptr<const rt::VectorContent> contents(const SwirlLook& look) {
  Pen pen;
  pen.circle(0, 0, SWIRL_RADIUS, look.smoothie, 0);
  pen.ring(0, 0, SWIRL_RADIUS * 0.55, SWIRL_RADIUS * 0.62, darker(look.smoothie, 0.12));
  for (int arm = 0; arm < 3; ++arm) pen.path(swirlArm(arm * 120.0), look.swirl, 0);
  for (int bit = 0; bit < 9; ++bit) {
    // Distance cycles through 22, 39 and 56 while the angle advances 41 degrees a bit, which
    // scatters the fruit without random numbers: bit 4 lands 39 out at 179 degrees.
    const Turned at = turn(22 + (bit % 3) * 17, 0, bit * 41.0 + 15);
    pen.ellipse(at.x, at.y, 3.5, 2.2, look.bits, 0);
  }
  // The blades' hub, turning with the smoothie.
  pen.path(Path().move(0, -5).line(24, -3).quad(28, 0, 24, 3).line(0, 5).mirrorClose(), METAL, LINE_FINE);
  pen.circle(0, 0, 7, METAL_LIGHT, LINE_FINE);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> blinker() {
  ClipMaker c("skeeballBlinker", BLINKER_LAST);
  // Both drawings cover frames 2 to 15 only, so the clip is empty where it starts and where it
  // stops, and nothing lingers after a flash.
  c.startStopped().stop(BLINKER_LAST);
  Pen flash;
  flash.circle(0, 0, SWIRL_RADIUS, WHITE, 0);
  auto& glow = c.draw("", flash.done(), 0, 0, 2, BLINKER_LAST - 1);
  // Two pulses: the disc grows from 0.4 to full size while fading, then starts again at 0.5 on
  // frame 8 and fades out completely.
  keys(glow, {key(2, 0, 0, 0.4, 0.9), key(6, 0, 0, 1, 0.2), key(8, 0, 0, 0.5, 0.8), key(BLINKER_LAST - 1, 0, 0, 1.1, 0, false)});
  Pen sparkle;
  for (int i = 0; i < 6; ++i) {
    const Turned at = turn(48, 0, i * 60.0);
    sparkle.path(starPath(9, 4).translated(at.x, at.y), GOLD_PALE, LINE_FINE);
  }
  auto& twinkle = c.draw("", sparkle.done(), 0, 0, 2, BLINKER_LAST - 1);
  keys(twinkle, {key(2, 0, 0, 0.5, 1), key(BLINKER_LAST - 1, 0, 0, 1.3, 0, false, 60)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> inside() {
  ClipMaker c("skeeballSwirlInside", SWIRL_LOOKS);
  c.startStopped();
  for (int look = 1; look <= SWIRL_LOOKS; ++look) c.draw("", contents(swirlLook(look)), 0, 0, look, look);
  // Nested after the looks so that it flashes over them, and with its own timeline, so a flash
  // leaves the chosen look alone.
  c.nest("blinker", blinker(), 0, 0);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> swirlMask() {
  ClipMaker c("skeeballSwirlMask", HOLE_FRAMES);
  c.startStopped();
  // The radius on frame f equals the inner radius of the rim on the hole's frame f. This is a
  // stopped clip of its own, so its frame has to be set along with the hole's.
  for (int f = 1; f <= HOLE_FRAMES; ++f) {
    Pen pen;
    pen.circle(0, 0, holeDiameter(f) / 2, WHITE, 0);
    c.draw("", pen.done(), 0, 0, f, f);
  }
  return c.done();
}

// The chrome collar round an opening, with the shade of its depth inside.
std::shared_ptr<const rt::VectorContent> rim(double radius) {
  Pen pen;
  pen.ring(0, 0, radius - 7, radius, NIGHT).alpha(0.28);
  pen.ring(0, 0, radius, radius + RIM, CHROME);
  // The second arc runs back from 300 to 200 degrees, so the closed path is a thin band within the
  // chrome rather than a filled segment.
  pen.path(Path().arc(0, 0, radius + RIM - 2, radius + RIM - 2, 200, 300).arc(0, 0, radius + 3, radius + 3, 300, 200).close(),
           WHITE, 0)
      .alpha(0.8);
  pen.path(Path().arc(0, 0, radius + RIM - 1, radius + RIM - 1, 20, 160).arc(0, 0, radius + 1, radius + 1, 160, 20).close(),
           CHROME_SHADE, 0);
  pen.line(Path().arc(0, 0, radius + RIM, radius + RIM, 0, 360).close(), LINE);
  pen.line(Path().arc(0, 0, radius, radius, 0, 360).close(), LINE_FINE);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> label() {
  ClipMaker c("skeeballPrizeLabel", STAR_LABEL);
  c.startStopped();
  for (int f = 1; f <= STAR_LABEL; ++f) {
    // Frames 1 to 6 take a darkened smoothie colour and frame 7 is gold. STAR_LABEL must stay one
    // above SWIRL_LOOKS, because swirlLook clamps and would silently repeat the last colour.
    const uint32_t colour = f == STAR_LABEL ? GOLD : darker(swirlLook(f).smoothie, 0.25);
    Pen pen;
    pen.rect(-30, -15, 60, 34, 17, darker(colour, 0.3), 0);
    pen.rect(-30, -19, 60, 34, 17, colour, LINE);
    pen.line(Path().move(-18, -13).line(18, -13), 3, lighter(colour, 0.5));
    c.draw("", pen.done(), 0, 0, f, f);
  }
  Pen star;
  star.path(starPath(15, 7).translated(0, -2), WHITE, LINE_FINE);
  // Star and amount have no frame range, unlike the pills, so changing the frame recolours the
  // label but hides neither of them.
  c.draw("star", star.done(), 0, 0);
  c.text("amount_txt", "", labelText(20), -30, -16, 60, 28);
  return c.done();
}

}  // namespace

const SwirlLook& swirlLook(int look) {
  // Out-of-range looks are clamped: 0 gives strawberry and 9 gives chocolate.
  const int at = look < 1 ? 0 : (look > SWIRL_LOOKS ? SWIRL_LOOKS - 1 : look - 1);
  return LOOKS[static_cast<size_t>(at)];
}

Turned turn(double x, double y, double degrees) {
  // With y pointing down, a positive angle turns clockwise on screen: (0, -15) turned by 90
  // degrees becomes (15, 0).
  const double a = degrees * std::numbers::pi / 180;
  return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
}

Path starPath(double outer, double inner) {
  Path p;
  // Ten corners 36 degrees apart alternate between the outer and inner radius, beginning with an
  // outer one straight up.
  for (int i = 0; i < 10; ++i) {
    const Turned at = turn(0, -(i % 2 == 0 ? outer : inner), i * 36.0);
    if (i == 0) {
      p.move(at.x, at.y);
    } else {
      p.line(at.x, at.y);
    }
  }
  return p.close();
}

std::shared_ptr<rt::SymbolDef> buildSwirl() {
  // This name has to match the one buildHole places.
  ClipMaker c("skeeballSwirl");
  c.nest("inside", inside(), 0, 0);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildHole() {
  ClipMaker c("minigame_skeeball_hole", HOLE_FRAMES);
  c.startStopped();
  c.place("swirl", "skeeballSwirl", 0, 0);
  c.nest("swirlmask", swirlMask(), 0, 0);
  for (int f = 1; f <= HOLE_FRAMES; ++f) c.draw("", rim(holeDiameter(f) / 2), 0, 0, f, f);
  // The label shrinks with its hole, less than the hole does, to stay legible.
  auto& tag = c.nest("prizelabel", label(), 0, 0);
  tag.keys.clear();
  for (int f = 1; f <= HOLE_FRAMES; ++f) {
    // Share runs from 1 on frame 1 to 0 on frame 26. The label thus ends at 0.62 of its size,
    // while the hole narrows to 62/150, about 0.41.
    const double share = (holeDiameter(f) - HOLE_SIZE_MIN) / (HOLE_SIZE_MAX - HOLE_SIZE_MIN);
    keys(tag, {key(f, 0, 0, 0.62 + 0.38 * share, 1, false)});
  }
  return c.done();
}

}  // namespace varovaZadi::art::skeeball
