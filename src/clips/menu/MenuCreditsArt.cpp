#include <string>

#include "clips/art/ArtKit.h"
#include "clips/menu/MenuArtParts.h"
#include "clips/menu/MenuSymbols.h"

// The CREDITS page: the game's name on a marquee, what it is made with and
// under which licences, the two workers waving either side, and two regulars
// leaning in to read it (`ferris` and `renzo`, whose figures the page dresses).
namespace varovaZadi::art::menu {

using namespace palette;

namespace {

std::shared_ptr<const rt::VectorContent> marquee() {
  Pen pen;
  pen.rect(146, 50, 352, 322, 22, PANEL_SHADOW, 0).alpha(0.35);
  pen.rect(140, 44, 352, 322, 22, CREAM, LINE_BOLD);
  pen.rect(152, 52, 328, 54, 14, SHOP_RED, LINE);
  for (int i = 0; i < 14; ++i) {
    pen.circle(162 + i * 23.5, 50, 4, i % 2 == 0 ? GOLD : WHITE, 1.5);
    pen.circle(162 + i * 23.5, 108, 4, i % 2 == 0 ? WHITE : GOLD, 1.5);
  }
  pen.line("M170 214 L462 214 M170 290 L462 290", LINE_FINE, CARD_SHADOW);
  return pen.done();
}

// A regular leaning in to read: the page puts the figure into `figure`.
std::shared_ptr<rt::SymbolDef> reader(const std::string& name, bool mirrored) {
  ClipMaker c(name, 60);
  c.label(1, "lookatcredits").gotoAndPlay(60, 1);
  auto& f = c.place("figure", "emptyHolder", 0, 0);
  const double s = mirrored ? -0.5 : 0.5;
  f.keys.clear();
  for (const auto& [frame, turn] : {std::pair{1, 0.0}, {30, mirrored ? 3.0 : -3.0}, {60, 0.0}}) {
    rt::TimelineKey k = key(frame, 0, 0, 1, 1, frame != 60, turn);
    k.scaleX = s;
    k.scaleY = 0.5;
    f.keys.push_back(k);
  }
  return c.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildCreditsPage() {
  ClipMaker c("menuCreditsPage");
  c.draw("", marquee());
  c.text("", "TOLVENNA", TextStyle{34, WHITE, true, true, rt::TextAlignment::Center, 5, INK}, 152, 56, 328, 46);
  TextStyle head = valueText(13, SHOP_RED_DARK, rt::TextAlignment::Center);
  TextStyle body{10, CAPTION_BROWN, false, false, rt::TextAlignment::Center, 0, INK, true};
  c.text("", "A burger shop to run, one day at a time.", body, 156, 112, 320, 18);
  c.text("", "MADE WITH", head, 156, 130, 320, 18);
  c.text("", "SDL2 and SDL2_mixer (zlib licence) \xc2\xb7 Cairo (LGPL 2.1 or MPL 1.1) \xc2\xb7 "
             "Pango, with HarfBuzz, FreeType and Fontconfig (LGPL 2.1; MIT; FreeType licence; MIT-style) \xc2\xb7 "
             "libpng (libpng licence) \xc2\xb7 libcurl (curl licence) \xc2\xb7 nlohmann/json (MIT)",
         body, 160, 148, 312, 64);
  c.text("", "FONTS", head, 156, 220, 320, 18);
  c.text("", "Archivo Black, by the Archivo Black Project Authors \xc2\xb7 Liberation Sans, by Red Hat "
             "\xc2\xb7 both under the SIL Open Font License 1.1, their texts beside the fonts",
         body, 160, 238, 312, 50);
  c.text("", "Thank you for playing!", valueText(15, SHOP_RED, rt::TextAlignment::Center), 156, 300, 320, 22);
  c.text("", "Every name, customer and shop in the game is made up.", body, 156, 330, 320, 18);
  // The workers wave from either side of the marquee.
  auto& d = c.place("", "dwight", 78, 360);
  keys(d, {key(1, 78, 360, 0.85, 1, false)});
  auto& l = c.place("", "loretta", 562, 360);
  keys(l, {key(1, 562, 360, 0.85, 1, false)});
  // The regulars peek in at the marquee's bottom corners.
  c.nest("ferris", reader("menuCreditsFerris", false), 96, 216);
  c.nest("renzo", reader("menuCreditsRenzo", true), 546, 216);
  return c.done();
}

}  // namespace varovaZadi::art::menu
