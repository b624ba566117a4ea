#include <cmath>
#include <numbers>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/frontend/FrontEndSymbols.h"

// The title clip is drawn in its own 1024 x 768 units; the screen scales it
// to the stage.
namespace varovaZadi::art {
using namespace palette;
namespace {

constexpr double W = 1024, H = 768;

// Four puffs along a flat bottom, `s` times the size of the smallest.
std::shared_ptr<const rt::VectorContent> cloud(double x, double y, double s) {
  Pen pen;
  pen.path(Path()
               .move(x - 90 * s, y)
               .quadBy(0, -40 * s, 40 * s, -38 * s)
               .quadBy(20, -46 * s, 70 * s, -30 * s)
               .quadBy(40, -30 * s, 70 * s, 14 * s)
               .quadBy(40, 0, 40 * s, 54 * s)
               .close(),
           CLOUD, LINE, CLOUD_EDGE);
  return pen.done();
}

// The strip of clouds: three periods of 1460 units, so that it always covers
// the picture between its wraps.
std::shared_ptr<rt::SymbolDef> cloudStrip() {
  ClipMaker clip("splashClouds");
  const double xs[] = {120, 470, 760, 1150};
  const double ys[] = {130, 70, 170, 100};
  const double ss[] = {1.2, 0.8, 1.0, 1.4};
  for (int period = 0; period < 3; ++period) {
    for (int i = 0; i < 4; ++i) {
      clip.draw("", cloud(xs[i] + period * 1460, ys[i], ss[i]));
    }
  }
  return clip.done();
}

std::shared_ptr<const rt::VectorContent> scenery() {
  Pen pen;
  // The sky, hills and pavement reach past the picture on both sides, as far
  // as the widest window shows (137 stage points, 220 of these units).
  pen.shade(-220, 0, W + 440, H, 0, SKY_TOP, SKY_BOTTOM, 0);
  // Sun with rays.
  pen.circle(860, 120, 120, GOLD_PALE, 0).alpha(0.5);
  pen.circle(860, 120, 70, SUN, 5);
  // Rolling hills.
  pen.path("M-220 500 Q-100 450 0 520 Q180 420 380 500 Q560 570 760 470 Q900 410 1024 470 Q1140 520 1244 480 L1244 768 L-220 768 Z",
           GRASS, 5, GRASS_EDGE);
  pen.path("M-220 580 Q-110 560 0 600 Q240 540 520 600 Q780 660 1024 590 Q1140 560 1244 600 L1244 768 L-220 768 Z", GRASS_DARK,
           5, GRASS_EDGE);
  // The pavement in front of the shop.
  pen.rect(-220, 690, W + 440, H - 690, 0, PAVEMENT, 5);
  pen.line("M-220 712 L1244 712", 3, PAVEMENT_LINE);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> shop() {
  Pen pen;
  // The building, centred on x 512, standing on y 690.
  pen.rect(302, 430, 420, 262, 6, CREAM, 6);
  pen.path("M282 440 L742 440 L722 380 L302 380 Z", SHOP_RED, 6);
  // The awning's scallops, white and red by turns.
  for (int i = 0; i < 7; ++i) {
    pen.path(Path().move(302 + i * 60, 440).quadBy(30, 30, 60, 0).close(), i % 2 == 0 ? WHITE : SHOP_RED, 4);
  }
  pen.rect(330, 490, 120, 110, 8, GLASS, 5).line("M390 490 L390 600 M330 545 L450 545", 4);
  pen.rect(574, 490, 120, 110, 8, GLASS, 5).line("M634 490 L634 600 M574 545 L694 545", 4);
  pen.rect(472, 520, 80, 170, 8, WOOD, 5).circle(538, 610, 6, GOLD, 3);
  // A giant burger on the roof.
  pen.path("M412 372 Q412 282 512 282 Q612 282 612 372 Z", BUN, 6);
  pen.circle(470, 318, 5, SESAME, 0).circle(512, 302, 5, SESAME, 0).circle(556, 320, 5, SESAME, 0);
  pen.path("M400 372 Q430 388 456 372 Q484 390 512 372 Q540 390 568 372 Q596 388 624 372 L624 382 L400 382 Z",
           LETTUCE, 4);
  pen.rect(404, 378, 216, 20, 10, EMBLEM_PATTY, 5);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> titleLogo() {
  ClipMaker clip("splashTitleLogo");
  Pen pen;
  pen.path(Path().move(0, -80).quad(150, -80, 300, -50).line(290, 60).quad(145, 35, 0, 35).mirrorClose(), GOLD, 7);
  pen.path(Path().move(0, -80).quad(150, -80, 300, -50).line(298, -30).quad(149, -60, 0, -60).mirrorClose(), WHITE, 0)
      .alpha(0.4);
  clip.back(pen.done());
  TextStyle big{86, SHOP_RED, true, false, rt::TextAlignment::Center, 8, INK};
  clip.text("", "TOLVENNA", big, -320, -70, 640, 110);
  TextStyle small{26, WHITE, true, false, rt::TextAlignment::Center, 5, INK};
  clip.text("", "BURGER SHOP", small, -200, 30, 400, 40);
  return clip.done();
}

std::shared_ptr<const rt::VectorContent> gear() {
  // Eight teeth: each step of 22.5 degrees is a flat run at the tooth's
  // radius or the gap's, 60 percent of the step long.
  Path teeth;
  for (int i = 0; i < 16; ++i) {
    const double a = i * std::numbers::pi / 8, a2 = a + std::numbers::pi / 8 * 0.6;
    const double r = i % 2 == 0 ? 44 : 34;
    teeth.to(std::cos(a) * r, std::sin(a) * r).line(std::cos(a2) * r, std::sin(a2) * r);
  }
  Pen pen;
  pen.circle(0, 0, 52, UI_BLUE, 6);
  pen.path(teeth.close(), WHITE, 4);
  pen.circle(0, 0, 14, UI_BLUE, 4);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildButton(const std::string& name, const std::string& label, double w, double h,
                                           uint32_t color, double textSize) {
  ClipMaker clip(name);
  Pen pen;
  pen.rect(-w / 2, -h / 2 + 6, w, h, h / 2.4, darker(color), 0);
  pen.rect(-w / 2, -h / 2, w, h, h / 2.4, color, 5);
  // The shine along the top, between the rounded ends.
  pen.line(Path().move(-w / 2 + h / 2.4, -h / 2 + 10).line(w / 2 - h / 2.4, -h / 2 + 10), 5, lighter(color));
  clip.back(pen.done());
  TextStyle style{textSize, WHITE, true, false, rt::TextAlignment::Center, textSize / 6, INK};
  clip.text("label", label, style, -w / 2, -textSize * 0.72, w, textSize * 1.5);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildIris() {
  // 1-12 "irisin" opening, 13 "open" resting (nothing drawn), 14-26
  // "irisout" closing to black on the last frame.
  constexpr int IN = 12, OUT_START = 14, LAST = 26;
  ClipMaker clip("splashIris", LAST);
  clip.label(1, "irisin").label(IN + 1, "open").label(OUT_START, "irisout");
  clip.stop(IN + 1).stop(LAST);
  const double cx = W / 2, cy = H / 2, full = 660, outer = 2400;
  auto ringAt = [&](int frame, double t) {
    Pen pen;
    const double r = full * t * t;
    pen.ring(cx, cy, r, outer, NIGHT);
    if (r > 2) pen.ring(cx, cy, r, r + 10, INK);
    clip.draw("", pen.done(), 0, 0, frame, frame);
  };
  for (int f = 1; f <= IN; ++f) ringAt(f, static_cast<double>(f - 1) / IN);
  for (int f = OUT_START; f <= LAST; ++f) ringAt(f, 1.0 - static_cast<double>(f - OUT_START + 1) / (LAST - OUT_START + 1));
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildTitleScreen() {
  ClipMaker clip("splashScreenMC");
  clip.startStopped();
  clip.back(scenery());
  clip.place("clouds", "splashClouds", -218, 0).mouseEnabled = false;
  clip.draw("", shop());
  auto& dwight = clip.place("", "dwight", 220, 712);
  dwight.keys[0].scaleX = dwight.keys[0].scaleY = 1.15;
  // Loretta stands by the shop's corner, her feet clear of MORE GAMES.
  auto& loretta = clip.place("", "loretta", 738, 712);
  loretta.keys[0].scaleX = -1.15;
  loretta.keys[0].scaleY = 1.15;
  clip.nest("", titleLogo(), 512, 150).mouseEnabled = false;
  clip.placeButton("play_btn", "splashPlayButton", 512, 630);
  clip.button("settings_btn", gear(), 80, 690);
  clip.placeButton("moregames_btn", "splashMoreGamesButton", 900, 700);
  TextStyle caption{20, WHITE, true, false, rt::TextAlignment::Center, 4, INK};
  clip.text("promolabel", "MORE FUN GAMES", caption, 56, 234, 300, 30);
  for (int i = 1; i <= 3; ++i) clip.place("promo" + std::to_string(i), "emptyHolder", 40 + (i - 1) * 114, 268);
  clip.place("settings", "splashSettingsPanel", 512, 384);
  clip.place("moregamesMC", "splashMoreGamesFrame", 0, 0);
  auto& iris = clip.place("iris", "splashIris", 0, 0);
  iris.mouseEnabled = false;
  iris.mouseChildren = false;
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildMoreGamesFrame() {
  ClipMaker clip("splashMoreGamesFrame");
  Pen pen;
  pen.path("M0 0 L1024 0 L1024 768 L0 768 Z M20 60 L20 748 L1004 748 L1004 60 Z", NIGHT, 0).alpha(0.55);
  pen.rect(12, 52, 1000, 704, 18, CREAM, 8);
  pen.rect(20, 60, 984, 688, 10, WHITE, 3);
  clip.back(pen.done());
  clip.placeButton("close_btn", "splashCloseButton", 990, 60);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildCloseButton() {
  ClipMaker clip("splashCloseButton");
  Pen pen;
  pen.circle(0, 4, 30, SHOP_RED_DEEP, 0).circle(0, 0, 30, SHOP_RED, 5);
  pen.line("M-11 -11 L11 11 M11 -11 L-11 11", 8, WHITE);
  clip.back(pen.done());
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildCloudStrip() { return cloudStrip(); }

}  // namespace varovaZadi::art
