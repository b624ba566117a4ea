#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/frontend/FrontEndSymbols.h"
#include "runtime/display/SymbolLibrary.h"

// The save-slot screen's clip, in stage points below the menu frame's title.
// Each of its three panels stands hidden on its first and last frames,
// slides in from "show" and holds, and slides out from "hide".
namespace varovaZadi::art {
using namespace palette;
namespace {

constexpr int SHOW = 2, HELD = 9, HIDE = 10, LAST = 17;
// The width of a slot card's lines, from x 124 to short of its widest button.
constexpr double TEXT_ROOM = 224;

// Keys that bring a child in from `dx` to the right and send it off to the left.
void slide(rt::TimelinePlacement& p, double x, double y, double dx) {
  p.keys.clear();
  keys(p, {key(1, x + dx, y, 1, 0, false), key(SHOW, x + dx, y, 1, 1, true), key(HELD, x, y, 1, 1, false),
           key(HIDE, x, y, 1, 1, true), key(LAST - 1, x - dx, y, 1, 1, false), key(LAST, x - dx, y, 1, 0, false)});
}

ClipMaker panelClip(const std::string& name) {
  ClipMaker clip(name, LAST);
  clip.startStopped().label(SHOW, "show").label(HIDE, "hide").stop(HELD).stop(LAST);
  return clip;
}

std::shared_ptr<rt::SymbolDef> confirm() {
  ClipMaker clip("slotConfirm");
  Pen pen;
  pen.rect(0, 0, 500, 96, 22, SHOP_RED, 5);
  pen.rect(8, 8, 484, 80, 16, SHOP_RED_LIGHT, 0);
  clip.back(pen.done());
  TextStyle style{22, WHITE, true, false, rt::TextAlignment::Left, 4, INK};
  clip.text("", "Erase this game?", style, 24, 30, 250, 36);
  clip.placeButton("yes_btn", "slotYesButton", 318, 48);
  clip.placeButton("no_btn", "slotNoButton", 428, 48);
  return clip.done();
}

std::shared_ptr<const rt::VectorContent> trash() {
  Pen pen;
  pen.circle(0, 0, 20, UI_RED, 4);
  pen.line("M-7 -7 L7 7 M7 -7 L-7 7", 5, WHITE);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> slotTextClip() {
  ClipMaker clip("slotTextClip");
  Pen pen;
  // The rank badge, an eight-pointed star with its first point up: the rank
  // number is laid on it by code, centred on x 72. Its points stay inside
  // the card, so the erase question covers it whole.
  Path star;
  for (int k = 0; k < 16; ++k) {
    const double a = k * std::numbers::pi / 8 - std::numbers::pi / 2;
    const double r = k % 2 == 0 ? 38 : 28;
    star.to(72 + r * std::cos(a), 46 + r * std::sin(a));
  }
  pen.path(star.close(), GOLD, 4);
  clip.back(pen.done());
  // The lines end clear of the card's buttons; code makes long ones smaller.
  TextStyle points{18, UI_ORANGE, true, false, rt::TextAlignment::Left, 0};
  clip.text("points_txt", "0 POINTS", points, 124, 38, TEXT_ROOM, 26);
  TextStyle title{15, CAPTION_BROWN, false, true, rt::TextAlignment::Left, 0};
  clip.text("rank_title", "", title, 124, 60, TEXT_ROOM, 22);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> slotCard(int slot) {
  ClipMaker clip("slotCard" + std::to_string(slot));
  Pen pen;
  pen.rect(0, 6, 500, 96, 22, CARD_SHADOW, 0);
  pen.rect(0, 0, 500, 96, 22, CREAM, 5);
  // An empty plate, covered by the rank badge once the slot is filled.
  pen.ellipse(72, 58, 36, 26, PLATE, 3).ellipse(72, 56, 24, 16, PLATE_WELL, 2.5);
  pen.circle(26, 22, 13, UI_ORANGE, 3);
  clip.back(pen.done());
  TextStyle number{15, WHITE, true};
  clip.text("", std::to_string(slot), number, 14, 12, 24, 22);
  clip.place("textclip", "slotTextClip", 0, 10);
  TextStyle name{24, CAPTION_BROWN, true, false, rt::TextAlignment::Left};
  clip.text("name_txt", "Empty Slot", name, 124, 8, TEXT_ROOM, 36);
  clip.placeButton("select_btn", "slotPlayButton", 420, 48);
  clip.placeButton("new_btn", "slotNewButton", 420, 48);
  clip.button("delete_btn", trash(), 486, 12);
  clip.place("confirmMC", "slotConfirm", 0, 0);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> slotsPanel() {
  ClipMaker clip = panelClip("slotsPanel");
  for (int i = 1; i <= 3; ++i) {
    auto& p = clip.nest("slot" + std::to_string(i) + "MC", slotCard(i), 0, 0);
    slide(p, 70, 50 + (i - 1) * 108, 700 + i * 60);
  }
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> workerPanel(bool female) {
  ClipMaker clip(female ? "slotLorettaPanel" : "slotDwightPanel");
  Pen pen;
  // A little shorter than the room between the frame's bands, so that the
  // cards stand clear of the header.
  pen.rect(0, 6, 220, 282, 26, CARD_SHADOW, 0);
  pen.rect(0, 0, 220, 282, 26, CREAM, 5);
  pen.shade(14, 14, 192, 180, 18, female ? 0xffc7d9 : 0xbfe6ff, CREAM_LIGHT, 4);
  pen.ellipse(110, 186, 60, 10, GROUND_SHADOW, 0).alpha(0.12);
  clip.back(pen.done());
  auto& d = clip.place("dwight", "dwight", 110, 188);
  d.keys[0].scaleX = d.keys[0].scaleY = 0.74;
  auto& l = clip.place("loretta", "loretta", 110, 188);
  l.keys[0].scaleX = l.keys[0].scaleY = 0.74;
  TextStyle name{26, CAPTION_BROWN, true};
  clip.text("name_txt", female ? "Loretta" : "Dwight", name, 0, 196, 220, 36);
  clip.placeButton("select_btn", "slotPickButton", 110, 252);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> characterPanel() {
  ClipMaker clip = panelClip("characterPanel");
  slide(clip.nest("dwight_panel", workerPanel(false), 0, 0), 86, 56, 760);
  slide(clip.nest("loretta_panel", workerPanel(true), 0, 0), 334, 56, 820);
  TextStyle cheat{14, WHITE, true, false, rt::TextAlignment::Left, 3, INK};
  slide(clip.text("cheatlabel", "TEST PLAYERS:", cheat, 0, 0, 130, 22), 40, 346, 800);
  const char* names[] = {"quelvast_btn", "zovlupesk20_btn", "zovlupesk52_btn"};
  const char* symbols[] = {"slotCheatButton1", "slotCheatButton2", "slotCheatButton3"};
  for (int i = 0; i < 3; ++i) slide(clip.placeButton(names[i], symbols[i], 0, 0), 240 + i * 130, 357, 820);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> nameHolder() {
  ClipMaker clip("slotNameHolder");
  Pen pen;
  pen.rect(-30, -80, 352, 200, 26, CREAM, 5);
  pen.rect(0, 0, 292, 50, 14, WHITE, 4);
  clip.back(pen.done());
  TextStyle ask{22, CAPTION_BROWN, true};
  clip.text("", "What's your name?", ask, -20, -62, 332, 34);
  auto& input = clip.text("input_txt", "", TextStyle{24, INK, false, true}, 6, 8, 280, 36);
  input.mouseEnabled = true;
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> enterNamePanel() {
  ClipMaker clip = panelClip("enterNamePanel");
  slide(clip.nest("input_holder", nameHolder(), 0, 0), 174, 170, 760);
  return clip.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildSlotSelect() {
  ClipMaker clip("slotSelectMC");
  // A warm tiled wall behind the panels, between the frame's bands, reaching
  // past the picture as far as the widest window shows (137 points a side).
  Pen wall;
  wall.rect(-137, 36, 914, 350, 0, WALL_TILE, 0);
  for (int row = 0; row < 6; ++row) {
    for (int col = -2; col < 13; ++col) {
      const double x = col * 64 - 12;
      const double left = std::max(x, -137.0), right = std::min(x + 64, 777.0);
      const double height = std::min(64.0, 386.0 - (36 + row * 64));
      if ((row + col) % 2 == 0 && right > left && height > 0) wall.rect(left, 36 + row * 64, right - left, height, 0, WALL_TILE_DARK, 0);
    }
  }
  wall.rect(0, 36, 640, 350, 0, WHITE, 0).alpha(0);
  clip.back(wall.done());
  clip.place("slots", "slotsPanel", 0, 0);
  clip.place("character", "characterPanel", 0, 0);
  clip.place("entername", "enterNamePanel", 0, 0);
  return clip.done();
}

void registerSlotSymbols(rt::SymbolLibrary& library) {
  library.registerBuilder("slotSelectMC", buildSlotSelect);
  library.registerBuilder("slotsPanel", slotsPanel);
  library.registerBuilder("characterPanel", characterPanel);
  library.registerBuilder("enterNamePanel", enterNamePanel);
  library.registerBuilder("slotTextClip", slotTextClip);
  library.registerBuilder("slotConfirm", confirm);
  registerButtons(library, {
      {"slotPlayButton", "PLAY", 120, 50, UI_GREEN, 24},    {"slotNewButton", "NEW GAME", 130, 50, UI_ORANGE, 18},
      {"slotYesButton", "YES", 90, 46, UI_GREEN, 20},       {"slotNoButton", "NO", 90, 46, UI_BLUE, 20},
      {"slotPickButton", "PICK ME!", 150, 46, UI_ORANGE, 20}, {"slotCheatButton1", "quelvast", 120, 36, UI_PURPLE, 13},
      {"slotCheatButton2", "rank 20", 120, 36, UI_PURPLE, 13}, {"slotCheatButton3", "rank 52", 120, 36, UI_PURPLE, 13},
  });
}

}  // namespace varovaZadi::art
