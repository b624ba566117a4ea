/*
 * Builds two three-frame prop clips, with one drawing and one label to a frame, so the frame a
 * clip stands on decides which reading or drink the customer holds. Each builder makes its clip
 * from scratch and shares no state with the other.
 */
#include "clips/customers/CustomerProps.h"

#include "clips/customers/CastArt.h"
#include "clips/customers/ComicBookProp.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::ClipMaker;
using art::Pen;
using namespace art::palette;

std::shared_ptr<rt::SymbolDef> buildBookProp() {
  // Held up between the hands, its back turned to us.
  ClipMaker clip(BOOK_PROP, 3);
  clip.label(1, "book").label(2, "newspaper").label(3, "comics").startStopped();
  // A stop on each frame holds the chosen drawing; without them a clip set playing would run from
  // one prop into the next.
  clip.stop(1).stop(2).stop(3);
  Pen book;
  book.rect(-18, -24, 36, 46, 4, SHOP_RED_DARK, 3.2).rect(10, -24, 8, 46, 3, SHOP_RED_DEEP, 2.4);
  book.rect(-12, -14, 18, 6, 2, GOLD, 0).rect(-12, -4, 14, 3, 1, GOLD, 0);
  clip.draw("art", book.done(), -8, -22, 1, 1);
  Pen paper;
  paper.path(art::Path().move(-30, -34).line(26, -38).line(28, 24).line(-28, 28).close(), NEWSPRINT, 3);
  paper.rect(-24, -30, 44, 9, 1, INK, 0);
  // Five rows in two columns, either side of the fold: i = 4 puts the last row at y 16 to 19,
  // clear of the sheet's lower edge at 24 to 28.
  for (int i = 0; i < 5; ++i) paper.rect(-24, -16 + i * 8, 20, 3, 1, darker(NEWSPRINT, 0.25), 0).rect(2, -16 + i * 8, 20, 3, 1, darker(NEWSPRINT, 0.25), 0);
  paper.line(art::Path().move(-1, -36).line(0, 26), 1.6, darker(NEWSPRINT, 0.25));
  clip.draw("art", paper.done(), -8, -22, 2, 2);
  // Placed by symbol name, not drawn here, so it relies on ComicBookProp being registered too, as
  // registerCustomerSymbols does.
  clip.place("comic", ComicBookProp::SYMBOL, -8, -22, 3, 3);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildMugProp() {
  // In the front hand: the handle is held in the fist, the cup stands before
  // it. Drawn small and enlarged to the size of the hands, lines kept.
  constexpr double kGrow = 1.3;
  ClipMaker clip(MUG_PROP, 3);
  clip.label(1, "coffee").label(2, "punch").label(3, "soda").startStopped();
  clip.stop(1).stop(2).stop(3);
  Pen coffee;
  coffee.line(art::Path().move(-12, -30).quad(-16, -38, -11, -44).move(-4, -30).quad(-8, -38, -3, -44), 2.4, CLOTH_SHADE);
  coffee.line(art::Path().move(3, -14).quad(14, -14, 13, -4).quad(12, 4, 3, 3), 4.5);
  coffee.rect(-22, -24, 26, 30, 6, WHITE, 3.2).rect(-22, -14, 26, 8, 0, SHOP_RED, 0);
  coffee.ellipse(-9, -23, 11, 3, COFFEE, 0);
  // The finished shape is enlarged, so the sizes above are before the 1.3: the 26 by 30 cup comes
  // to 33.8 by 39.
  clip.draw("art", grown(coffee.done(), kGrow), -10, 10, 1, 1);
  Pen punch;
  punch.path(art::Path().move(-22, -26).line(4, -26).line(0, 6).line(-18, 6).close(), 0xff7eb6, 3.2).alpha(0.9);
  punch.line(art::Path().move(-6, -24).line(2, -44), 3, 0x5fd3b5);
  punch.path(art::Path().move(-4, -40).quad(6, -50, 14, -40).close(), GOLD, 2.4);
  punch.circle(-14, -18, 3, WHITE, 0).alpha(0.6);
  clip.draw("art", grown(punch.done(), kGrow), -10, 10, 2, 2);
  Pen soda;
  soda.path(art::Path().move(-22, -24).line(4, -24).line(1, 8).line(-19, 8).close(), UI_BLUE, 3.2);
  soda.rect(-24, -30, 30, 7, 3, WHITE, 2.6).rect(-16, -10, 14, 10, 3, WHITE, 0);
  soda.line(art::Path().move(-6, -30).line(-2, -46).line(6, -48), 3, SHOP_RED);
  clip.draw("art", grown(soda.done(), kGrow), -10, 10, 3, 3);
  return clip.done();
}

}  // namespace varovaZadi::figure
