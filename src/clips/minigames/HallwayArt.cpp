/*
 * Draws the hallway game's clip entirely in code. registerHallwaySymbols gives the library one
 * builder, hallway(), which makes the smaller clips and lays them from back to front: backdrop,
 * lit room, openings, doors, front holders, arrow, darkness, eyes, head shot card and press areas.
 * The parts line up because they take their door positions from DOOR_X, indexed by door number
 * from 1 with slot 0 as filler, and their heights from FLOOR_Y and the door size. Game code
 * reaches the children by the names set here, such as `door_1` or `eyes_1`, so those names and
 * their numbering have to stay.
 */
#include <array>
#include <cmath>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/lobby/LobbyArt.h"
#include "clips/minigames/HallwaySymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace art::hallway {

namespace {

using namespace palette;

// Door k stands at DOOR_X[k]; from the left they are 3, 1, 2, 4.
constexpr std::array<double, 5> DOOR_X{0, 243, 397, 88, 552};
constexpr double DOOR_W = 104;
constexpr double DOOR_H = 196;
// With the floor line at 340 the openings run from y 144 down to 340.
constexpr double DOOR_TOP = FLOOR_Y - DOOR_H;
constexpr double WALL_TOP = 40;

// The colours of one backdrop look; `door` also serves as the wood of one door panel.
struct Look {
  uint32_t wall;
  uint32_t pattern;
  uint32_t dado;
  uint32_t carpet;
  uint32_t carpetEdge;
  uint32_t door;
};

// Row n is shown on backdrop frame n + 1. Rows missing from the list would be filled with zeros,
// which is black, without a compile error, so raising LOOKS needs a new row here too.
constexpr std::array<Look, LOOKS> HALL_LOOKS{{
    {0xf3c86a, 0xe7ab45, 0x9b4a2c, 0xc8303c, GOLD, 0x8a5a34},
    {0x74c7b8, 0x5aa999, 0x2f5f66, 0x7a3f8f, GOLD_PALE, 0xb0703c},
    {0xf6b3c4, 0xe48aa2, 0x8a3b5b, 0x4c9a58, CREAM, 0x6a8fc0},
    {0xd8a46e, 0xb98553, 0x6a3e22, 0x3f6fb8, GOLD_PALE, 0xa33f3a},
}};

// Paints look `n`, counted from 0, from back to front, so later shapes trim earlier ones: the
// pattern may run past y 250 because the dado then covers it. `n` indexes the table unchecked and
// must stay below LOOKS.
std::shared_ptr<const rt::VectorContent> hallLook(int n) {
  const Look& look = HALL_LOOKS[static_cast<size_t>(n)];
  const double left = stage::DRAWN_LEFT, right = stage::DRAWN_RIGHT, w = right - left;
  Pen pen;
  pen.rect(left, 0, w, WALL_TOP, 0, darker(look.wall, 0.45), 0);
  pen.rect(left, WALL_TOP, w, FLOOR_Y - WALL_TOP, 0, look.wall, 0);
  // The wallpaper's pattern, one kind per look.
  for (double x = left; x < right; x += 40) {
    // Stripes 14 wide with gaps of 26.
    if (n == 0) {
      pen.rect(x, WALL_TOP, 14, 210, 0, look.pattern, 0);
    } else if (n == 1) {
      // Every other row of dots moves half a step: at y 60 the remainder is 60, so the dots shift
      // by 20; at y 100 it is 20, so they don't.
      for (double y = WALL_TOP + 20; y < 250; y += 40) pen.circle(x + 20 + (std::fmod(y, 80) < 40 ? 0 : 20), y, 6, look.pattern, 0);
    } else if (n == 2) {
      // A checkerboard: a square is painted where column plus row is even. Column 0 of row 0 gives
      // 0 and is filled, column 1 gives 1 and is left as plain wall.
      for (double y = WALL_TOP; y < 250; y += 40)
        if (std::fmod((x - left) / 40 + (y - WALL_TOP) / 40, 2) < 1) pen.rect(x, y, 40, 40, 0, look.pattern, 0);
    } else {
      pen.line(Path().move(x, WALL_TOP).line(x, 250), 2, look.pattern);
    }
  }
  // The dado rail and the panelling under it.
  pen.rect(left, 250, w, FLOOR_Y - 250, 0, look.dado, 0);
  for (double x = left + 10; x < right; x += 70) pen.path(lobby::roundRect(x, 262, 52, 58, 6), lighter(look.dado, 0.12), LINE_FINE, darker(look.dado));
  pen.rect(left, 244, w, 10, 0, darker(look.dado, 0.2), LINE_FINE);
  pen.rect(left, FLOOR_Y - 10, w, 12, 0, darker(look.dado, 0.35), 0);
  // The floor and its runner, drawn towards the viewer.
  pen.rect(left, FLOOR_Y, w, 480 - FLOOR_Y, 0, WOOD_LIGHT, 0);
  // The runner starts at y 366 and hides these lines from there down, so just the first one, at
  // 358, stays in view.
  for (double y = FLOOR_Y + 18; y < 480; y += 24) pen.line(Path().move(left, y).line(right, y), LINE_FINE, WOOD);
  pen.path(Path().move(left, FLOOR_Y + 26).line(right, FLOOR_Y + 26).line(right, 480).line(left, 480).close(), look.carpet, 0);
  pen.line(Path().move(left, FLOOR_Y + 34).line(right, FLOOR_Y + 34), 4, look.carpetEdge);
  // A row of diamonds woven down the runner.
  for (double x = left + 20; x < right; x += 56) {
    pen.path(Path().move(x, FLOOR_Y + 70).line(x + 16, FLOOR_Y + 92).line(x, FLOOR_Y + 114).line(x - 16, FLOOR_Y + 92).close(),
             lighter(look.carpet, 0.25), 0);
  }
  // Drawn after the skirting and the floor, which both reach this height and would cover it.
  pen.line(Path().move(left, FLOOR_Y), LINE);
  // Lamps hung along the ceiling.
  for (double x : {165.0, 320.0, 475.0}) {
    // The lamps hang midway between neighbouring doors: doors at 88 and 243 put one at about 165.
    pen.line(Path().move(x, WALL_TOP - 40).line(x, WALL_TOP + 12), 3);
    pen.path(Path().move(x - 24, WALL_TOP + 34).quad(x - 24, WALL_TOP + 10, x, WALL_TOP + 10).mirrorClose(x), GOLD, LINE);
    pen.circle(x, WALL_TOP + 38, 8, CREAM_LIGHT, LINE_FINE);
  }
  // Each door's casing and its number plate.
  for (int k = 1; k <= 4; ++k) {
    const double x = DOOR_X[static_cast<size_t>(k)];
    pen.rect(x - DOOR_W / 2 - 12, DOOR_TOP - 14, DOOR_W + 24, DOOR_H + 14, 8, CREAM, LINE_BOLD);
    // The dark opening has the same rectangle as the room in roomBehind(), which is laid over it
    // in the finished clip.
    pen.rect(x - DOOR_W / 2, DOOR_TOP, DOOR_W, DOOR_H, 0, darker(look.door, 0.55), LINE);
    pen.rect(x - 16, DOOR_TOP - 36, 32, 20, 5, GOLD, LINE_FINE);
  }
  return pen.done();
}

// One frame per look, with a stop on each, so whichever frame is chosen holds. The door numbers
// are added again on each frame, over the plates painted there.
std::shared_ptr<rt::SymbolDef> backdrop() {
  ClipMaker c("hallwayBackdrop", LOOKS);
  for (int n = 0; n < LOOKS; ++n) {
    c.stop(n + 1);
    c.draw("", hallLook(n), 0, 0, n + 1, n + 1);
    for (int k = 1; k <= 4; ++k) {
      c.text("", std::to_string(k), TextStyle{16, INK, true, false, rt::TextAlignment::Center}, DOOR_X[static_cast<size_t>(k)] - 16,
             DOOR_TOP - 37, 32, 22, n + 1, n + 1);
    }
  }
  return c.done();
}

// A door panel hinged on its left edge, its origin at the foot of the hinge.
std::shared_ptr<rt::SymbolDef> door(int k) {
  // Frame 1 is shut and held; playing from "open" at frame 2 swings the door and stops on frame
  // 11.
  constexpr int LAST = 1 + DOOR_OPEN_FRAMES;
  ClipMaker c("hallwayDoor" + std::to_string(k), LAST);
  c.stop(1).label(2, "open").stop(LAST);
  // The wood depends on the door and not on the look on show: doors 1 to 3 take rows 1 to 3, and
  // door 4 wraps round to row 0.
  const uint32_t wood = HALL_LOOKS[static_cast<size_t>(k % LOOKS)].door;
  Pen pen;
  // The panel starts at x 0, so scaling it sideways leaves the hinge edge where it is.
  pen.rect(0, -DOOR_H, DOOR_W, DOOR_H, 4, wood, LINE);
  pen.rect(12, -DOOR_H + 14, DOOR_W - 24, 74, 8, lighter(wood, 0.12), LINE_FINE);
  pen.rect(12, -DOOR_H + 104, DOOR_W - 24, 78, 8, lighter(wood, 0.12), LINE_FINE);
  pen.circle(DOOR_W - 14, -DOOR_H / 2, 7, BRASS, LINE_FINE).circle(DOOR_W - 16, -DOOR_H / 2 - 2, 2.5, GOLD_PALE, 0);
  auto& panel = c.draw("panel", pen.done(), 0, 0);
  // The lines below reach these keys by position, so adding or reordering keys here means changing
  // those indices as well.
  keys(panel, {key(1, 0, 0, 1, 1, false), key(2, 0, 0), key(LAST, 0, 0, 1, 1, false)});
  // Swinging in: the panel narrows towards its hinge.
  panel.keys[2].scaleX = 0.14;
  // Full width at the start of the swing; by the last frame 0.14 of 104 leaves a sliver about 15
  // wide.
  panel.keys[1].scaleX = 1;
  return c.done();
}

// The lit room behind the doors, seen through the openings.
std::shared_ptr<const rt::VectorContent> roomBehind() {
  Pen pen;
  for (int k = 1; k <= 4; ++k) {
    const double x = DOOR_X[static_cast<size_t>(k)];
    pen.shade(x - DOOR_W / 2, DOOR_TOP, DOOR_W, DOOR_H, 0, 0xfff1c9, 0xf7c97a, 0);
    pen.rect(x - DOOR_W / 2, FLOOR_Y - 30, DOOR_W, 30, 0, WOOD, 0);
    pen.circle(x, DOOR_TOP + 26, 10, CREAM_LIGHT, 0).alpha(0.8);
  }
  return pen.done();
}

// Solid shapes over exactly the rectangles of roomBehind(), for use as the mask of `behind`. Both
// use the same constants, so a new door size changes them together.
std::shared_ptr<const rt::VectorContent> openings() {
  Pen pen;
  for (int k = 1; k <= 4; ++k) pen.rect(DOOR_X[static_cast<size_t>(k)] - DOOR_W / 2, DOOR_TOP, DOOR_W, DOOR_H, 0, WHITE, 0);
  return pen.done();
}

// The empty holders come after the room, so a figure put in one stands in front of it, on the
// floor line at the door's middle.
std::shared_ptr<rt::SymbolDef> behind() {
  ClipMaker c("hallwayBehind");
  c.back(roomBehind());
  for (int k = 1; k <= 4; ++k) c.nest("back_" + std::to_string(k), ClipMaker("hallwayBackHolder").done(), DOOR_X[static_cast<size_t>(k)], FLOOR_Y);
  return c.done();
}

// Dips 12 points and rises again over 20 frames, then jumps back to frame 1.
std::shared_ptr<rt::SymbolDef> arrow() {
  ClipMaker c("hallwayArrow", 20);
  c.gotoAndPlay(20, 1);
  Pen pen;
  pen.path("M-14 -40 L14 -40 L14 -14 L28 -14 L0 14 L-28 -14 L-14 -14 Z", UI_RED, LINE);
  pen.line("M-6 -34 L-6 -18", 4, lighter(UI_RED));
  auto& a = c.draw("", pen.done(), 0, 0);
  keys(a, {key(1, 0, 0), key(10, 0, 12), key(20, 0, 0, 1, 1, false)});
  return c.done();
}

// A pair of eyes glowing in the dark; `inside` glances and blinks while
// the pair moves.
std::shared_ptr<rt::SymbolDef> eyes(const std::string& name) {
  // Frames 1 to 10 look right, 11 to 20 left, and 21 to 24 show the closed lids instead of the
  // open eyes.
  ClipMaker inside(name + "Inside", 24);
  Pen open;
  for (double side : {-9.0, 9.0}) {
    open.ellipse(side, 0, 15, 15, 0xffd84a, 0).alpha(0.22);
    open.ellipse(side, 0, 10, 11, 0xffe57a, 0).alpha(0.5);
    open.ellipse(side, 0, 7, 8, 0xfff9d8, 0);
  }
  Pen look;
  look.circle(-7, 1, 3.2, INK, 0).circle(11, 1, 3.2, INK, 0);
  Pen lookBack;
  lookBack.circle(-11, 1, 3.2, INK, 0).circle(7, 1, 3.2, INK, 0);
  Pen shut;
  for (double side : {-9.0, 9.0}) shut.line(Path().move(side - 7, 0).quad(side, 4, side + 7, 0), 3, 0xfff9d8);
  inside.draw("", open.done(), 0, 0, 1, 20);
  inside.draw("", look.done(), 0, 0, 1, 10);
  inside.draw("", lookBack.done(), 0, 0, 11, 20);
  inside.draw("", shut.done(), 0, 0, 21, 24);
  ClipMaker c(name);
  c.nest("inside", inside.done(), 0, 0);
  return c.done();
}

// Laid out in stage points; the round frame's centre, 240, 420, has to match where hallway() puts
// `headshotholder`.
std::shared_ptr<rt::SymbolDef> headshotCard() {
  ClipMaker c("hallwayHeadshotCard");
  Pen pen;
  pen.rect(186, 370, 268, 100, 20, CREAM_LIGHT, LINE_BOLD);
  pen.circle(240, 420, 42, WALL_TILE, LINE);
  c.back(pen.done());
  c.text("", "Follow:", TextStyle{15, CAPTION_BROWN, true, false, rt::TextAlignment::Left}, 292, 380, 150, 22);
  return c.done();
}

// A faint panel in stage points, 6 wider than the door at each side and 6 higher, ending at the
// floor line. Because `x` is already in the drawing, the button itself is placed at 0, 0.
std::shared_ptr<const rt::VectorContent> pressArea(double x) {
  Pen pen;
  pen.path(lobby::roundRect(x - DOOR_W / 2 - 6, DOOR_TOP - 6, DOOR_W + 12, DOOR_H + 6, 10), WHITE, 5, GOLD);
  pen.alpha(0.18);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> hallway() {
  ClipMaker c("minigameHallwayMC");
  c.nest("bg", backdrop(), 0, 0);
  c.nest("behind", behind(), 0, 0);
  c.draw("doormask", openings(), 0, 0);
  for (int k = 1; k <= 4; ++k) {
    // The panel's origin is its hinge, so it goes half a door left of the middle: door 1 at 243 is
    // placed at 191.
    c.nest("door_" + std::to_string(k), door(k), DOOR_X[static_cast<size_t>(k)] - DOOR_W / 2, FLOOR_Y);
  }
  for (int k = 1; k <= 4; ++k) {
    // Set 8 points lower than the back holders and after the doors, so these figures stand nearer
    // the viewer.
    c.nest("front_" + std::to_string(k), ClipMaker("hallwayFrontHolder").done(), DOOR_X[static_cast<size_t>(k)], FLOOR_Y + 8);
  }
  c.nest("arrow", arrow(), DOOR_X[1], 168);
  Pen dark;
  dark.rect(stage::DRAWN_LEFT, 0, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 480, 0, 0x0d0b1e, 0);
  // The lights are on until the game puts them out.
  auto& cover = c.draw("darkcover", dark.done(), 0, 0);
  // The cover starts fully transparent. It lies over the doors, figures and arrow, while the eyes,
  // card and buttons added after it stay undimmed.
  cover.keys.front().alpha = 0;
  for (int k = 1; k <= 4; ++k) {
    c.nest("eyes_" + std::to_string(k), eyes("hallwayEyes"), DOOR_X[static_cast<size_t>(k)], 232).visible = false;
  }
  // Positions of the pairs that belong to no door. This table counts from 0, hence k - 1, unlike
  // DOOR_X.
  constexpr std::array<std::array<double, 2>, 4> DECOYS{{{160, 250}, {480, 290}, {320, 270}, {30, 260}}};
  for (int k = 1; k <= 4; ++k) {
    auto& decoy = c.nest("extraeyes_" + std::to_string(k), eyes("hallwayEyes"), DECOYS[static_cast<size_t>(k - 1)][0],
                         DECOYS[static_cast<size_t>(k - 1)][1]);
    decoy.visible = false;
  }
  c.nest("", headshotCard(), 0, 0);
  c.nest("headshotholder", ClipMaker("hallwayHeadshotHolder").done(), 240, 420);
  c.text("customername_txt", "", TextStyle{22, SHOP_RED_DARK, true, false, rt::TextAlignment::Left, 0, INK, true}, 292, 400,
         156, 56);
  // Added last so that nothing else in the clip lies over the press areas.
  for (int k = 1; k <= 4; ++k) c.button("btn_" + std::to_string(k), pressArea(DOOR_X[static_cast<size_t>(k)]), 0, 0);
  return c.done();
}

}  // namespace

}  // namespace art::hallway

void registerHallwaySymbols(rt::SymbolLibrary& library) {
  if (library.has("minigameHallwayMC")) return;
  library.registerBuilder("minigameHallwayMC", art::hallway::hallway);
}

}  // namespace varovaZadi
