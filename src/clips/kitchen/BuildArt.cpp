#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "clips/kitchen/KitchenArt.h"
#include "runtime/display/SymbolLibrary.h"

// The build station, in stage points: the burger's base at (250, 322), the
// cooked stack at (120, 285), the side tray of bins down the left edge with
// the cheese trays below it, the top-bun basket at (520, 255) and the sauce
// bottles along the right at y 380. The delivery tray is drawn here too.
namespace varovaZadi::art::kitchen {

namespace {

namespace pal = palette;
constexpr double LEFT = -140, RIGHT = 780;
constexpr double PIECE_SCALE = 0.93;

Drawing backdrop() {
  Pen pen;
  // A tiled wall above the counter top where the burger is built.
  pen.rect(LEFT, 0, RIGHT - LEFT, 240, 0, pal::WALL_TILE, 0);
  for (double x = LEFT; x < RIGHT; x += 36) pen.line(Path().move(x, 0).line(x, 240), 2, pal::WALL_TILE_DARK);
  for (double y = 24; y < 240; y += 36) pen.line(Path().move(LEFT, y).line(RIGHT, y), 2, pal::WALL_TILE_DARK);
  pen.rect(LEFT, 200, RIGHT - LEFT, 16, 0, pal::SHOP_RED, 0);
  pen.rect(LEFT, 216, RIGHT - LEFT, 6, 0, pal::SHOP_RED_DARK, 0);
  pen.shade(LEFT, 236, RIGHT - LEFT, 244, 0, pal::lighter(pal::WOOD_LIGHT, 0.25), pal::WOOD_LIGHT, 0);
  pen.line(Path().move(LEFT, 236).line(RIGHT, 236), pal::LINE_BOLD);
  for (double y = 290; y < 480; y += 56) {
    pen.line(Path().move(LEFT, y).quad(320, y + 6, RIGHT, y - 2), 2, pal::darker(pal::WOOD_LIGHT, 0.12)).alpha(0.6);
  }
  // The bottles' shelf.
  pen.rect(372, 416, RIGHT - 372, 14, 5, pal::METAL, pal::LINE);
  return pen.done();
}

// The counter's front edge, in front of the cooked stack when it is lowered
// out of the tray's way.
Drawing counterFront() {
  Pen pen;
  pen.rect(122, 446, RIGHT - 122, 40, 0, pal::WOOD, pal::LINE);
  pen.line(Path().move(122, 452).line(RIGHT, 452), 2, pal::lighter(pal::WOOD, 0.3));
  return pen.done();
}

// A topping's look shrunk and moved to (x, y).
Drawing placed(const std::string& tag, double x, double y, double scale) {
  auto look = toppingLook(tag);
  Pen pen;
  auto out = std::make_shared<rt::VectorContent>();
  const rt::Matrix m{scale, 0, 0, scale, x, y};
  for (const rt::VectorPath& p : look->paths) {
    rt::VectorPath q = p;
    for (rt::PathCommand& c : q.commands) {
      c.c1 = m.apply(c.c1);
      c.c2 = m.apply(c.c2);
      c.to = m.apply(c.to);
    }
    if (q.stroke) q.stroke->width *= scale;
    if (q.fill && q.fill->kind != rt::FillKind::Solid) q.fill->matrix = m * q.fill->matrix;
    out->paths.push_back(std::move(q));
  }
  return out;
}

// A tray's animations: a dip as a piece is taken, a bounce as one comes
// back, the rest, and (for the trays of their own) sliding out of the way.
std::shared_ptr<rt::SymbolDef> trayClip(const std::string& name, Drawing pile, rt::Rect hitArea, double hideDx,
                                        const std::string& button) {
  ClipMaker clip(name, 22);
  clip.label(1, "remove").label(7, "add").label(13, "static").label(14, "hide");
  clip.stop(6).stop(12).stop(13).stop(22);
  auto& p = clip.draw("pile", pile, 0, 0);
  keys(p, {key(1, 0, 0), key(3, 0, 3), key(6, 0, 0, 1, 1, false), key(7, 0, 0), key(9, 0, -4), key(12, 0, 0, 1, 1, false),
           key(13, 0, 0, 1, 1, false), key(14, 0, 0), key(22, hideDx, 0, 1, 1, false)});
  {
    Pen hit;
    hit.rect(hitArea.x, hitArea.y, hitArea.width, hitArea.height, 8, pal::WHITE, 0).alpha(0);
    auto& b = clip.button(button, hit.done(), 0, 0);
    keys(b, {key(1, 0, 0, 1, 1, false), key(14, 0, 0), key(22, hideDx, 0, 1, 1, false)});
  }
  return clip.done();
}

// One bin of the side tray, centred on its origin: a steel pan holding a
// small pile of its topping.
std::shared_ptr<rt::SymbolDef> binClip(const std::string& tag, double w, double h) {
  Pen pen;
  pen.rect(-w / 2, -h / 2, w, h, 8, pal::METAL, pal::LINE);
  pen.rect(-w / 2 + 5, -h / 2 + 5, w - 10, h - 10, 6, pal::darker(pal::METAL, 0.25), 0);
  auto look = toppingLook(tag);
  const rt::Rect b = look->bounds();
  const double s = std::min((w - 10) / b.width, (h - 12) / (b.height + 8));
  auto pile = std::make_shared<rt::VectorContent>(*pen.done());
  for (int i = 0; i < 2; ++i) {
    auto piece = placed(tag, -b.width * s / 2 + (i == 0 ? -2 : 2), -b.height * s / 2 + (i == 0 ? 3 : -3), s);
    pile->paths.insert(pile->paths.end(), piece->paths.begin(), piece->paths.end());
  }
  ClipMaker clip("buildBin_" + tag, 13);
  clip.label(1, "remove").label(7, "add").label(13, "static");
  clip.stop(6).stop(12).stop(13);
  clip.startStopped();
  auto& p = clip.draw("pile", pile, 0, 0);
  keys(p, {key(1, 0, 0), key(3, 0, 2, 0.95), key(6, 0, 0, 1, 1, false), key(7, 0, 0), key(9, 0, -3, 1.05),
           key(12, 0, 0, 1, 1, false), key(13, 0, 0, 1, 1, false)});
  return clip.done();
}

// The side tray: a rack of bins, two across, in four set-ups by what is
// unlocked. Its own x is its home, -40, so the bins stand from x 40 in it.
std::shared_ptr<rt::SymbolDef> sideTray() {
  static const std::vector<std::vector<std::string>> setups = {
      {"bun_heel", "lettuce", "tomato", "onion", "pickle"},
      {"bun_heel", "lettuce", "tomato", "onion", "pickle", "bacon"},
      {"bun_heel", "lettuce", "tomato", "onion", "pickle", "bacon", "mushroom"},
      {"bun_heel", "lettuce", "tomato", "onion", "pickle", "bacon", "mushroom", "onionring"},
  };
  ClipMaker clip("buildSideTray", 4);
  // The steel panel the bins hang on reaches past the left edge of any screen.
  Pen panel;
  panel.rect(-200, 50, 358, 440, 0, pal::METAL_LIGHT, pal::LINE);
  clip.back(panel.done());
  clip.label(1, "normal").label(2, "bacon").label(3, "mushroom").label(4, "onionring");
  clip.startStopped();
  for (int f = 1; f <= 4; ++f) clip.stop(f);
  constexpr double top = 58, bottom = 302, w = 58;
  for (int f = 1; f <= 4; ++f) {
    const auto& bins = setups[static_cast<size_t>(f - 1)];
    const int rows = static_cast<int>((bins.size() + 1) / 2);
    const double rowH = std::min(80.0, (bottom - top) / rows);
    for (size_t i = 0; i < bins.size(); ++i) {
      const double x = 40 + 28 + (i % 2) * 59;
      const double y = top + rowH * (static_cast<double>(i / 2) + 0.5);
      clip.nest(bins[i], binClip(bins[i], w, rowH - 6), x, y, f, f);
      Pen hit;
      hit.rect(-w / 2, -(rowH - 6) / 2, w, rowH - 6, 8, pal::WHITE, 0).alpha(0);
      clip.button(bins[i] + "_btn", hit.done(), x, y, f, f);
    }
  }
  return clip.done();
}

Drawing cheeseTrayBack() {
  Pen pen;
  pen.rect(-6, -5, 120, 40, 8, pal::METAL, pal::LINE);
  pen.rect(-1, 0, 110, 30, 6, pal::darker(pal::METAL, 0.2), 0);
  return pen.done();
}

Drawing cheesePile(const std::string& tag) {
  auto pile = std::make_shared<rt::VectorContent>();
  for (int i = 2; i >= 0; --i) {
    auto slice = placed(tag, 0, i * 2.5, PIECE_SCALE);
    pile->paths.insert(pile->paths.end(), slice->paths.begin(), slice->paths.end());
  }
  return pile;
}

Drawing bunBasket() {
  Pen pen;
  pen.path(Path().move(-62, -14).line(62, -14).line(52, 34).quad(0, 44, -52, 34).close(), pal::WOOD);
  for (double x = -44; x <= 44; x += 22) pen.line(Path().move(x, -10).line(x * 0.85, 36), 2.5, pal::WOOD_DARK);
  pen.path(Path().move(-56, -8).line(56, -8).line(50, 6).line(-50, 6).close(), pal::SHOP_RED, pal::LINE_FINE);
  auto out = std::make_shared<rt::VectorContent>(*pen.done());
  for (int i = 0; i < 2; ++i) {
    auto bun = placed("bun_top", -46 + i * 10, -34 - i * 10, 0.75);
    out->paths.insert(out->paths.end(), bun->paths.begin(), bun->paths.end());
  }
  Pen rim;
  rim.path(Path().move(-62, 4).line(62, 4).line(52, 34).quad(0, 44, -52, 34).close(), pal::WOOD);
  rim.line(Path().move(-58, 14).quad(0, 20, 58, 14), 2.5, pal::WOOD_DARK);
  auto front = rim.done();
  out->paths.insert(out->paths.end(), front->paths.begin(), front->paths.end());
  return out;
}

std::shared_ptr<rt::SymbolDef> buildScreen() {
  ClipMaker clip("buildScreenMC");
  clip.draw("bg", backdrop());
  clip.draw("stackplate", plate(168, 334));
  const char* cheeses[] = {"cheese", "swiss", "pepperjack"};
  clip.nest("stack", sideTray(), -40, 0);
  for (int i = 0; i < 3; ++i) {
    clip.draw(std::string("cheesetray_") + cheeses[i], cheeseTrayBack(), 5, 310 + i * 40);
  }
  for (int i = 0; i < 3; ++i) {
    const std::string tag = cheeses[i];
    // The pile's top slice has its top-left on the tray's place.
    clip.nest(tag, trayClip("buildTray_" + tag, cheesePile(tag), {-4, -4, 114, 40}, -170, tag + "_btn"), 5, 310 + i * 40);
  }
  clip.nest("bun_top", trayClip("buildTray_bun_top", bunBasket(), {-64, -46, 128, 90}, 420, "bun_top_btn"), 520, 255);
  clip.nest("stackholder", ClipMaker("buildStackHolder").done(), 0, 0);
  clip.draw("counterfront", counterFront());
  auto& lamp = clip.nest("heatlamp", buildHeatLamp("buildHeatLamp", 168, 186, 330), 0, 0);
  lamp.mouseEnabled = false;
  lamp.mouseChildren = false;
  clip.nest("burgerholder", ClipMaker("buildBurgerHolder").done(), 0, 0);
  clip.nest("holder", ClipMaker("buildPieceHolder").done(), 0, 0);
  clip.nest("bottleholder", ClipMaker("buildBottleHolder").done(), 0, 0);
  return clip.done();
}

// The tray the burger leaves on: red plastic with a paper liner where the
// ticket goes; 300 by 136 from its top-left.
std::shared_ptr<rt::SymbolDef> foodTray() {
  ClipMaker clip("foodtrayMC");
  Pen pen;
  pen.path(Path().move(16, 0).line(284, 0).quad(296, 0, 298, 12).line(300, 122).quad(300, 136, 286, 136).line(14, 136)
               .quad(0, 136, 0, 122)
               .line(2, 12)
               .quad(4, 0, 16, 0)
               .close(),
           pal::SHOP_RED, pal::LINE_BOLD);
  pen.path(Path().move(24, 10).line(276, 10).line(286, 120).line(14, 120).close(), pal::SHOP_RED_LIGHT, pal::LINE_FINE);
  // The liner under the ticket, checked like a picnic cloth.
  pen.path(Path().move(26, 14).line(128, 16).line(124, 114).line(20, 112).close(), pal::CREAM_LIGHT, pal::LINE_FINE);
  for (double t = 0.2; t < 1; t += 0.2) {
    pen.line(Path().move(26 + 102 * t, 14 + 2 * t).line(20 + 104 * t, 112 + 2 * t), 2, pal::SHOP_RED).alpha(0.35);
    pen.line(Path().move(26 - 6 * t, 14 + 98 * t).line(128 - 4 * t, 16 + 98 * t), 2, pal::SHOP_RED).alpha(0.35);
  }
  clip.draw("", pen.done());
  return clip.done();
}

}  // namespace

void registerBuildSymbols(rt::SymbolLibrary& library) {
  library.registerBuilder("buildScreenMC", buildScreen);
  library.registerBuilder("foodtrayMC", foodTray);
}

}  // namespace varovaZadi::art::kitchen
