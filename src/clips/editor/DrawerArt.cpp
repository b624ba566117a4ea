#include <string>

#include "clips/editor/EditorSymbols.h"
#include "clips/hud/HudSymbols.h"
#include "clips/lobby/LobbyArt.h"

// The editor's drawer `inventory`: a wooden storage crate that slides up
// from below the stage with two shelves of six panels, the page arrows and
// the line telling what the pointed item does. In stage points, standing
// open at y 0.
namespace varovaZadi::art::editor {

using namespace palette;
using lobby::roundRect;
using lobby::starPath;

namespace {

constexpr double TRAY_TOP = 192;
constexpr double PANEL_W = 94, PANEL_H = 98;
constexpr double PANEL_X0 = 21, PANEL_STEP = 100;
constexpr double ROW_Y[] = {234, 336};
constexpr double SLIDE = 660;
constexpr uint32_t CRATE = 0xc98f5a;
constexpr uint32_t CRATE_SLAT = 0xb4763f;

rt::TimelinePlacement& noPresses(rt::TimelinePlacement& p) {
  p.mouseEnabled = false;
  p.mouseChildren = false;
  return p;
}

// One panel: a cream card with the item's picture, its name, the count in
// stock on a red tag, a golden glow while pointed at and a "no room" sash.
std::shared_ptr<rt::SymbolDef> panel() {
  ClipMaker clip("lobbyEditorPanel");
  Pen card;
  card.path(roundRect(2, 4, PANEL_W, PANEL_H, 12), CARD_SHADOW, 0);
  card.path(roundRect(0, 0, PANEL_W, PANEL_H, 12), CREAM, LINE_FINE);
  card.path(roundRect(5, 5, PANEL_W - 10, 64, 8), CREAM_LIGHT, 0);
  card.line(Path().move(12, 69).line(PANEL_W - 12, 69), 1.5, CARD_SHADOW);
  clip.draw("card", card.done());
  clip.place("thumb", "lobbyEditorThumb", THUMB_CX, THUMB_CY);
  TextStyle title{10.5, CAPTION_BROWN, false, true, rt::TextAlignment::Center, 0, INK, true};
  clip.text("title_txt", "", title, 3, 70, PANEL_W - 6, 28);

  ClipMaker tally("lobbyEditorPanel/tally");
  Pen tag;
  tag.circle(0, 0, 13, SHOP_RED, LINE_FINE);
  tag.ellipse(-4, -6, 6, 3, lighter(SHOP_RED, 0.5), 0).alpha(0.6);
  tally.draw("", tag.done());
  TextStyle count{12, WHITE, true, false, rt::TextAlignment::Center, 2, SHOP_RED_DEEP};
  tally.text("amount_txt", "", count, -13, -9, 26, 18);
  clip.nest("tally", tally.done(), PANEL_W - 8, 8);

  Pen glow;
  glow.line(roundRect(-3, -3, PANEL_W + 6, PANEL_H + 6, 14), 5, GOLD);
  glow.line(roundRect(1, 1, PANEL_W - 2, PANEL_H - 2, 11), 1.5, WHITE);
  for (const auto& [x, y] : {std::pair{6.0, 6.0}, {PANEL_W - 22, PANEL_H - 10}}) glow.path(starPath(x, y, 7, 3, 4), GOLD, 1.5);
  clip.draw("hilite", glow.done());

  ClipMaker warning("lobbyEditorPanel/warning");
  Pen sash;
  sash.path(Path().move(-4, 22).line(PANEL_W + 4, 22).line(PANEL_W, 36).line(PANEL_W + 4, 50).line(-4, 50).line(0, 36).close(),
            SHOP_RED, LINE_FINE);
  warning.draw("", sash.done());
  TextStyle words{13, WHITE, true, false, rt::TextAlignment::Center, 2.5, SHOP_RED_DEEP};
  warning.text("", "NO ROOM!", words, 0, 27, PANEL_W, 20);
  clip.nest("warning", warning.done(), 0, 0);
  return clip.done();
}

// The page strip: each panel slides with the page, out on one side and in
// from the other; the screen refills the panels while they are out of view.
std::shared_ptr<rt::SymbolDef> pageStrip() {
  ClipMaker strip("lobbyEditorPanels", STRIP_FRAMES);
  strip.startStopped()
      .label(STILL_NEXT + 1, "nextset")
      .label(STILL_PREV + 1, "prevset")
      .stop(STILL_NEXT)
      .stop(STILL_PREV);
  const auto def = panel();
  for (int i = 0; i < PANEL_COUNT; ++i) {
    const double x = PANEL_X0 + PANEL_STEP * (i % 6);
    const double y = ROW_Y[i / 6];
    auto& p = strip.nest("panel" + std::to_string(i + 1), def, x + SLIDE, y, 1, STRIP_FRAMES);
    p.keys.clear();
    // In from the right, out to the left, in from the left, out to the right.
    keys(p, {key(1, x + SLIDE, y), key(STILL_NEXT, x, y, 1, 1, false), key(STILL_NEXT + 1, x, y),
             key(REFILL_NEXT, x - SLIDE, y, 1, 1, false), key(REFILL_NEXT + 1, x - SLIDE, y),
             key(STILL_PREV, x, y, 1, 1, false), key(STILL_PREV + 1, x, y), key(REFILL_PREV, x + SLIDE, y, 1, 1, false)});
  }
  return strip.done();
}

// A fat arrow on a round blue button, pointing right (or left, mirrored).
std::shared_ptr<rt::SymbolDef> arrowButton(const std::string& name, bool left) {
  return pressButton(name, [left](Pen& pen, int state) {
    const double dy = state == 2 ? 2 : 0;
    const uint32_t fill = state == 1 ? lighter(UI_BLUE, 0.2) : UI_BLUE;
    if (state != 2) pen.circle(0, 3, 19, darker(UI_BLUE, 0.35), 0);
    pen.circle(0, dy, 18, fill, LINE);
    pen.ellipse(-6, -8 + dy, 7, 3.5, lighter(fill, 0.5), 0).alpha(0.6);
    Path arrow = Path().move(-8, -5 + dy).line(1, -5 + dy).line(1, -11 + dy).line(11, dy).line(1, 11 + dy).line(1, 5 + dy)
                     .line(-8, 5 + dy).close();
    pen.path(left ? arrow.mirrored() : arrow, WHITE, LINE_FINE);
  });
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildDrawer() {
  ClipMaker clip("lobbyEditorDrawer");
  // The crate reaches past both edges of the widest stage, so that a wide
  // window shows no gap beside it.
  const double left = stage::DRAWN_LEFT, right = stage::DRAWN_RIGHT;
  Pen crate;
  crate.rect(left, TRAY_TOP + 6, right - left, 480 - TRAY_TOP, 0, PANEL_SHADOW, 0).alpha(0.35);
  crate.rect(left - 10, TRAY_TOP, right - left + 20, 480 - TRAY_TOP + 10, 0, CRATE, LINE_BOLD);
  for (int slat = 0; slat < 6; ++slat) {
    const double y = TRAY_TOP + 40 + slat * 42;
    crate.line(Path().move(left, y).line(right, y), 2, CRATE_SLAT);
  }
  // The lip along the top and the header plank the arrows sit on.
  crate.rect(left - 10, TRAY_TOP - 8, right - left + 20, 20, 6, WOOD, LINE);
  crate.rect(left - 10, TRAY_TOP - 6, right - left + 20, 5, 2, lighter(WOOD, 0.35), 0);
  crate.path(roundRect(110, TRAY_TOP + 14, 420, 24, 12), WOOD_DARK, LINE_FINE);
  // Two shelves for the rows of panels.
  for (double y : ROW_Y) {
    crate.rect(left, y + PANEL_H - 8, right - left, 14, 0, WOOD_DARK, LINE_FINE);
    crate.rect(left, y + PANEL_H - 8, right - left, 4, 0, lighter(WOOD_DARK, 0.3), 0);
  }
  for (double x : {14.0, 626.0}) {
    crate.circle(x, TRAY_TOP + 26, 4, METAL, 2);
  }
  clip.draw("crate", crate.done());
  Pen window;
  window.rect(8, ROW_Y[0] - 6, 624, ROW_Y[1] + PANEL_H - ROW_Y[0] + 12, 0, WHITE, 0);
  noPresses(clip.draw("panelmask", window.done()));
  auto& strip = clip.nest("panels", pageStrip(), 0, 0);
  strip.mask = "panelmask";
  TextStyle effect{13, GOLD_PALE, true, false, rt::TextAlignment::Center, 0, INK};
  noPresses(clip.text("effect_txt", "", effect, 120, TRAY_TOP + 17, 400, 20));
  auto& prev = clip.nest("prev_btn", arrowButton("lobbyEditorDrawer/prev_btn", true), 70, TRAY_TOP + 26);
  prev.buttonMode = true;
  prev.mouseChildren = false;
  auto& next = clip.nest("next_btn", arrowButton("lobbyEditorDrawer/next_btn", false), 570, TRAY_TOP + 26);
  next.buttonMode = true;
  next.mouseChildren = false;
  return clip.done();
}

}  // namespace varovaZadi::art::editor
