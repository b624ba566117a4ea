#include "clips/customers/CustomerProps.h"

#include "clips/customers/CastArt.h"
#include "clips/customers/ComicBookProp.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

using art::ClipMaker;
using art::Pen;

std::shared_ptr<rt::SymbolDef> buildBookProp() {
  // Held up between the hands, its back turned to us.
  ClipMaker clip(BOOK_PROP, 3);
  clip.label(1, "book").label(2, "newspaper").label(3, "comics").startStopped();
  clip.stop(1).stop(2).stop(3);
  Pen book;
  book.rect(-18, -24, 36, 46, 4, 0xc0392b, 3.2).rect(10, -24, 8, 46, 3, 0x8e2a20, 2.4);
  book.rect(-12, -14, 18, 6, 2, 0xf2c230, 0).rect(-12, -4, 14, 3, 1, 0xf2c230, 0);
  clip.draw("art", book.done(), -8, -22, 1, 1);
  Pen paper;
  paper.path(D().M(-30, -34).L(26, -38).L(28, 24).L(-28, 28).Z(), 0xf4f1ea, 3);
  paper.rect(-24, -30, 44, 9, 1, 0x3b2314, 0);
  for (int i = 0; i < 5; ++i) paper.rect(-24, -16 + i * 8, 20, 3, 1, 0xb5ada3, 0).rect(2, -16 + i * 8, 20, 3, 1, 0xb5ada3, 0);
  paper.line(D().M(-1, -36).L(0, 26), 1.6, 0xb5ada3);
  clip.draw("art", paper.done(), -8, -22, 2, 2);
  clip.place("comic", ComicBookProp::SYMBOL, -8, -22, 3, 3);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildMugProp() {
  // In the front hand: the handle is held, the cup stands before the fingers.
  ClipMaker clip(MUG_PROP, 3);
  clip.label(1, "coffee").label(2, "punch").label(3, "soda").startStopped();
  clip.stop(1).stop(2).stop(3);
  Pen coffee;
  coffee.line(D().M(-12, -30).Q(-16, -38, -11, -44).M(-4, -30).Q(-8, -38, -3, -44), 2.4, 0xd9d4cc);
  coffee.line(D().M(3, -14).Q(14, -14, 13, -4).Q(12, 4, 3, 3), 4.5);
  coffee.rect(-22, -24, 26, 30, 6, 0xffffff, 3.2).rect(-22, -14, 26, 8, 0, 0xe8473b, 0);
  coffee.ellipse(-9, -23, 11, 3, 0x7a4a24, 0);
  clip.draw("art", coffee.done(), 0, 10, 1, 1);
  Pen punch;
  punch.path(D().M(-22, -26).L(4, -26).L(0, 6).L(-18, 6).Z(), 0xff7eb6, 3.2).alpha(0.9);
  punch.line(D().M(-6, -24).L(2, -44), 3, 0x5fd3b5);
  punch.path(D().M(-4, -40).Q(6, -50, 14, -40).Z(), 0xffd84d, 2.4);
  punch.circle(-14, -18, 3, 0xffffff, 0).alpha(0.6);
  clip.draw("art", punch.done(), 0, 10, 2, 2);
  Pen soda;
  soda.path(D().M(-22, -24).L(4, -24).L(1, 8).L(-19, 8).Z(), 0x4aa3df, 3.2);
  soda.rect(-24, -30, 30, 7, 3, 0xffffff, 2.6).rect(-16, -10, 14, 10, 3, 0xffffff, 0);
  soda.line(D().M(-6, -30).L(-2, -46).L(6, -48), 3, 0xe8473b);
  clip.draw("art", soda.done(), 0, 10, 3, 3);
  return clip.done();
}

}  // namespace varovaZadi::figure
