#include "clips/minigames/SlotsSymbols.h"

#include <string>

#include "clips/minigames/SlotsArt.h"
#include "clips/tickets/TicketSymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace art::slots {

using namespace palette;

namespace {

constexpr uint32_t WALL = 0xe8673a;
constexpr uint32_t WALL_STRIPE = 0xf07c48;
constexpr uint32_t FLOOR_LIGHT = 0xfff0d4;
constexpr uint32_t FLOOR_DARK = 0x4a3a5a;
constexpr uint32_t CABINET = 0xc7303c;
constexpr uint32_t CABINET_DARK = 0x941f2c;
constexpr uint32_t BOOTH = 0x6cc4d8;
constexpr uint32_t BOOTH_DARK = 0x4aa0b8;
constexpr uint32_t WINDOW_BACK = 0x3a2a4a;

// The booth the critic stands in: a frame of the same shape as its mask.
constexpr double BOOTH_X = 14, BOOTH_Y = 60, BOOTH_W = 236, BOOTH_H = 404, BOOTH_R = 26;
// Narrow enough that the lever on its side stays on the smallest window.
constexpr double CABINET_X = 262, CABINET_Y = 52, CABINET_W = 352, CABINET_H = 420;
// The critic's feet and the platter the burger stands on, in the booth.
constexpr double SEAT_X = 132, SEAT_Y = 452;
constexpr double PLATTER_X = 132, PLATTER_Y = 420;
// The burger's origin, the middle of its bottom layer, above the platter.
constexpr double BURGER_Y = PLATTER_Y - 26;

// A warm arcade wall with a chequered floor, drawn out to the widest window.
std::shared_ptr<const rt::VectorContent> backdrop() {
  const double L = stage::DRAWN_LEFT, W = stage::DRAWN_RIGHT - stage::DRAWN_LEFT;
  Pen pen;
  pen.rect(L, -40, W, 560, 0, WALL, 0);
  for (double x = L - 400; x < L + W; x += 56) {
    pen.path(Path().move(x, -40).line(x + 28, -40).line(x + 428, 420).line(x + 400, 420).close(), WALL_STRIPE, 0);
  }
  pen.rect(L, 404, W, 120, 0, FLOOR_LIGHT, 0);
  for (double x = L; x < L + W; x += 40) {
    for (int row = 0; row < 3; ++row) {
      if ((static_cast<int>((x - L) / 40) + row) % 2 == 0) pen.rect(x, 404 + row * 40, 40, 40, 0, FLOOR_DARK, 0);
    }
  }
  pen.rect(L, 398, W, 10, 0, WOOD_DARK, 0);
  pen.line(Path().move(L, 398).line(L + W, 398), LINE);
  return pen.done();
}

// The machine's cabinet: its body, bulbs round the top, and the dark well
// behind each reel's window.
std::shared_ptr<const rt::VectorContent> cabinet() {
  Pen pen;
  pen.rect(CABINET_X + 8, CABINET_Y + 10, CABINET_W, CABINET_H, 30, PANEL_SHADOW, 0).alpha(0.45);
  pen.rect(CABINET_X, CABINET_Y, CABINET_W, CABINET_H, 30, CABINET, LINE_BOLD);
  pen.rect(CABINET_X + 12, CABINET_Y + 12, CABINET_W - 24, 60, 20, CABINET_DARK, LINE);
  for (double x = CABINET_X + 30; x < CABINET_X + CABINET_W - 20; x += 26) {
    pen.circle(x, CABINET_Y + 42, 7, GOLD, LINE_FINE);
    pen.circle(x - 2, CABINET_Y + 40, 2.2, WHITE, 0).alpha(0.8);
  }
  for (double y : ROW_Y) {
    const double left = CABINET_X + 14, right = WINDOW_X + CELL_W / 2 + 56;
    pen.rect(left, y - CELL_H / 2 - 10, right - left, CELL_H + 20, 18, WINDOW_BACK, LINE);
  }
  // The lever on the side, for the look of it.
  pen.rect(CABINET_X + CABINET_W - 2, 200, 16, 120, 6, METAL, LINE);
  pen.line(Path().move(CABINET_X + CABINET_W + 6, 200).line(CABINET_X + CABINET_W + 6, 110), 8, METAL);
  pen.circle(CABINET_X + CABINET_W + 6, 104, 14, SHOP_RED, LINE);
  pen.circle(CABINET_X + CABINET_W + 2, 99, 4, WHITE, 0).alpha(0.6);
  return pen.done();
}

// Only the frames' rims: the inside of each window is left open.
std::shared_ptr<const rt::VectorContent> windowRims() {
  Pen pen;
  for (double y : ROW_Y) {
    const double x = WINDOW_X - CELL_W / 2 - 5, top = y - CELL_H / 2 - 5;
    Path rim;
    rim.move(x, top).line(x + CELL_W + 10, top).line(x + CELL_W + 10, top + CELL_H + 10).line(x, top + CELL_H + 10).close();
    pen.line(rim, LINE_BOLD, GOLD);
    pen.line(rim.translated(0, 0), 2, INK);
    pen.rect(x + 10, top + 4, CELL_W - 10, 10, 5, WHITE, 0).alpha(0.22);
    for (int side : {-1, 1}) {
      const double tip = WINDOW_X + side * (CELL_W / 2 + 9);
      pen.path(Path().move(tip, y).line(tip + side * 22, y - 15).line(tip + side * 22, y + 15).close(), GOLD, LINE_FINE);
    }
  }
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> windowMask(double y) {
  Pen pen;
  pen.rect(WINDOW_X - CELL_W / 2, y - CELL_H / 2, CELL_W, CELL_H, 12, WHITE, 0);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> spinner(int reel) {
  ClipMaker c("slotsSpinner" + std::to_string(reel));
  for (int j = 0; j < CELLS; ++j) c.place("part" + std::to_string(j), "slotsCell", CELL_SPACING * j, 0);
  return c.done();
}

// The booth's inside: a diner's wall and table behind the critic.
std::shared_ptr<const rt::VectorContent> boothBack() {
  Pen pen;
  pen.rect(BOOTH_X, BOOTH_Y, BOOTH_W, BOOTH_H, BOOTH_R, BOOTH, 0);
  for (double x = BOOTH_X + 18; x < BOOTH_X + BOOTH_W; x += 36) pen.rect(x, BOOTH_Y, 16, BOOTH_H, 0, BOOTH_DARK, 0);
  // A round window with a cloud behind the critic's head.
  pen.circle(BOOTH_X + BOOTH_W / 2, BOOTH_Y + 84, 56, SKY_BOTTOM, LINE);
  pen.ellipse(BOOTH_X + BOOTH_W / 2 - 14, BOOTH_Y + 96, 26, 12, CLOUD, 0);
  pen.line(Path().move(BOOTH_X + BOOTH_W / 2 - 56, BOOTH_Y + 84).line(BOOTH_X + BOOTH_W / 2 + 56, BOOTH_Y + 84), LINE_FINE);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> boothFront() {
  Pen pen;
  // The table the burger is served on, over the critic's legs.
  pen.rect(BOOTH_X - 4, PLATTER_Y + 6, BOOTH_W + 8, 40, 8, WOOD_LIGHT, LINE);
  pen.rect(BOOTH_X - 4, PLATTER_Y + 6, BOOTH_W + 8, 10, 4, lighter(WOOD_LIGHT, 0.2), 0);
  pen.ellipse(PLATTER_X, PLATTER_Y + 8, 78, 14, METAL_LIGHT, LINE);
  pen.ellipse(PLATTER_X, PLATTER_Y + 6, 64, 9, WHITE, 0).alpha(0.6);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> boothRim() {
  Pen pen;
  Path rim;
  rim.move(BOOTH_X + BOOTH_R, BOOTH_Y).line(BOOTH_X + BOOTH_W - BOOTH_R, BOOTH_Y)
      .quad(BOOTH_X + BOOTH_W, BOOTH_Y, BOOTH_X + BOOTH_W, BOOTH_Y + BOOTH_R)
      .line(BOOTH_X + BOOTH_W, BOOTH_Y + BOOTH_H - BOOTH_R)
      .quad(BOOTH_X + BOOTH_W, BOOTH_Y + BOOTH_H, BOOTH_X + BOOTH_W - BOOTH_R, BOOTH_Y + BOOTH_H)
      .line(BOOTH_X + BOOTH_R, BOOTH_Y + BOOTH_H).quad(BOOTH_X, BOOTH_Y + BOOTH_H, BOOTH_X, BOOTH_Y + BOOTH_H - BOOTH_R)
      .line(BOOTH_X, BOOTH_Y + BOOTH_R).quad(BOOTH_X, BOOTH_Y, BOOTH_X + BOOTH_R, BOOTH_Y).close();
  pen.line(rim, 10, GOLD);
  pen.line(rim, 2.5, INK);
  return pen.done();
}

// The burger ordered: the bun heel under the three layers that the game
// stacks, and the top bun it places over them.
std::shared_ptr<rt::SymbolDef> orderBurger() {
  ClipMaker c("slotsOrderBurger");
  c.draw("", orderItemDrawing("bun_heel"), 0, 12);
  for (int layer = 2; layer >= 0; --layer) c.place("part" + std::to_string(layer), "slotsLayer", 0, 0);
  c.draw("bun", orderItemDrawing("bun_top"), 0, -40);
  return c.done();
}

// The critic in his booth with the burger he ordered, which pops up on the
// platter when the booth is played.
std::shared_ptr<rt::SymbolDef> order() {
  ClipMaker c("slotsQuilloOrder", ORDER_FRAMES);
  c.startStopped().stop(ORDER_FRAMES);
  c.back(boothBack());
  c.nest("critic", ClipMaker("slotsCriticSeat").done(), SEAT_X, SEAT_Y);
  c.draw("", boothFront());
  auto& burger = c.nest("inside", orderBurger(), PLATTER_X, BURGER_Y);
  burger.keys.clear();
  keys(burger, {key(1, PLATTER_X, BURGER_Y - 60, 0, 0), key(8, PLATTER_X, BURGER_Y - 14, ORDER_SCALE * 1.15, 1),
                key(12, PLATTER_X, BURGER_Y, ORDER_SCALE * 0.95, 1), key(ORDER_FRAMES, PLATTER_X, BURGER_Y, ORDER_SCALE, 1, false)});
  return c.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildScene() {
  ClipMaker c("minigameSlotsMC");
  c.back(backdrop());
  c.draw("", cabinet());
  for (int reel = 0; reel < 3; ++reel) {
    const double y = ROW_Y[reel];
    c.draw("mask" + std::to_string(reel), windowMask(y));
    c.place("spinner" + std::to_string(reel), "slotsSpinner" + std::to_string(reel), WINDOW_X, y);
  }
  c.draw("", windowRims());
  for (int reel = 0; reel < 3; ++reel) c.placeButton("btn_" + std::to_string(reel), "slotsStopButton", BUTTON_X, ROW_Y[reel]);
  c.place("quilloorder", "slotsQuilloOrder", 0, 0);
  Pen mask;
  mask.rect(BOOTH_X, BOOTH_Y, BOOTH_W, BOOTH_H, BOOTH_R, WHITE, 0);
  c.draw("quillomask", mask.done());
  c.draw("", boothRim());
  return c.done();
}

}  // namespace art::slots

void registerSlotsSymbols(rt::SymbolLibrary& library) {
  if (library.has("minigameSlotsMC")) return;
  registerTicketSymbols(library);
  using namespace art::slots;
  library.registerBuilder("slotsCell", buildCell);
  library.registerBuilder("slotsLayer", buildLayer);
  library.registerBuilder("slotsStopButton", buildStopButton);
  for (int reel = 0; reel < 3; ++reel) {
    library.registerBuilder("slotsSpinner" + std::to_string(reel), [reel] { return spinner(reel); });
  }
  library.registerBuilder("slotsQuilloOrder", order);
  library.registerBuilder("minigameSlotsMC", buildScene);
}

}  // namespace varovaZadi
