#include <cmath>
#include <numbers>
#include <string>

#include "clips/minigames/BlastArt.h"
#include "clips/minigames/BlastSymbols.h"

namespace varovaZadi::art::blast {

using namespace palette;

namespace {

constexpr uint32_t PANCAKE = 0xf0b45a;
constexpr uint32_t PANCAKE_RIM = 0xc97a2e;
constexpr uint32_t BUTTER = 0xfff08a;
constexpr uint32_t SYRUP = 0xa0521c;
constexpr uint32_t TOAST = 0xe39a4a;
constexpr uint32_t TOAST_CRUST = 0x9a5424;
constexpr uint32_t CINNAMON = 0x7a3e1c;
constexpr uint32_t WAFFLE = 0xf2b650;
constexpr uint32_t WAFFLE_DEEP = 0xc98a34;
constexpr uint32_t SILHOUETTE = 0x8a8078;

}  // namespace

void drawBread(Pen& pen, int kind, bool grey) {
  const auto tone = [&](uint32_t c) { return grey ? mix(c, SILHOUETTE, 0.85) : c; };
  switch (kind) {
    case 0: {  // A fluffy pancake with a pat of butter and a run of syrup.
      pen.ellipse(0, 4, 31, 12, tone(PANCAKE_RIM), LINE);
      pen.ellipse(0, 0, 30, 11, tone(PANCAKE), LINE_FINE);
      if (grey) break;
      pen.path(Path().move(-16, -2).quad(-6, -8, 8, -5).quad(18, -2, 12, 3).quad(4, 9, -2, 5).quad(-8, 12, -14, 6)
                   .quad(-20, 3, -16, -2).close(),
               SYRUP, LINE_FINE);
      pen.path(Path().move(-7, -6).line(5, -8).line(8, -3).line(-4, -1).close(), BUTTER, LINE_FINE);
      pen.ellipse(-14, -4, 6, 2, WHITE, 0).alpha(0.45);
      break;
    }
    case 1: {  // A slice of French toast, crust and all, dusted with cinnamon.
      Path slice;
      slice.move(0, -13).quad(-16, -15, -24, -9).quad(-32, -3, -26, 4).line(-24, 12).line(0, 12).mirrorClose();
      pen.path(slice, tone(TOAST_CRUST), LINE);
      Path face;
      face.move(0, -9).quad(-13, -11, -20, -6).quad(-26, -1, -21, 4).line(-19, 8).line(0, 8).mirrorClose();
      pen.path(face, tone(TOAST), 0);
      if (grey) break;
      for (const auto& [x, y] : {std::pair{-12.0, -3.0}, {-4.0, 2.0}, {6.0, -4.0}, {13.0, 3.0}, {1.0, -7.0}, {-15.0, 4.0}}) {
        pen.circle(x, y, 1.6, CINNAMON, 0);
      }
      pen.path(Path().move(-8, -3).line(4, -4).line(6, 1).line(-6, 2).close(), BUTTER, LINE_FINE);
      break;
    }
    default: {  // A round waffle with its grid of pockets.
      pen.ellipse(0, 3, 31, 13, tone(WAFFLE_DEEP), LINE);
      pen.ellipse(0, 0, 29, 11, tone(WAFFLE), LINE_FINE);
      for (int i = -2; i <= 2; ++i) {
        const double x = i * 10;
        const double half = 11 * std::sqrt(std::max(0.0, 1 - (x / 29) * (x / 29)));
        pen.line(Path().move(x, -half + 1).line(x, half - 1), 2.2, tone(WAFFLE_DEEP));
      }
      for (int j = -1; j <= 1; ++j) {
        const double y = j * 5;
        const double half = 29 * std::sqrt(std::max(0.0, 1 - (y / 11) * (y / 11)));
        pen.line(Path().move(-half + 1, y).line(half - 1, y), 2.2, tone(WAFFLE_DEEP));
      }
      if (grey) break;
      pen.path(Path().move(-6, -4).line(6, -5).line(7, 0).line(-5, 1).close(), BUTTER, LINE_FINE);
      pen.ellipse(-15, -5, 6, 2, WHITE, 0).alpha(0.4);
      break;
    }
  }
}

namespace {

// A clip with one stopped frame per bread, labelled with its name.
ClipMaker breadFrames(const std::string& name, int perBread = 1) {
  ClipMaker c(name, 3 * perBread);
  c.startStopped();
  return c;
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildStandin() {
  ClipMaker c = breadFrames("blastStandin");
  for (int k = 0; k < 3; ++k) {
    c.label(k + 1, BREADS[k]);
    Pen pen;
    drawBread(pen, k);
    c.draw("", pen.done(), 0, 0, k + 1, k + 1);
  }
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildShadow() {
  ClipMaker c = breadFrames("blastShadow");
  for (int k = 0; k < 3; ++k) {
    c.label(k + 1, BREADS[k]);
    Pen pen;
    // French toast throws a squarer shadow than the round breads.
    if (k == 1) {
      pen.rect(-26, -9, 52, 18, 8, GROUND_SHADOW, 0).alpha(0.3);
    } else {
      pen.ellipse(0, 0, 30, 10, GROUND_SHADOW, 0).alpha(0.3);
    }
    c.draw("", pen.done(), 0, 0, k + 1, k + 1);
  }
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildBreadHalf(bool top) {
  ClipMaker c = breadFrames(top ? "blastBreadTop" : "blastBreadBottom");
  for (int k = 0; k < 3; ++k) {
    c.label(k + 1, BREADS[k]);
    Pen pen;
    drawBread(pen, k);
    c.draw("", pen.done(), 0, top ? -3 : 3, k + 1, k + 1);
  }
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildFlyingBread() {
  // The bread in depth: two halves, the top one lifted a touch. The game
  // keeps it hidden and draws its flat picture instead.
  ClipMaker c("FlyingBreadProp");
  c.place("bottom", "blastBreadBottom", 0, 0);
  c.place("top", "blastBreadTop", 0, -0.228311);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildHitIcon() {
  // For each bread an outline still to earn, then the bread itself on a
  // gold coin once hit.
  ClipMaker c("blastHitIcon", 6);
  c.startStopped();
  const auto small = [&c](const Pen& pen, int frame) {
    auto& placed = c.draw("", pen.done(), 0, 0, frame, frame);
    placed.keys.front().scaleX = placed.keys.front().scaleY = 0.72;
  };
  for (int k = 0; k < 3; ++k) {
    const int unearned = 2 * k + 1, earned = 2 * k + 2;
    c.label(unearned, std::string(BREADS[k]) + "_unearned").label(earned, std::string(BREADS[k]) + "_earned");
    Pen off;
    off.circle(0, 0, 27, mix(CREAM, SKY_TOP, 0.3), LINE);
    c.draw("", off.done(), 0, 0, unearned, unearned);
    Pen outline;
    drawBread(outline, k, true);
    small(outline, unearned);
    Pen on;
    on.circle(0, 0, 27, GOLD, LINE);
    on.circle(0, 0, 22, GOLD_PALE, 0).alpha(0.6);
    c.draw("", on.done(), 0, 0, earned, earned);
    Pen bread;
    drawBread(bread, k);
    small(bread, earned);
  }
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildShotIcon() {
  // A syrup-bottle cartridge for the popper: red with a gold cap.
  Pen pen;
  pen.rect(-10, -18, 20, 40, 6, SHOP_RED, LINE);
  pen.rect(-10, -26, 20, 12, 4, GOLD, LINE);
  pen.rect(-6, -10, 4, 26, 2, WHITE, 0).alpha(0.45);
  ClipMaker c("blastShotIcon");
  c.draw("", pen.done());
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildSplash() {
  // Crumbs and a starburst flying apart, then nothing: the game plays it
  // from its first frame where a shot hit.
  ClipMaker c("blastSplash", SPLASH_END);
  c.stop(SPLASH_END);
  Pen burst;
  Path star;
  for (int i = 0; i < 16; ++i) {
    const double a = std::numbers::pi * 2 * i / 16;
    const double r = i % 2 == 0 ? 46 : 22;
    if (i == 0) {
      star.move(r * std::cos(a), r * std::sin(a));
    } else {
      star.line(r * std::cos(a), r * std::sin(a));
    }
  }
  burst.path(star.close(), GOLD, LINE);
  burst.circle(0, 0, 16, WHITE, 0).alpha(0.8);
  auto& b = c.draw("", burst.done(), 0, 0, 1, SPLASH_END - 1);
  keys(b, {key(1, 0, 0, 0.4, 1), key(4, 0, 0, 1.2, 1), key(SPLASH_END - 1, 0, 0, 1.5, 0, false)});
  for (int i = 0; i < 8; ++i) {
    const double a = std::numbers::pi * 2 * (i + 0.5) / 8;
    Pen crumb;
    crumb.path(Path().move(-6, -4).line(5, -6).line(7, 4).line(-4, 6).close(), i % 2 ? PANCAKE : TOAST_CRUST,
               LINE_FINE);
    auto& p = c.draw("", crumb.done(), 0, 0, 1, SPLASH_END - 1);
    keys(p, {key(1, 0, 0, 1, 1), key(SPLASH_END - 1, 70 * std::cos(a), 70 * std::sin(a) + 20, 0.6, 0, false)});
  }
  c.text("", "POP!", TextStyle{30, WHITE, true, false, rt::TextAlignment::Center, 5, INK}, -60, -74, 120, 40, 2,
         SPLASH_END - 2);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildFlasher() {
  // The whole field blinks white for a moment on every shot.
  ClipMaker c("blastFlasher", FLASH_END);
  c.startStopped().label(FLASH, "flash").stop(FLASH_END);
  Pen pen;
  pen.rect(stage::DRAWN_LEFT * FIELD_SCALE, -200, (stage::DRAWN_RIGHT - stage::DRAWN_LEFT) * FIELD_SCALE, 1168, 0,
           WHITE, 0);
  auto& flash = c.draw("", pen.done(), 0, 0, FLASH, FLASH_END - 1);
  keys(flash, {key(FLASH, 0, 0, 1, 0.55), key(FLASH_END - 1, 0, 0, 1, 0, false)});
  return c.done();
}

}  // namespace varovaZadi::art::blast
