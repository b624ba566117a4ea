#include <string>

#include "clips/editor/EditorSymbols.h"
#include "clips/hud/HudSymbols.h"
#include "clips/lobby/LobbyArt.h"

// `lobbyEditorMC`: the lobby editor's clip. The room and the items stand in
// the lobby's own points (x from the widened stage's left edge); the drawer,
// the bottom bar and its buttons are drawn in stage points, and the screen
// moves them back onto the 640 by 480 stage on a wide window.
namespace varovaZadi::art::editor {

using namespace palette;
using lobby::roundRect;

namespace {

constexpr double WALL_X = 117, WALL_Y = 13, TILE = 32;
constexpr double FLOOR_X[] = {140, 121, 102};
constexpr double FLOOR_Y[] = {290, 358, 425};
constexpr double BUTTON_Y = BAR_TOP + 4;

std::shared_ptr<rt::SymbolDef> emptyLayer(const std::string& name) { return ClipMaker(name).done(); }

rt::TimelinePlacement& noPresses(rt::TimelinePlacement& p) {
  p.mouseEnabled = false;
  p.mouseChildren = false;
  return p;
}

rt::TimelinePlacement& asButton(rt::TimelinePlacement& p) {
  p.buttonMode = true;
  p.mouseChildren = false;
  return p;
}

// The tiles an item may take, shown while one is dragged: "poster" lights
// the wall's grid, "furni" the three rows of the floor.
std::shared_ptr<rt::SymbolDef> gridOverlay() {
  ClipMaker clip("lobbyEditorMC/grid_overlay", 2);
  clip.startStopped().label(1, "poster").label(2, "furni").stop(1).stop(2);
  Pen wall;
  wall.rect(WALL_X, WALL_Y, 16 * TILE, 7 * TILE, 6, WHITE, 0).alpha(0.14);
  for (int c = 0; c <= 16; ++c) wall.line(Path().move(WALL_X + c * TILE, WALL_Y).line(WALL_X + c * TILE, WALL_Y + 7 * TILE), 1.5, WHITE);
  for (int r = 0; r <= 7; ++r) wall.line(Path().move(WALL_X, WALL_Y + r * TILE).line(WALL_X + 16 * TILE, WALL_Y + r * TILE), 1.5, WHITE);
  wall.line(roundRect(WALL_X, WALL_Y, 16 * TILE, 7 * TILE, 4), 3, GOLD);
  clip.draw("wallgrid", wall.done(), 0, 0, 1, 1).keys[0].alpha = 0.75;
  Pen floor;
  for (int r = 0; r < 3; ++r) {
    const double x = FLOOR_X[r], base = FLOOR_Y[r];
    floor.rect(x, base - TILE, 16 * TILE, TILE, 4, WHITE, 0).alpha(0.16);
    for (int c = 0; c <= 16; ++c) floor.line(Path().move(x + c * TILE, base - TILE).line(x + c * TILE, base), 1.5, WHITE);
    floor.line(roundRect(x, base - TILE, 16 * TILE, TILE, 4), 3, GOLD);
  }
  clip.draw("floorgrid", floor.done(), 0, 0, 2, 2).keys[0].alpha = 0.75;
  for (auto& p : clip.done()->placements) noPresses(p);
  return clip.done();
}

// A long button of the bottom bar with an icon on its left and its word;
// its origin is its top-left corner.
std::shared_ptr<rt::SymbolDef> barButton(const std::string& name, const std::string& word, uint32_t color,
                                         void (*icon)(Pen&, double, double)) {
  constexpr double W = 132, H = 36;
  return pressButton(
      name,
      [=](Pen& pen, int state) {
        const double dy = state == 2 ? 2 : 0;
        const uint32_t fill = state == 1 ? lighter(color, 0.2) : color;
        if (state != 2) pen.path(roundRect(0, 4, W, H, 14), darker(color, 0.35), 0);
        pen.path(roundRect(0, dy, W, H, 14), fill, LINE);
        pen.path(roundRect(8, 4 + dy, W - 16, 9, 4), lighter(fill, 0.45), 0).alpha(0.55);
        icon(pen, 22, H / 2 + dy);
      },
      [=](ClipMaker& clip, int state) {
        const double dy = state == 2 ? 2 : 0;
        TextStyle style{15, WHITE, true, false, rt::TextAlignment::Center, 3, darker(color, 0.5)};
        clip.text("", word, style, 38, 8 + dy, W - 44, 22, state + 1, state + 1);
      });
}

// A green tick: the decorating is done.
void tickIcon(Pen& pen, double x, double y) {
  pen.circle(x, y, 12, WHITE, LINE_FINE);
  pen.line(Path().move(x - 6, y).line(x - 1.5, y + 5).line(x + 6.5, y - 5), 3.5, UI_GREEN);
}

// A wooden storage box, lid shut.
void boxIcon(Pen& pen, double x, double y) {
  pen.rect(x - 13, y - 5, 26, 17, 2, WOOD_LIGHT, LINE_FINE);
  pen.line(Path().move(x - 13, y + 3).line(x + 13, y + 3), 1.5, WOOD_DARK);
  pen.rect(x - 15, y - 11, 30, 7, 2, WOOD, LINE_FINE);
  pen.rect(x - 3, y - 6, 6, 5, 1, GOLD, 1.5);
}

// The box with its lid open and an arrow dropping in: put it away.
void putAwayIcon(Pen& pen, double x, double y) {
  pen.rect(x - 13, y - 2, 26, 15, 2, WOOD_LIGHT, LINE_FINE);
  pen.path(Path().move(x - 13, y - 2).line(x - 19, y - 9).line(x - 9, y - 9).line(x - 4, y - 2).close(), WOOD, LINE_FINE);
  pen.path(Path().move(x - 4, y - 16).line(x + 4, y - 16).line(x + 4, y - 7).line(x + 8, y - 7).line(x, y + 2).line(x - 8, y - 7)
               .line(x - 4, y - 7).close(),
           GOLD, 1.5);
}

// The bar along the bottom, wide enough for the widest window.
rt::TimelinePlacement& bottomBar(ClipMaker& clip) {
  const double left = stage::DRAWN_LEFT, right = stage::DRAWN_RIGHT;
  Pen bar;
  bar.rect(left, BAR_TOP - 4, right - left, 6, 0, PANEL_SHADOW, 0).alpha(0.3);
  bar.rect(left - 10, BAR_TOP, right - left + 20, 480 - BAR_TOP + 10, 0, SHOP_RED, LINE);
  bar.rect(left, BAR_TOP + 4, right - left, 5, 0, SHOP_RED_LIGHT, 0);
  // Awning scallops along its top edge.
  Path scallops;
  scallops.move(left, BAR_TOP);
  for (double x = left; x < right; x += 40) scallops.quad(x + 20, BAR_TOP + 14, x + 40, BAR_TOP);
  scallops.close();
  bar.path(scallops, CREAM, LINE_FINE);
  clip.draw("hudbar", bar.done());
  TextStyle style{18, CREAM, true, false, rt::TextAlignment::Center, 3.5, SHOP_RED_DEEP};
  return clip.text("hudbar_title", "DECORATE THE LOBBY", style, 160, BAR_TOP + 14, 320, 26);
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildEditor() {
  ClipMaker clip("lobbyEditorMC");
  // An unseen sheet over the widest window: the editor takes every press,
  // so none falls through to the day waiting beneath it.
  Pen sheet;
  sheet.rect(stage::DRAWN_LEFT - 200, -20, stage::DRAWN_RIGHT - stage::DRAWN_LEFT + 400, 520, 0, NIGHT, 0);
  clip.draw("blocker", sheet.done()).keys[0].alpha = 0;
  noPresses(clip.nest("backdrop_holder", emptyLayer("lobbyEditorMC/backdrop_holder"), 0, 0));
  noPresses(clip.nest("grid_overlay", gridOverlay(), 0, 0));
  clip.nest("wall_layer", emptyLayer("lobbyEditorMC/wall_layer"), 0, 0);
  for (int r = 0; r < 3; ++r) {
    const std::string name = "floor" + std::to_string(r) + "_layer";
    clip.nest(name, emptyLayer("lobbyEditorMC/" + name), 0, 0);
  }
  clip.place("inventory", "lobbyEditorDrawer", 0, 480);
  noPresses(bottomBar(clip));
  asButton(clip.nest("backtogame_btn", barButton("lobbyEditorMC/backtogame_btn", "DONE", UI_GREEN, tickIcon), 12, BUTTON_Y));
  asButton(clip.nest("inventory_btn", barButton("lobbyEditorMC/inventory_btn", "STORAGE", UI_ORANGE, boxIcon), 496, BUTTON_Y));
  asButton(clip.nest("putaway_btn", barButton("lobbyEditorMC/putaway_btn", "PUT AWAY", UI_BLUE, putAwayIcon), 496, BUTTON_Y));
  const auto speaker = [](bool on, uint32_t color) {
    return pressButton(on ? "lobbyEditorMC/mute_btn" : "lobbyEditorMC/unmute_btn", [on, color](Pen& pen, int state) {
      const double dy = state == 2 ? 2 : 0;
      const uint32_t fill = state == 1 ? lighter(color, 0.2) : color;
      if (state != 2) pen.circle(16, 19, 16, darker(color, 0.35), 0);
      pen.circle(16, 16 + dy, 15, fill, LINE_FINE);
      pen.ellipse(10, 8 + dy, 6, 3, lighter(fill, 0.5), 0).alpha(0.6);
      speakerIcon(pen, on, 0.9, 14, 16 + dy);
    });
  };
  asButton(clip.nest("mute_btn", speaker(true, UI_GREEN), 600, 8));
  asButton(clip.nest("unmute_btn", speaker(false, UI_GREY), 600, 8));
  clip.nest("moving_layer", emptyLayer("lobbyEditorMC/moving_layer"), 0, 0);
  Pen black;
  black.rect(stage::DRAWN_LEFT, -20, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 520, 0, NIGHT, 0);
  // Hidden: a shape takes presses for its parent, and the fader must never.
  auto& fader = noPresses(clip.draw("fader", black.done()));
  fader.keys[0].alpha = 0;
  fader.visible = false;
  return clip.done();
}

}  // namespace varovaZadi::art::editor
