/*
 * Registers the info menu's symbols and builds the frame that holds its pages. Registration first
 * brings in the symbols the pages stand on, then files builder functions for the main menu and the
 * customer thumbnail under their names. The main menu stacks the dotted wall, five pages, a fading
 * veil and the hidden quit card, with a child name on each piece above the wall. A table beside it
 * turns colour labels into colours.
 */
#include "clips/menu/MenuSymbols.h"

#include <string>

#include "clips/art/ArtKit.h"
#include "clips/badges/BadgeSymbols.h"
#include "clips/dayend/DayEndSymbols.h"
#include "clips/frontend/FrontEndSymbols.h"
#include "clips/hud/HudSymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void registerMenuSymbols(rt::SymbolLibrary& library) {
  // The main menu's name stands for the whole set: a library that already holds it gets none of
  // the calls below.
  if (library.has(art::menu::MAIN_MENU_CLIP)) return;
  // The pages stand on the workers, their hats and the badge pictures.
  registerFrontEndSymbols(library);
  registerDayEndSymbols(library);
  registerHudSymbols(library);
  registerBadgeSymbols(library);
  library.registerBuilder(art::menu::MAIN_MENU_CLIP, art::menu::buildMainMenu);
  library.registerBuilder(art::menu::CUSTOMER_THUMB, art::menu::buildCustomerThumb);
}

namespace art::menu {

using namespace palette;

const std::array<PhotoColour, 18>& photoColours() {
  // Built on the first call and kept, so the returned reference stays good. The count must match
  // the entries, because a spare slot would hold a null label, which photoColour cannot compare
  // with a string.
  static const std::array<PhotoColour, 18> colours{{
      {"lime", CLOTH_LIME},
      {"purple", CLOTH_PURPLE},
      {"yelloworange", CLOTH_YELLOW_ORANGE},
      {"seafoam", CLOTH_SEAFOAM},
      {"emerald", CLOTH_EMERALD},
      {"lightred", CLOTH_LIGHT_RED},
      {"midred", CLOTH_MID_RED},
      {"deepred", CLOTH_DEEP_RED},
      {"skyblue", CLOTH_SKY_BLUE},
      {"pink", CLOTH_PINK},
      {"quarrow", CLOTH_QUARROW},
      {"brown", CLOTH_BROWN},
      {"yellow", CLOTH_YELLOW},
      {"bluepurple", CLOTH_BLUE_PURPLE},
      {"dustyblue", CLOTH_DUSTY_BLUE},
      {"fire", CLOTH_FIRE},
      {"midblue", CLOTH_MID_BLUE},
      {"forest", CLOTH_FOREST},
  }};
  return colours;
}

uint32_t photoColour(const std::string& label) {
  // The match is exact: "lime" finds CLOTH_LIME, while "Lime" runs off the end and gets the page's
  // orange.
  for (const PhotoColour& c : photoColours()) {
    if (label == c.label) return c.colour;
  }
  return PAGE_ORANGE;
}

namespace {

// Fades the pages in from the cream of the cards each time a section shows.
std::shared_ptr<rt::SymbolDef> fader() {
  constexpr int FRAMES = 8;
  ClipMaker c("menuFader", FRAMES + 1);
  // Frame 1 is stopped and has no veil, so nothing is covered until the clip is sent to "fadein".
  // The veil clears over frames 2 to 8, and the clip stops on frame 9, empty again.
  c.startStopped().label(2, "fadein").stop(FRAMES + 1);
  Pen pen;
  pen.rect(stage::DRAWN_LEFT, 40, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 345, 0, CREAM_LIGHT, 0);
  auto& veil = c.draw("", pen.done(), 0, 0, 2, FRAMES);
  keys(veil, {key(2, 0, 0, 1, 1), key(FRAMES, 0, 0, 1, 0, false)});
  return c.done();
}

// "Quit today?": the day in progress is dropped, and the card says so.
std::shared_ptr<rt::SymbolDef> confirmQuit() {
  ClipMaker c("menuConfirmQuit");
  Pen pen;
  pen.rect(stage::DRAWN_LEFT, 0, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 480, 0, NIGHT, 0).alpha(0.55);
  pen.rect(156, 116, 336, 180, 24, PANEL_SHADOW, 0).alpha(0.4);
  pen.rect(150, 108, 340, 178, 24, CREAM, LINE_BOLD);
  // The band's top corners repeat the card's 24-point radius, so the two shapes must change
  // together.
  pen.path(Path().move(150, 150).line(150, 132).quad(150, 108, 174, 108).line(466, 108).quad(490, 108, 490, 132)
               .line(490, 150).close(),
           SHOP_RED, LINE);
  // A little worried burger beside the question.
  pen.path(Path().move(178, 196).quad(178, 170, 204, 170).quad(230, 170, 230, 196).close(), BUN, LINE_FINE);
  pen.rect(176, 196, 56, 9, 4, PATTY_MEDIUM, LINE_FINE);
  pen.path(Path().move(178, 205).line(230, 205).quad(230, 216, 204, 216).quad(178, 216, 178, 205).close(), BUN_HEEL,
           LINE_FINE);
  pen.circle(196, 185, 2.6, INK, 0).circle(212, 185, 2.6, INK, 0);
  pen.line(Path().move(198, 193).quad(204, 189, 210, 193), 2);
  pen.path(Path().move(232, 166).quad(236, 176, 232, 180).quad(228, 176, 232, 166).close(), TEAR, 1.5);
  c.back(pen.done());
  c.text("", "QUIT TODAY?", TextStyle{24, WHITE, true, true, rt::TextAlignment::Center, 4, INK}, 150, 114, 340, 32);
  TextStyle words{13, CAPTION_BROWN, false, true, rt::TextAlignment::Left, 0, INK, true};
  c.text("", "Back to the title screen? Today's day is dropped: its tips, points and customers are not saved.",
         words, 244, 160, 232, 66);
  return c.done();
}

// Behind every page: the shop's warm wall with its polka dots.
std::shared_ptr<const rt::VectorContent> wall() {
  Pen pen;
  pen.rect(stage::DRAWN_LEFT, 0, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 480, 0, PAGE_ORANGE, 0);
  for (int row = 0; row < 13; ++row) {
    for (int col = 0; col < 32; ++col) {
      // Odd rows shift by half the 34-point spacing: column 2 lies 68 points from the left edge in
      // row 0 and 85 in row 1.
      const double x = stage::DRAWN_LEFT + col * 34 + (row % 2) * 17;
      pen.circle(x, 30 + row * 34, 6, PAGE_DOTS, 0);
    }
  }
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildMainMenu() {
  ClipMaker c(MAIN_MENU_CLIP);
  c.back(wall());
  c.nest("info", buildInfoPage(), 0, 0);
  c.nest("customers", buildCustomersPage(), 0, 0);
  c.nest("medals", buildMedalsPage(), 0, 0);
  c.nest("help", buildHelpPage(), 0, 0);
  c.nest("credits", buildCreditsPage(), 0, 0);
  auto& f = c.nest("fader", fader(), 0, 0);
  // The veil covers the pages during a fade; with the mouse off for it and its children, clicks
  // still reach the buttons beneath.
  f.mouseEnabled = false;
  f.mouseChildren = false;
  c.nest("confirmquit", confirmQuit(), 0, 0).visible = false;
  return c.done();
}

}  // namespace art::menu

}  // namespace varovaZadi
