#include <string>

#include "clips/kitchen/BuildLayout.h"
#include "runtime/display/SymbolLibrary.h"

// The build station, in stage points: the burger's base at (250, 322), the
// cooked stack on its plate at (120, 285), the side tray's rack of bins down
// the left edge with the cheese trays beside its foot, the top-bun basket
// right of the burger and the sauce bottles along the right at y 380 (where
// BuildLayout.h tells). The delivery tray is drawn here too.
namespace varovaZadi::art::kitchen {

namespace {

namespace pal = palette;
// Past the edges of the widest screen.
constexpr double LEFT = stage::DRAWN_LEFT, RIGHT = stage::DRAWN_RIGHT;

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
  for (double y = 290; y < 446; y += 56) {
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
  pen.rect(LEFT, 446, RIGHT - LEFT, 40, 0, pal::WOOD, pal::LINE);
  pen.line(Path().move(LEFT, 452).line(RIGHT, 452), 2, pal::lighter(pal::WOOD, 0.3));
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> buildScreen() {
  ClipMaker clip("buildScreenMC");
  clip.draw("bg", backdrop());
  clip.draw("stackplate", plate(168, 334));
  clip.nest("stack", build::sideTray(), build::SIDE_TRAY_HOME, 0);
  clip.nest("bun_top", build::bunTopTray(), build::BUN_TOP_X, build::BUN_TOP_Y);
  clip.nest("stackholder", ClipMaker("buildStackHolder").done(), 0, 0);
  clip.draw("counterfront", counterFront());
  // The cheese trays stand on the counter's front edge, each in front of the
  // one above it.
  int i = 0;
  for (const char* tag : {"cheese", "swiss", "pepperjack"}) {
    const double y = build::CHEESE_Y + build::CHEESE_PITCH * i++;
    clip.draw(std::string("cheesetray_") + tag, build::cheeseTrayBack(tag), build::CHEESE_X, y);
    clip.nest(tag, build::cheeseTray(tag), build::CHEESE_X, y);
  }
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
  clip.draw("", pen.done());
  // The liner under the ticket, checked like a picnic cloth; its own part,
  // so that a ticket can be dropped on it by name.
  Pen liner;
  liner.path(Path().move(26, 14).line(128, 16).line(124, 114).line(20, 112).close(), pal::CREAM_LIGHT, pal::LINE_FINE);
  for (double t = 0.2; t < 1; t += 0.2) {
    liner.line(Path().move(26 + 102 * t, 14 + 2 * t).line(20 + 104 * t, 112 + 2 * t), 2, pal::SHOP_RED).alpha(0.35);
    liner.line(Path().move(26 - 6 * t, 14 + 98 * t).line(128 - 4 * t, 16 + 98 * t), 2, pal::SHOP_RED).alpha(0.35);
  }
  clip.draw("liner", liner.done());
  return clip.done();
}

}  // namespace

void registerBuildSymbols(rt::SymbolLibrary& library) {
  library.registerBuilder("buildScreenMC", buildScreen);
  library.registerBuilder("foodtrayMC", foodTray);
}

}  // namespace varovaZadi::art::kitchen
