#include "clips/minigames/BlastSymbols.h"

#include <cmath>
#include <string>

#include "clips/minigames/BlastArt.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace art::blast {

using namespace palette;

namespace {

constexpr double S = FIELD_SCALE;
// The meadow's vanishing point, where every point in depth runs to.
constexpr double VANISH_X = 440;
constexpr double HORIZON = 320;
constexpr double LEFT = stage::DRAWN_LEFT * S;
constexpr double RIGHT = stage::DRAWN_RIGHT * S;
constexpr double TOP = -200;
constexpr double BOTTOM = 968;

TextStyle hudText(double size, uint32_t colour = WHITE) {
  return TextStyle{size, colour, true, false, rt::TextAlignment::Center, 5, INK};
}

// A wide morning sky, soft hills on the horizon and a mown meadow whose
// stripes run to the vanishing point, so the depth reads at a glance.
std::shared_ptr<const rt::VectorContent> meadow() {
  Pen pen;
  pen.shade(LEFT, TOP, RIGHT - LEFT, HORIZON - TOP + 40, 0, SKY_TOP, SKY_BOTTOM, 0);
  pen.circle(950, 196, 56, SUN, 0).alpha(0.3);
  pen.circle(950, 196, 40, SUN, LINE);
  for (const auto& [x, y, w] : {std::tuple{140.0, 90.0, 1.0}, {560.0, 60.0, 0.8}, {1180.0, 150.0, 1.1}, {-260.0, 170.0, 0.9}}) {
    Path cloud;
    cloud.move(x - 70 * w, y + 20 * w).quad(x - 80 * w, y - 10 * w, x - 40 * w, y - 10 * w)
        .quad(x - 20 * w, y - 46 * w, x + 16 * w, y - 22 * w).quad(x + 56 * w, y - 36 * w, x + 64 * w, y)
        .quad(x + 90 * w, y + 4 * w, x + 76 * w, y + 20 * w).close();
    pen.path(cloud, CLOUD, LINE_FINE, CLOUD_EDGE);
  }
  // Far hills on the horizon, a row of round trees in front of them.
  Path hills;
  hills.move(LEFT, HORIZON + 4);
  for (double x = LEFT; x < RIGHT; x += 260) hills.quad(x + 130, HORIZON - 70, x + 260, HORIZON + 4);
  hills.line(RIGHT, HORIZON + 30).line(LEFT, HORIZON + 30).close();
  pen.path(hills, mix(GRASS_DARK, SKY_BOTTOM, 0.45), LINE_FINE, GRASS_EDGE);
  for (double x = LEFT + 30; x < RIGHT; x += 74) {
    const double r = 14 + std::fmod(x * 0.37, 9);
    pen.rect(x - 2, HORIZON - 6, 4, 12, 1, WOOD_DARK, 0);
    pen.path(Path().arc(x, HORIZON - 8 - r * 0.6, r, r, 0, 360).close(), mix(GRASS_DARK, GRASS_EDGE, 0.3), LINE_FINE, GRASS_EDGE);
  }
  pen.rect(LEFT, HORIZON, RIGHT - LEFT, BOTTOM - HORIZON, 0, GRASS, 0);
  // Mown stripes, alternate wedges from the vanishing point to the front.
  for (int i = -7; i < 7; i += 2) {
    const double a = VANISH_X + i * 150, b = VANISH_X + (i + 1) * 150;
    pen.path(Path().move(VANISH_X + (a - VANISH_X) / 40, HORIZON).line(a, BOTTOM).line(b, BOTTOM)
                 .line(VANISH_X + (b - VANISH_X) / 40, HORIZON).close(),
             GRASS_DARK, 0);
  }
  pen.line(Path().move(LEFT, HORIZON).line(RIGHT, HORIZON), LINE_FINE, GRASS_EDGE);
  // Tufts and daisies at the front, where the breads leap from.
  for (double x = LEFT + 20; x < RIGHT; x += 46) {
    const double y = 740 + std::fmod(x * 0.61, 20);
    pen.path(Path().move(x - 12, y + 10).line(x - 6, y - 10).line(x, y + 4).line(x + 6, y - 14).line(x + 12, y + 10).close(),
             GRASS_DARK, LINE_FINE, GRASS_EDGE);
    if (std::fmod(x, 3 * 46) < 46) {
      pen.circle(x + 14, y - 6, 6, WHITE, LINE_FINE);
      pen.circle(x + 14, y - 6, 2.5, GOLD, 0);
    }
  }
  return pen.done();
}

// A companion: a round pup (cookie, tan with a brown ear) or a cat
// (pickle, green-grey with stripes), sitting at the meadow's corner.
void drawCompanion(Pen& pen, bool pickle, bool laughing, double bob) {
  const uint32_t fur = pickle ? 0x9fb98a : 0xe0b27a;
  const uint32_t patch = pickle ? 0x6f8a5a : WOOD;
  const double y = -bob;
  pen.ellipse(0, 60 + y * 0.3, 46, 12, GROUND_SHADOW, 0).alpha(0.2);
  pen.ellipse(0, 30 + y, 38, 34, fur, LINE);  // body
  pen.ellipse(-20, 58 + y, 12, 8, fur, LINE_FINE);
  pen.ellipse(20, 58 + y, 12, 8, fur, LINE_FINE);
  if (pickle) {
    pen.path(Path().move(30, 44 + y).quad(64, 40 + y, 56, 4 + y), fur, 0);
    pen.line(Path().move(30, 44 + y).quad(64, 40 + y, 56, 4 + y), 9, INK);
    pen.line(Path().move(30, 44 + y).quad(64, 40 + y, 56, 4 + y), 5, fur);
    for (int i = -1; i <= 1; ++i) pen.line(Path().move(i * 12, 2 + y).line(i * 12, 14 + y), 3, patch);
  }
  const double hy = -22 + y;
  if (pickle) {
    for (int side : {-1, 1}) {
      pen.path(Path().move(side * 30, hy - 10).line(side * 34, hy - 46).line(side * 8, hy - 30).close(), fur, LINE);
      pen.path(Path().move(side * 27, hy - 16).line(side * 29, hy - 36).line(side * 14, hy - 28).close(), CHEEK, 0);
    }
  } else {
    pen.path(Path().move(-26, hy - 24).quad(-52, hy - 20, -44, hy + 16).quad(-30, hy + 12, -22, hy - 10).close(), patch, LINE);
    pen.path(Path().move(26, hy - 24).quad(52, hy - 20, 44, hy + 16).quad(30, hy + 12, 22, hy - 10).close(), fur, LINE);
  }
  pen.circle(0, hy, 32, fur, LINE);  // head
  if (!pickle) pen.circle(14, hy - 12, 10, patch, 0);
  pen.ellipse(0, hy + 12, 14, 10, lighter(fur, 0.5), 0);
  if (laughing) {
    pen.line(Path().move(-18, hy - 4).quad(-12, hy - 11, -6, hy - 4), 3.5);
    pen.line(Path().move(6, hy - 4).quad(12, hy - 11, 18, hy - 4), 3.5);
    pen.path(Path().move(-12, hy + 10).quad(0, hy + 34, 12, hy + 10).close(), MOUTH_INSIDE, LINE_FINE);
    pen.ellipse(0, hy + 20, 5, 4, TONGUE, 0);
  } else {
    pen.circle(-12, hy - 6, 5, INK, 0);
    pen.circle(12, hy - 6, 5, INK, 0);
    pen.circle(-10, hy - 8, 1.8, WHITE, 0);
    pen.circle(14, hy - 8, 1.8, WHITE, 0);
    pen.line(Path().move(-8, hy + 14).quad(0, hy + 20, 8, hy + 14), 3);
  }
  pen.ellipse(0, hy + 6, 6, 4, pickle ? CHEEK : INK, 0);
  pen.circle(-20, hy + 10, 6, CHEEK, 0).alpha(0.5);
  pen.circle(20, hy + 10, 6, CHEEK, 0).alpha(0.5);
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildCompanion(bool pickle) {
  ClipMaker c(pickle ? "blastPickle" : "blastCookie", LAUGH_END);
  c.label(WALK, "walk").stop(WALK_END).label(LAUGH, "laugh").stop(LAUGH_END);
  // Trots in from the left with a hop in each step, then sits.
  Pen sit;
  drawCompanion(sit, pickle, false, 0);
  auto& walking = c.draw("", sit.done(), 0, 0, WALK, WALK_END);
  std::vector<rt::TimelineKey> trot;
  for (int f = WALK; f < WALK_END; f += 4) trot.push_back(key(f, -220 + 220.0 * (f - 1) / (WALK_END - 1), f % 8 == 1 ? 0 : -10));
  trot.push_back(key(WALK_END, 0, 0, 1, 1, false));
  for (const rt::TimelineKey& k : trot) keys(walking, {k});
  // Rolls about laughing, with a "HA HA!" above.
  Pen laugh;
  drawCompanion(laugh, pickle, true, 0);
  auto& laughing = c.draw("", laugh.done(), 0, 0, LAUGH, LAUGH_END - 1);
  for (int f = LAUGH; f < LAUGH_END - 1; f += 3) {
    keys(laughing, {key(f, 0, (f - LAUGH) % 6 == 0 ? 0 : -12, 1, 1, true, (f - LAUGH) % 6 == 0 ? -6 : 6)});
  }
  keys(laughing, {key(LAUGH_END - 1, 0, 0, 1, 1, false)});
  c.text("", "HA HA!", hudText(24, GOLD), -70, -140, 140, 34, LAUGH + 2, LAUGH_END - 4);
  c.draw("", sit.done(), 0, 0, LAUGH_END, LAUGH_END);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildPanel() {
  // The goal of the game: how many of the day's bread to hit.
  ClipMaker inside("blastPanelInside", 3);
  inside.startStopped();
  Pen card;
  card.rect(-200, -110, 400, 220, 30, CREAM, LINE_BOLD);
  card.rect(-186, -96, 372, 40, 18, SHOP_RED, 0);
  inside.back(card.done());
  for (int k = 0; k < 3; ++k) {
    inside.label(k + 1, BREADS[k]);
    Pen bread;
    drawBread(bread, k);
    auto& big = inside.draw("", bread.done(), -110, 24, k + 1, k + 1);
    big.keys.front().scaleX = big.keys.front().scaleY = 2.2;
  }
  inside.text("", "READY, AIM...", hudText(26), -190, -96, 380, 40);
  inside.text("", "HIT", TextStyle{30, CAPTION_BROWN, true, false, rt::TextAlignment::Center}, -40, -46, 120, 40);
  inside.text("amount_txt", "5", TextStyle{64, SHOP_RED, true, false, rt::TextAlignment::Center, 5, INK}, -30, -10,
              100, 80);
  inside.text("", "TO WIN!", TextStyle{24, CAPTION_BROWN, true, false, rt::TextAlignment::Center}, 72, 10, 116, 40);
  auto insideDef = inside.done();

  ClipMaker c("blastPanel", PANEL_END);
  c.startStopped().label(PANEL_SHOW, "show").stop(PANEL_END);
  // One card throughout, out of sight above the field while the panel rests,
  // so what the game writes on it lasts into the show.
  auto& in = c.nest("inside", insideDef, 0, -700, 1, PANEL_END);
  keys(in, {key(PANEL_SHOW, 0, -700, 1, 1), key(PANEL_SHOW + 10, 0, 20, 1.05, 1), key(PANEL_SHOW + 14, 0, 0, 1, 1),
            key(PANEL_END - 14, 0, 0, 1, 1), key(PANEL_END - 1, 0, -700, 1, 1, false)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildScene() {
  ClipMaker c("minigameBlastMC");
  c.startStopped();
  c.back(meadow());
  // The shadows lie on the grass only: the mask is the meadow below the
  // horizon, in the shadow holder's stage points.
  Pen ground;
  ground.rect(LEFT / S, HORIZON / S, (RIGHT - LEFT) / S, (BOTTOM - HORIZON) / S, 0, GRASS, 0);
  auto& shadowHolder = c.nest("shadowholder", ClipMaker("blastShadowHolder").done(), 0, 0);
  shadowHolder.keys.front().scaleX = shadowHolder.keys.front().scaleY = S;
  auto& mask = c.draw("shadowmask", ground.done(), 0, 0);
  mask.keys.front().scaleX = mask.keys.front().scaleY = S;
  for (const char* holder : {"standin_backholder", "backholder", "standin_topholder", "topholder"}) {
    auto& h = c.nest(holder, ClipMaker(std::string("blast_") + holder).done(), 0, 0);
    if (std::string(holder).starts_with("standin")) h.keys.front().scaleX = h.keys.front().scaleY = S;
  }
  // The editor's first placement of the breads and their shadows.
  struct Start {
    const char *name, *symbol;
    double x, y;
  };
  for (const Start& s : {Start{"bread1", "FlyingBreadProp", 3.25, 925.25}, Start{"bread2", "FlyingBreadProp", 990.2, 925.8},
                         Start{"shadow1", "blastShadow", -57.75, 605.8}, Start{"shadow2", "blastShadow", 770.2, 605.8}}) {
    auto& p = c.place(s.name, s.symbol, s.x, s.y);
    p.keys.front().scaleX = p.keys.front().scaleY = S;
  }
  for (const char* flat : {"standin1", "standin2"}) c.place(flat, "blastStandin", 1000, 1000);
  for (const char* flat : {"shadowstandin1", "shadowstandin2"}) c.place(flat, "blastShadow", 1000, 1000);

  // The head-up strip: the hits to earn along the top, the round at the
  // left, the shots at the bottom right, the crosshair beside them.
  Pen strip;
  strip.rect(150, 14, 760, 92, 40, mix(CREAM, SKY_TOP, 0.15), LINE_BOLD);
  strip.rect(150, 680, 300, 76, 34, CREAM, LINE_BOLD);
  strip.rect(600, 680, 400, 76, 34, CREAM, LINE_BOLD);
  c.draw("", strip.done());
  c.text("hit_txt", "Hit 0", hudText(26), 160, 22, 120, 34).visible = false;
  for (int k = 0; k < 10; ++k) c.place("icon_" + std::to_string(k), "blastHitIcon", 222 + 64 * k, 60);
  c.text("round_txt", "Round 1 of 5", TextStyle{30, CAPTION_BROWN, true, false, rt::TextAlignment::Center}, 150, 698, 300, 40);
  for (int k = 0; k < 5; ++k) c.place("shot_" + std::to_string(k), "blastShotIcon", 646 + 36 * k, 716);
  c.text("shots_txt", "5 shots", TextStyle{30, CAPTION_BROWN, true, false, rt::TextAlignment::Center}, 810, 698, 170, 40);
  Pen cross;
  cross.ring(0, 0, 18, 24, SHOP_RED);
  cross.circle(0, 0, 4, SHOP_RED, 0);
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    cross.line(Path().move(dx * 12, dy * 12).line(dx * 32, dy * 32), 5, SHOP_RED);
  }
  c.draw("reticule", cross.done(), 866, 60);
  // Splashes burst over everything but the flash.
  c.place("break1", "blastSplash", -600, -600);
  c.place("break2", "blastSplash", -600, -600);
  c.place("cookie", "blastCookie", 76, 660);
  c.place("pickle", "blastPickle", 76, 660);
  c.place("flasher", "blastFlasher", 0, 0);
  c.place("panel", "blastPanel", 512, 360);
  return c.done();
}

}  // namespace art::blast

void registerBlastSymbols(rt::SymbolLibrary& library) {
  if (library.has("minigameBlastMC")) return;
  using namespace art::blast;
  library.registerBuilder("blastStandin", buildStandin);
  library.registerBuilder("blastShadow", buildShadow);
  library.registerBuilder("blastBreadTop", [] { return buildBreadHalf(true); });
  library.registerBuilder("blastBreadBottom", [] { return buildBreadHalf(false); });
  library.registerBuilder("FlyingBreadProp", buildFlyingBread);
  library.registerBuilder("blastHitIcon", buildHitIcon);
  library.registerBuilder("blastShotIcon", buildShotIcon);
  library.registerBuilder("blastSplash", buildSplash);
  library.registerBuilder("blastFlasher", buildFlasher);
  library.registerBuilder("blastPanel", buildPanel);
  library.registerBuilder("blastCookie", [] { return buildCompanion(false); });
  library.registerBuilder("blastPickle", [] { return buildCompanion(true); });
  library.registerBuilder("minigameBlastMC", buildScene);
}

}  // namespace varovaZadi
