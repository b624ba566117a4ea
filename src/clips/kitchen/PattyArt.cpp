#include <cmath>
#include <numbers>

#include "clips/kitchen/GrillLayout.h"
#include "clips/kitchen/KitchenArt.h"
#include "runtime/display/SymbolLibrary.h"

// The patty seen from above at an angle: a lumpy top face over the band of
// its side, both coloured by how long each side has cooked; its grill
// marks, the puff of a flip and the cooking timer stuck on it; the cook
// clock, the patty's info card and the timer tabs.
namespace varovaZadi::art::kitchen {

namespace {

namespace pal = palette;
constexpr double W = grill::PATTY_WIDTH;  // the patty's box
constexpr double FACE_RY = 19;  // half the height of its top face
constexpr double BAND = 15;     // how much of its side shows below the face

// The colour a side shows on its frame (1 raw to 8 burnt): raw and rare
// take most of the frames, since those are the ones a cook watches.
uint32_t sideColour(int frame) {
  static constexpr uint32_t ramp[] = {
      pal::PATTY_RAW,
      pal::mix(pal::PATTY_RAW, pal::PATTY_RARE, 0.55),
      pal::PATTY_RARE,
      pal::mix(pal::PATTY_RARE, pal::PATTY_MEDIUM, 0.55),
      pal::PATTY_MEDIUM,
      pal::mix(pal::PATTY_MEDIUM, pal::PATTY_WELL_DONE, 0.6),
      pal::PATTY_WELL_DONE,
      pal::PATTY_BURNT,
  };
  return ramp[std::clamp(frame, 1, 8) - 1];
}

void addAction(rt::SymbolDef& def, int frame, rt::FrameAction::Op op, int target) {
  def.scripts[frame].push_back({op, target, {}});
}

Drawing pattyFace(int frame) {
  Pen pen;
  const uint32_t c = sideColour(frame);
  pen.path(lumpyEllipse(W / 2, FACE_RY + 1, W / 2 - 1.5, FACE_RY, 7, 0.025, 0.6), c);
  // The crust a cooked side forms round its edge.
  if (frame >= 3) {
    pen.path(lumpyEllipse(W / 2, FACE_RY + 2, W / 2 - 9, FACE_RY - 5, 5, 0.04), pal::lighter(c, 0.12), 0);
  }
  // Flecks: pale fat in the raw meat, dark crumbs once it browns.
  for (int i = 0; i < 11; ++i) {
    const double a = jitter(i * 7 + 1) * 2 * std::numbers::pi;
    const double r = std::sqrt(jitter(i * 13 + 5)) * 0.8;
    const double x = W / 2 + std::cos(a) * r * (W / 2 - 10);
    const double y = FACE_RY + 1 + std::sin(a) * r * (FACE_RY - 5);
    const uint32_t fleck = frame <= 2 ? pal::lighter(c, 0.55) : pal::darker(c, 0.35);
    pen.ellipse(x, y, 2.6, 1.6, fleck, 0).alpha(0.85);
  }
  // A soft shine toward the light.
  pen.line(Path().move(24, 11).quad(40, 5, 60, 6), 3.5, pal::lighter(c, 0.45)).alpha(frame >= 7 ? 0.35 : 0.6);
  return pen.done();
}

Drawing pattySide(int frame) {
  Pen pen;
  const uint32_t c = pal::darker(sideColour(frame), 0.18);
  pen.path(lumpyEllipse(W / 2, FACE_RY + 1 + BAND, W / 2 - 1.5, FACE_RY, 7, 0.025, 0.6), c);
  // The seared underside shows as a darker rim along the bottom.
  if (frame >= 2) {
    pen.line(Path().arc(W / 2, FACE_RY + BAND - 1, W / 2 - 8, FACE_RY - 2, 20, 160), 4,
             pal::darker(c, 0.25 + 0.04 * frame))
        .alpha(0.8);
  }
  return pen.done();
}

Drawing grillMarks() {
  Pen pen;
  // Four bars across the face, each kept inside the oval.
  for (int i = 0; i < 4; ++i) {
    const double cx = 24 + i * 18.5;
    const double half = std::sqrt(std::max(0.0, 1 - std::pow((cx - W / 2) / (W / 2 - 6), 2))) * (FACE_RY - 6);
    pen.line(Path().move(cx - 6 - half * 0.35, FACE_RY + 1 - half).line(cx + 6 + half * 0.35, FACE_RY + 1 + half), 4.5,
             pal::GRILL_MARK)
        .alpha(0.8);
  }
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> flipEffect() {
  ClipMaker clip("pattyFlipEffect", 11);
  clip.stop(1);
  // Puffs of steam burst from the patty and drift away as it turns over.
  const double xs[] = {14, 50, 88};
  for (int i = 0; i < 3; ++i) {
    Pen puff;
    puff.circle(0, 0, 9, pal::STEAM, pal::LINE_FINE).alpha(0.9);
    puff.circle(7, -4, 6, pal::STEAM, pal::LINE_FINE).alpha(0.9);
    auto& p = clip.draw("", puff.done(), xs[i], 18, 2, 10);
    keys(p, {key(2, xs[i], 18, 0.5, 1), key(10, xs[i] + (i - 1) * 14, -22, 1.3, 0)});
  }
  Pen lines;
  for (int side : {-1, 1}) {
    lines.line(Path().move(W / 2 + side * 58, 10).line(W / 2 + side * 70, 2), 3);
    lines.line(Path().move(W / 2 + side * 60, 26).line(W / 2 + side * 74, 26), 3);
  }
  clip.draw("", lines.done(), 0, 0, 2, 6);
  auto def = clip.done();
  addAction(*def, 11, rt::FrameAction::Op::GotoAndStop, 1);
  return def;
}

// The little egg timer's face colour for timer types 2, 4 and 6.
uint32_t timerColour(int frame) {
  switch (frame) {
    case 2:
      return pal::UI_YELLOW;
    case 3:
      return pal::UI_RED;
    default:
      return pal::UI_BLUE;
  }
}

Drawing timerBody(int frame, double r) {
  Pen pen;
  const uint32_t c = timerColour(frame);
  pen.rect(-5, -r - 7, 10, 7, 2, pal::darker(c, 0.2), pal::LINE_FINE);
  pen.circle(0, 0, r, c, pal::LINE);
  pen.line(Path().arc(0, 0, r - 3.5, r - 3.5, 205, 255), 2.5, pal::lighter(c, 0.6)).alpha(0.8);
  return pen.done();
}

Drawing flipIcon() {
  Pen pen;
  pen.circle(0, 0, 11, pal::WHITE, pal::LINE_FINE);
  pen.line(Path().arc(0, 0, 6.5, 6.5, 200, 340), 2.8, pal::UI_BLUE);
  pen.path(Path().move(6, -6).line(9.5, 1).line(2, -0.5).close(), pal::UI_BLUE, 0);
  pen.line(Path().arc(0, 0, 6.5, 6.5, 20, 160), 2.8, pal::UI_RED);
  pen.path(Path().move(-6, 6).line(-9.5, -1).line(-2, 0.5).close(), pal::UI_RED, 0);
  return pen.done();
}

Drawing doneIcon() {
  Pen pen;
  pen.circle(0, 0, 11, pal::UI_GREEN, pal::LINE_FINE);
  pen.line(Path().move(-5, 0).line(-1.5, 4).line(5.5, -4.5), 3.2, pal::WHITE);
  return pen.done();
}

// The timer stuck on a patty: it pops on, hops at a flip, shakes while it
// rings and shrinks away when taken off.
std::shared_ptr<rt::SymbolDef> pattyTimer() {
  ClipMaker inside("pattyTimerInside");
  inside.nest("color", framesOf("pattyTimerColor", 3, [](int f) { return timerBody(f, 15); }), 0, 0);
  inside.place("clock", "kitchenTimerClock", 0, 0);
  inside.draw("flip", flipIcon(), 0, 0);
  inside.draw("done", doneIcon(), 0, 0);
  auto insideDef = inside.done();

  ClipMaker clip("pattyTimerMC", 33);
  clip.label(1, "add").label(9, "remove").label(17, "flip").label(25, "ringing").label(33, "stopped");
  clip.stop(8).stop(16).stop(24).gotoAndPlay(32, 25).stop(33);
  auto& p = clip.nest("inside", insideDef, 0, 0);
  keys(p, {key(1, 0, 0, 0.2), key(5, 0, 0, 1.25), key(8, 0, 0, 1, 1, false),  // add
           key(9, 0, 0, 1), key(12, 0, -4, 1.15), key(16, 0, 0, 0, 1, false),  // remove
           key(17, 0, 0, 1), key(20, 0, -14, 1.1), key(24, 0, 0, 1, 1, false),  // flip
           key(25, 0, 0, 1, 1, true, -14), key(27, 0, -2, 1.08, 1, true, 14), key(29, 0, 0, 1, 1, true, -14),
           key(31, 0, -2, 1.08, 1, true, 14), key(32, 0, 0, 1, 1, false, 0),  // ringing
           key(33, 0, 0, 1, 1, false)});
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> pattyClip() {
  ClipMaker clip("pattyMC");
  clip.nest("bottom", framesOf("pattySide", 8, pattySide), 0, 0);
  clip.nest("top", framesOf("pattyFace", 8, pattyFace), 0, 0);
  clip.draw("grillmarks", grillMarks(), 0, 0);
  clip.nest("flipeffect", flipEffect(), 0, 0);
  clip.nest("timer", pattyTimer(), 84, 6);
  return clip.done();
}

// ---- The cook clock ----

Drawing grayBand(int frame, double r) {
  Pen pen;
  if (frame <= 1) return pen.done();
  // The ring of the band reached, in the colour of that doneness.
  static constexpr double from[] = {0, 0, 1, 3, 5, 7, 0};
  static constexpr double to[] = {0, 0, 3, 5, 7, 8, 8};
  static constexpr uint32_t colour[] = {0, 0, pal::PATTY_RARE, pal::PATTY_MEDIUM, pal::PATTY_WELL_DONE,
                                        pal::PATTY_BURNT, pal::PATTY_CHARRED};
  const double a0 = from[frame] * 45 - 90;
  const double a1 = to[frame] * 45 - 90;
  pen.line(Path().arc(0, 0, r, r, a0, a1), 4.5, colour[frame]).alpha(0.9);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildCookClock(const std::string& name, double size) {
  const double r = size / 2;
  const double d = size - 7;
  ClipMaker clip(name);
  Pen face;
  face.circle(0, 0, r, pal::WHITE, pal::LINE_FINE);
  for (int i = 0; i < 8; ++i) {
    const double a = (i * 45 - 90) * std::numbers::pi / 180;
    face.line(Path().move(std::cos(a) * (r - 1.5), std::sin(a) * (r - 1.5)).line(std::cos(a) * (r - 4), std::sin(a) * (r - 4)),
              1.4, pal::METAL);
  }
  clip.draw("face", face.done());
  Pen disc;
  disc.circle(d / 2, d / 2, d / 2, pal::UI_ORANGE, 0);
  clip.draw("color", disc.done(), -d / 2, -d / 2);
  clip.nest("masker", ClipMaker(name + "Masker").done(), -d / 2, -d / 2);
  clip.nest("gray", framesOf(name + "Gray", 6, [r](int f) { return grayBand(f, r - 2.5); }), 0, 0);
  Pen hand;
  hand.line(Path().move(0, 0).line(0, -(r - 4)), 2.4);
  hand.circle(0, 0, 2.4, pal::INK, 0);
  clip.draw("clockhand", hand.done());
  return clip.done();
}

namespace {

// ---- The info card ----

std::shared_ptr<rt::SymbolDef> hudCard() {
  return framesOf("pattyHudBg", 2, [](int frame) {
    Pen pen;
    const double tip = frame == 1 ? -1 : 1;
    pen.rect(-52, 0, 104, 64, 12, pal::CREAM_LIGHT, pal::LINE);
    // The pointer toward the patty, on the side it opened from.
    pen.path(Path().move(tip * 50, 20).line(tip * 62, 30).line(tip * 50, 40).close(), pal::CREAM_LIGHT, pal::LINE);
    pen.rect(tip * 49 - 3, 21, 6, 18, 0, pal::CREAM_LIGHT, 0);
    return pen.done();
  });
}

Drawing miniPatty(bool upper) {
  Pen pen;
  // Half a patty, the half the figure beside it counts, with an arrow.
  pen.ellipse(0, 3, 9, 4.5, pal::PATTY_WELL_DONE, pal::LINE_FINE);
  pen.ellipse(0, 0, 9, 4.5, pal::PATTY_MEDIUM, pal::LINE_FINE);
  const double tipY = upper ? -12 : 15;
  const double baseY = upper ? -6 : 9;
  pen.path(Path().move(-3, baseY).line(0, tipY).line(3, baseY).close(), upper ? pal::UI_GREEN : pal::UI_ORANGE,
           1.5);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> hudPercent() {
  ClipMaker clip("pattyHudPercent");
  clip.draw("", miniPatty(true), 0, 15);
  clip.draw("", miniPatty(false), 0, 37);
  // Narrow enough that "100%" ends clear of the thermometer beside it.
  TextStyle style{10, pal::INK, true, false, rt::TextAlignment::Left, 0, pal::INK};
  clip.text("top_txt", "0%", style, 12, 7, 32, 15);
  clip.text("bottom_txt", "0%", style, 12, 31, 32, 15);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> hudThermo() {
  ClipMaker clip("pattyHudThermo");
  Pen tube;
  tube.rect(0, 0, 10, 46, 5, pal::WHITE, pal::LINE_FINE);
  tube.circle(5, 50, 7, pal::WHITE, pal::LINE_FINE);
  clip.draw("", tube.done());
  // The fill warms from a cold blue to a glowing red.
  auto color = framesOf("pattyHudThermoColor", 10, [](int f) {
    Pen pen;
    const uint32_t c = pal::mix(pal::UI_BLUE, pal::UI_RED, (f - 1) / 9.0);
    pen.rect(2.5, 2.5, 5, 44, 2.5, c, 0);
    return pen.done();
  });
  clip.nest("thermo_color", color, 0, 0);
  Pen mask;
  mask.rect(0, -44, 10, 44, 0, pal::INK, 0);
  clip.draw("thermo_mask", mask.done(), 0, 46.5);
  Pen bulb;
  bulb.circle(5, 50, 4.8, pal::UI_RED, 0);
  clip.draw("", bulb.done());
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> hudClip() {
  ClipMaker inside("pattyHudInside");
  inside.nest("bg", hudCard(), 0, 0);
  inside.place("clock", "kitchenHudClock", -35, 32);
  inside.nest("percent", hudPercent(), -9, 4);
  inside.nest("thermo", hudThermo(), 37, 5);
  auto def = inside.done();
  ClipMaker clip("pattyHudMC");
  clip.nest("inside", def, 0, 0);
  return clip.done();
}

// ---- The timer tabs ----

Drawing tabFace(int frame) {
  Pen pen;
  // The level's mark on the face: a quarter, a half or three quarters round.
  const double share = frame * 0.25;
  const double a = share * 2 * std::numbers::pi;
  pen.circle(16, 24, 8.5, pal::WHITE, pal::LINE_FINE);
  pen.path(Path().move(16, 24).line(16, 15.5).arc(16, 24, 8.5, 8.5, -90, -90 + share * 360).close(),
           pal::lighter(timerColour(frame), 0.2), 0);
  pen.line(Path().move(16, 24).line(16 + 6.5 * std::sin(a), 24 - 6.5 * std::cos(a)), 2.2);
  pen.circle(16, 24, 1.8, pal::INK, 0);
  return pen.done();
}

Drawing tabBody(int frame) {
  Pen pen;
  const uint32_t c = timerColour(frame);
  pen.rect(11, 1, 10, 8, 2, pal::darker(c, 0.2), pal::LINE_FINE);
  pen.circle(16, 24, 14, c, pal::LINE);
  pen.line(Path().arc(16, 24, 10.5, 10.5, 200, 255), 2.5, pal::lighter(c, 0.6)).alpha(0.8);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> grabbableTimer() {
  ClipMaker clip("grabbableTimerMC");
  clip.nest("color", framesOf("grabbableTimerColor", 3, tabBody), 0, 0);
  clip.nest("clock", framesOf("grabbableTimerClock", 3, tabFace), 0, 0);
  return clip.done();
}

}  // namespace

Drawing pattyLook(int frame) {
  auto side = pattySide(frame);
  auto face = pattyFace(frame);
  auto out = std::make_shared<rt::VectorContent>(*side);
  out->paths.insert(out->paths.end(), face->paths.begin(), face->paths.end());
  return out;
}

Drawing timerTabLook(int type) {
  const int frame = std::clamp(type / 2, 1, 3);
  auto body = tabBody(frame);
  auto face = tabFace(frame);
  auto out = std::make_shared<rt::VectorContent>(*body);
  out->paths.insert(out->paths.end(), face->paths.begin(), face->paths.end());
  return out;
}

void registerPattySymbols(rt::SymbolLibrary& library) {
  library.registerBuilder("kitchenTimerClock", [] { return buildCookClock("kitchenTimerClock", 22); });
  library.registerBuilder("kitchenHudClock", [] { return buildCookClock("kitchenHudClock", 30); });
  library.registerBuilder("pattyMC", pattyClip);
  library.registerBuilder("pattyHudMC", hudClip);
  library.registerBuilder("grabbableTimerMC", grabbableTimer);
}

}  // namespace varovaZadi::art::kitchen
