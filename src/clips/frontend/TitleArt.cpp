#include <cmath>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/frontend/FrontEndSymbols.h"

// The title clip is drawn in its own 1024 x 768 units; the screen scales it
// to the stage.
namespace varovaZadi::art {
namespace {

constexpr double W = 1024, H = 768;

uint32_t darker(uint32_t c) {
  auto ch = [c](int s) { return static_cast<uint32_t>(((c >> s) & 0xff) * 7 / 10) << s; };
  return ch(16) | ch(8) | ch(0);
}

uint32_t lighter(uint32_t c) {
  auto ch = [c](int s) {
    const uint32_t v = (c >> s) & 0xff;
    return (v + (255 - v) * 4 / 10) << s;
  };
  return ch(16) | ch(8) | ch(0);
}

std::shared_ptr<const rt::VectorContent> cloud(double x, double y, double s) {
  Pen pen;
  pen.path("M" + std::to_string(x - 90 * s) + " " + std::to_string(y) + " q0 -" + std::to_string(40 * s) + " " +
               std::to_string(40 * s) + " -" + std::to_string(38 * s) + " q20 -" + std::to_string(46 * s) + " " +
               std::to_string(70 * s) + " -" + std::to_string(30 * s) + " q40 -" + std::to_string(30 * s) + " " +
               std::to_string(70 * s) + " " + std::to_string(14 * s) + " q40 0 " + std::to_string(40 * s) + " " +
               std::to_string(54 * s) + " Z",
           0xffffff, 4, 0x8fb8d8);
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
  pen.shade(-220, 0, W + 440, H, 0, 0x6ec6f0, 0xd9f3ff, 0);
  // Sun with rays.
  pen.circle(860, 120, 120, 0xfff2b0, 0).alpha(0.5);
  pen.circle(860, 120, 70, 0xffd23f, 5);
  // Rolling hills.
  pen.path("M-220 500 Q-100 450 0 520 Q180 420 380 500 Q560 570 760 470 Q900 410 1024 470 Q1140 520 1244 480 L1244 768 L-220 768 Z",
           0x8fd35a, 5, 0x3f7a2a);
  pen.path("M-220 580 Q-110 560 0 600 Q240 540 520 600 Q780 660 1024 590 Q1140 560 1244 600 L1244 768 L-220 768 Z", 0x6dbb45,
           5, 0x3f7a2a);
  // The pavement in front of the shop.
  pen.path("M-220 690 L1244 690 L1244 768 L-220 768 Z", 0xe6c79a, 5);
  pen.line("M-220 712 L1244 712", 3, 0xc9a574);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> shop() {
  Pen pen;
  // The building, centred on x 512, standing on y 690.
  pen.rect(302, 430, 420, 262, 6, 0xfff0d4, 6);
  pen.path("M282 440 L742 440 L722 380 L302 380 Z", 0xe8473b, 6);
  for (int i = 0; i < 7; ++i) {
    const double x = 302 + i * 60;
    pen.path("M" + std::to_string(x) + " 440 q30 30 60 0 Z", i % 2 == 0 ? 0xffffff : 0xe8473b, 4);
  }
  pen.rect(330, 490, 120, 110, 8, 0x9fe0ff, 5).line("M390 490 L390 600 M330 545 L450 545", 4);
  pen.rect(574, 490, 120, 110, 8, 0x9fe0ff, 5).line("M634 490 L634 600 M574 545 L694 545", 4);
  pen.rect(472, 520, 80, 170, 8, 0xb4652e, 5).circle(538, 610, 6, 0xffd23f, 3);
  // A giant burger on the roof.
  pen.path("M412 372 Q412 282 512 282 Q612 282 612 372 Z", 0xf2a93b, 6);
  pen.circle(470, 318, 5, 0xfff3d0, 0).circle(512, 302, 5, 0xfff3d0, 0).circle(556, 320, 5, 0xfff3d0, 0);
  pen.path("M400 372 Q430 388 456 372 Q484 390 512 372 Q540 390 568 372 Q596 388 624 372 L624 382 L400 382 Z",
           0x6fcf3a, 4);
  pen.rect(404, 378, 216, 20, 10, 0x8a4b24, 5);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> titleLogo() {
  ClipMaker clip("splashTitleLogo");
  Pen pen;
  pen.path("M-300 -50 Q0 -110 300 -50 L290 60 Q0 10 -290 60 Z", 0xffd23f, 7);
  pen.path("M-300 -50 Q0 -110 300 -50 L298 -30 Q0 -90 -298 -30 Z", 0xffffff, 0).alpha(0.4);
  clip.back(pen.done());
  TextStyle big{86, 0xe8473b, true, false, rt::TextAlignment::Center, 8, INK};
  clip.text("", "TOLVENNA", big, -320, -70, 640, 110);
  TextStyle small{26, 0xffffff, true, false, rt::TextAlignment::Center, 5, INK};
  clip.text("", "BURGER SHOP", small, -200, 30, 400, 40);
  return clip.done();
}

std::shared_ptr<const rt::VectorContent> gear() {
  Pen pen;
  std::string d = "M";
  for (int i = 0; i < 16; ++i) {
    const double a = i * 3.14159265 / 8;
    const double r = i % 2 == 0 ? 44 : 34;
    const double a2 = a + 3.14159265 / 8 * 0.6;
    d += std::to_string(std::cos(a) * r) + " " + std::to_string(std::sin(a) * r) + " L" +
         std::to_string(std::cos(a2) * r) + " " + std::to_string(std::sin(a2) * r) + " L";
  }
  d.resize(d.size() - 2);
  d += " Z";
  pen.circle(0, 0, 52, 0x4aa3df, 6);
  pen.path(d, 0xffffff, 4);
  pen.circle(0, 0, 14, 0x4aa3df, 4);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildButton(const std::string& name, const std::string& label, double w, double h,
                                           uint32_t color, double textSize) {
  ClipMaker clip(name);
  Pen pen;
  pen.rect(-w / 2, -h / 2 + 6, w, h, h / 2.4, darker(color), 0);
  pen.rect(-w / 2, -h / 2, w, h, h / 2.4, color, 5);
  pen.line("M" + std::to_string(-w / 2 + h / 2.4) + " " + std::to_string(-h / 2 + 10) + " L" +
               std::to_string(w / 2 - h / 2.4) + " " + std::to_string(-h / 2 + 10),
           5, lighter(color));
  clip.back(pen.done());
  TextStyle style{textSize, 0xffffff, true, false, rt::TextAlignment::Center, textSize / 6, INK};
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
    pen.ring(cx, cy, r, outer, 0x1a0f08);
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
  auto& loretta = clip.place("", "loretta", 810, 712);
  loretta.keys[0].scaleX = -1.15;
  loretta.keys[0].scaleY = 1.15;
  clip.nest("", titleLogo(), 512, 150).mouseEnabled = false;
  clip.placeButton("play_btn", "splashPlayButton", 512, 630);
  clip.button("settings_btn", gear(), 80, 690);
  clip.placeButton("moregames_btn", "splashMoreGamesButton", 900, 700);
  TextStyle caption{20, 0xffffff, true, false, rt::TextAlignment::Center, 4, INK};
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
  pen.path("M0 0 L1024 0 L1024 768 L0 768 Z M20 60 L20 748 L1004 748 L1004 60 Z", 0x1a0f08, 0).alpha(0.55);
  pen.rect(12, 52, 1000, 704, 18, 0xfff0d4, 8);
  pen.rect(20, 60, 984, 688, 10, 0xffffff, 3);
  clip.back(pen.done());
  clip.placeButton("close_btn", "splashCloseButton", 990, 60);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildCloseButton() {
  ClipMaker clip("splashCloseButton");
  Pen pen;
  pen.circle(0, 4, 30, 0xa02a22, 0).circle(0, 0, 30, 0xe8473b, 5);
  pen.line("M-11 -11 L11 11 M11 -11 L-11 11", 8, 0xffffff);
  clip.back(pen.done());
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildCloudStrip() { return cloudStrip(); }

}  // namespace varovaZadi::art
