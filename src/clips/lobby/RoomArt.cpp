#include <functional>
#include <string>

#include "clips/kitchen/KitchenArt.h"
#include "clips/lobby/LobbyArt.h"

// The room behind the lobby and the counter: wallpaper strips, floor bands,
// trim, the lobby's counter, and the counter view's windows. Both backdrops
// hold them in a child `holder` (wallparts, floorparts, trim, the masks),
// which the stations set to the slot's wallpaper and flooring and draw into
// one picture a day.
namespace varovaZadi::art::lobby {

using namespace palette;
using kitchen::framesOf;

namespace {

// The counter view: the far wall with its windows, seen over the counter.
constexpr double VIEW_W = 942;
constexpr double VIEW_H = 530;
constexpr double VIEW_FLOOR = 290;
constexpr double VIEW_FLOOR_SCALE = 1.06;
// The two windows, in the view's points (the station places the picture
// 151 points left of the stage and 40 above it).
constexpr rt::Rect WINDOWS[] = {{36, 78, 270, 184}, {626, 78, 270, 184}};

Drawing trimDrawing(int wallpaper, double width, double crownY, double floorY) {
  const uint32_t trim = wallLook(wallpaper).trim;
  Pen pen;
  // A soft shadow where the wall meets the floor.
  pen.rect(-2, floorY + 4, width + 4, 8, 0, NIGHT, 0).alpha(0.14);
  pen.rect(-2, floorY - 10, width + 4, 16, 0, trim, 0);
  pen.rect(-2, floorY - 10, width + 4, 3, 0, lighter(trim, 0.35), 0);
  pen.rect(-2, floorY + 4, width + 4, 2, 0, darker(trim, 0.3), 0);
  pen.rect(-2, crownY, width + 4, 12, 0, trim, 0);
  pen.rect(-2, crownY + 12, width + 4, 3, 0, darker(trim, 0.3), 0);
  pen.rect(-2, crownY + 2, width + 4, 2, 0, lighter(trim, 0.35), 0);
  return pen.done();
}

// The lobby's counter at its left edge, waist high to the customers at the
// front of the line, its top in the wallpaper's trim colour.
Drawing lobbyCounter(int wallpaper) {
  const uint32_t top = wallLook(wallpaper).trim;
  constexpr double T = 290;
  Pen pen;
  pen.rect(-40, T + 6, 138, 200, 0, SHOP_RED, LINE_BOLD);
  pen.rect(-40, T + 40, 138, 20, 0, CREAM, LINE);
  for (double x = -4; x < 96; x += 34) pen.rect(x, T + 74, 20, 100, 10, SHOP_RED_DARK, 0).alpha(0.5);
  pen.rect(-40, T + 60, 138, 6, 0, NIGHT, 0).alpha(0.15);
  // The top, with its lip towards the customers.
  pen.rect(-46, T - 10, 152, 20, 6, top, LINE_BOLD);
  pen.line(Path().move(-38, T - 4).line(98, T - 4), 3, lighter(top, 0.45));
  // A bell for service, within reach of the customer at the front.
  pen.ellipse(86, T - 12, 11, 3.5, METAL, LINE_FINE);
  pen.path(Path().move(77, T - 13).quad(77, T - 25, 86, T - 25).quad(95, T - 25, 95, T - 13).close(), GOLD, LINE_FINE);
  pen.circle(86, T - 28, 2.5, GOLD, 2);
  pen.line(Path().move(80, T - 19).quad(82, T - 23, 86, T - 23), 1.5, lighter(GOLD, 0.6));
  return pen.done();
}

// Frames, bars, sills and a striped valance on the counter view's windows.
Drawing windowFrames() {
  Pen pen;
  for (const rt::Rect& w : WINDOWS) {
    // The frame's four sides; the glass inside stays open.
    pen.rect(w.x - 10, w.y - 10, w.width + 20, 12, 0, WHITE, LINE_FINE);
    pen.rect(w.x - 10, w.y + w.height - 2, w.width + 20, 12, 0, WHITE, LINE_FINE);
    pen.rect(w.x - 10, w.y - 10, 12, w.height + 20, 0, WHITE, LINE_FINE);
    pen.rect(w.x + w.width - 2, w.y - 10, 12, w.height + 20, 0, WHITE, LINE_FINE);
    pen.rect(w.x + w.width / 2 - 4, w.y, 8, w.height, 0, WHITE, LINE_FINE);
    pen.rect(w.x, w.y + w.height * 0.55 - 4, w.width, 8, 0, WHITE, LINE_FINE);
    pen.line(roundRect(w.x - 10, w.y - 10, w.width + 20, w.height + 20, 0), LINE);
    pen.rect(w.x - 18, w.y + w.height + 6, w.width + 36, 14, 5, CREAM_LIGHT, LINE);
    // The valance: red and white scallops.
    for (int i = 0; i < 9; ++i) {
      const double x = w.x - 10 + i * (w.width + 20) / 9;
      const double s = (w.width + 20) / 9;
      pen.path(Path().move(x, w.y - 12).line(x + s, w.y - 12).line(x + s, w.y + 4).quad(x + s / 2, w.y + 22, x, w.y + 4).close(),
               i % 2 == 0 ? SHOP_RED : WHITE, LINE_FINE);
    }
    pen.rect(w.x - 14, w.y - 24, w.width + 28, 14, 4, SHOP_RED_DARK, LINE_FINE);
  }
  return pen.done();
}

// The frames cover the window's edge; the glass inside is cut out of them.
Drawing windowFrameMask() {
  Pen pen;
  // Everything but the four panes of each window.
  pen.rect(0, 0, VIEW_W, WINDOWS[0].y, 0, NIGHT, 0);
  pen.rect(0, WINDOWS[0].bottom(), VIEW_W, VIEW_FLOOR - WINDOWS[0].bottom(), 0, NIGHT, 0);
  double x = 0;
  for (const rt::Rect& w : WINDOWS) {
    pen.rect(x, w.y, w.x - x, w.height, 0, NIGHT, 0);
    pen.rect(w.x + w.width / 2 - 4, w.y, 8, w.height, 0, NIGHT, 0);
    pen.rect(w.x, w.y + w.height * 0.55 - 4, w.width, 8, 0, NIGHT, 0);
    x = w.right();
  }
  pen.rect(x, WINDOWS[0].y, VIEW_W - x, WINDOWS[0].height, 0, NIGHT, 0);
  return pen.done();
}

Drawing rectMask(double x, double y, double w, double h) {
  Pen pen;
  pen.rect(x, y, w, h, 0, NIGHT, 0);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> wallParts(const std::string& name) {
  ClipMaker clip(name);
  for (int i = 1; i <= WALL_STRIPS; ++i) clip.place("wall" + std::to_string(i), "lobbyWallPart", (i - 1) * WALL_STRIP_W, 0);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> floorParts(const std::string& name) {
  ClipMaker clip(name);
  for (int i = 1; i <= FLOOR_BANDS; ++i) clip.place("floor" + std::to_string(i), "lobbyFloorPart" + std::to_string(i), 0, 0);
  return clip.done();
}

// A clip that starts stopped with pattern f's symbol on frame f. The frames
// name their patterns rather than hold them, so a pattern is drawn the first
// time a part shows it and a room holds only the patterns it shows.
std::shared_ptr<rt::SymbolDef> patternFrames(const std::string& name, int frames,
                                             const std::function<std::string(int)>& symbol) {
  ClipMaker clip(name, frames);
  clip.startStopped();
  for (int f = 1; f <= frames; ++f) {
    clip.place("", symbol(f), 0, 0, f, f);
    clip.stop(f);
  }
  return clip.done();
}

}  // namespace

std::string wallpaperSymbol(int number) { return "lobbyWallpaper" + std::to_string(number); }

std::string flooringSymbol(int number, int band) {
  return "lobbyFlooring" + std::to_string(number) + "Band" + std::to_string(band);
}

std::shared_ptr<rt::SymbolDef> patternSymbol(Drawing drawing) {
  auto def = std::make_shared<rt::SymbolDef>();
  def->kind = rt::SymbolKind::Shape;
  def->shape = std::move(drawing);
  return def;
}

std::shared_ptr<rt::SymbolDef> buildWallPart() {
  return patternFrames("lobbyWallPart", WALLPAPER_FRAMES, wallpaperSymbol);
}

std::shared_ptr<rt::SymbolDef> buildFloorPart(int band) {
  return patternFrames("lobbyFloorPart" + std::to_string(band), FLOORING_FRAMES,
                       [band](int f) { return flooringSymbol(f, band); });
}

std::shared_ptr<rt::SymbolDef> buildLobbyBackdrop() {
  ClipMaker holder("lobbyBackdropHolder");
  holder.nest("floorparts", floorParts("lobbyFloorParts"), 0, 0).mask = "floormask";
  holder.draw("floormask", rectMask(-2, FLOOR_TOP - 2, ROOM_W + 4, ROOM_H - FLOOR_TOP + 4));
  holder.nest("wallparts", wallParts("lobbyWallParts"), 0, 0).mask = "wallmask";
  holder.draw("wallmask", rectMask(-2, -2, ROOM_W + 4, FLOOR_TOP + 2));
  holder.nest("trim", framesOf("lobbyTrim", WALLPAPER_FRAMES,
                                [](int f) { return trimDrawing(f, ROOM_W, 0, FLOOR_TOP - 2); }),
              0, 0);
  holder.nest("countertop", framesOf("lobbyCountertop", WALLPAPER_FRAMES, lobbyCounter), 0, 0);
  ClipMaker clip("lobbyBackdropMC");
  clip.nest("holder", holder.done(), 0, 0);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildOrderBackdrop() {
  ClipMaker holder("orderBackdropHolder");
  auto& floor = holder.nest("floorparts", floorParts("orderFloorParts"), 0, VIEW_FLOOR - FLOOR_TOP * VIEW_FLOOR_SCALE);
  floor.keys[0].scaleX = floor.keys[0].scaleY = VIEW_FLOOR_SCALE;
  floor.mask = "floormask";
  holder.draw("floormask", rectMask(-2, VIEW_FLOOR - 2, VIEW_W + 4, VIEW_H - VIEW_FLOOR + 4));
  holder.nest("wallparts", wallParts("orderWallParts"), 0, 0).mask = "wallmask";
  holder.draw("wallmask", windowFrameMask());
  holder.nest("trim", framesOf("orderTrim", WALLPAPER_FRAMES,
                                [](int f) { return trimDrawing(f, VIEW_W, 30, VIEW_FLOOR - 2); }),
              0, 0);
  holder.draw("windows", windowFrames());
  ClipMaker clip("orderBackdropMC");
  clip.nest("holder", holder.done(), 0, 0);
  return clip.done();
}

}  // namespace varovaZadi::art::lobby
