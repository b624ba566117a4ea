#include <string>
#include <vector>

#include "clips/kitchen/KitchenArt.h"
#include "clips/lobby/LobbyArt.h"

// The take-order station `takeOrderMC`: the sky through the windows, the
// room behind the counter (drawn in by the station), the customer, the
// counter in front with the customer's card, the worker seen from behind
// and the speech bubble the order is dictated in.
namespace varovaZadi::art::lobby {

using namespace palette;

namespace {

constexpr double COUNTER_TOP = 300;
// The counter runs on past the drawn edges so its outline never shows, and
// its top overhangs the front.
constexpr double FRONT_LEFT = stage::DRAWN_LEFT - 20, FRONT_RIGHT = stage::DRAWN_RIGHT + 20;
constexpr double TOP_LEFT = FRONT_LEFT - 10, TOP_RIGHT = FRONT_RIGHT + 10;

// The counter across the stage, its top in the wallpaper's trim colour. Its
// front is wood, not the shop's red, so that the worker's red shirt stands
// out against it rather than melting into it.
Drawing counter(int wallpaper) {
  const uint32_t top = wallLook(wallpaper).trim;
  constexpr double FRONT_W = FRONT_RIGHT - FRONT_LEFT;
  Pen pen;
  pen.rect(FRONT_LEFT, COUNTER_TOP + 18, FRONT_W, 190, 0, WOOD_LIGHT, LINE_BOLD);
  pen.rect(FRONT_LEFT, COUNTER_TOP + 62, FRONT_W, 20, 0, CREAM, LINE);
  for (double x = stage::DRAWN_LEFT; x < FRONT_RIGHT; x += 70) {
    pen.path(roundRect(x, COUNTER_TOP + 96, 40, 100, 12), WOOD, LINE_FINE, WOOD_DARK);
  }
  pen.rect(FRONT_LEFT, COUNTER_TOP + 18, FRONT_W, 10, 0, NIGHT, 0).alpha(0.25);
  pen.rect(TOP_LEFT, COUNTER_TOP, TOP_RIGHT - TOP_LEFT, 22, 8, top, LINE_BOLD);
  pen.line(Path().move(FRONT_LEFT, COUNTER_TOP + 7).line(FRONT_RIGHT, COUNTER_TOP + 7), 3.5, lighter(top, 0.45));
  return pen.done();
}

// The customer's card on the counter: name, five stars and the award seal.
Drawing card() {
  Pen pen;
  pen.rect(-4, 6, 262, 86, 16, CARD_SHADOW, 0).alpha(0.8);
  pen.rect(0, 0, 258, 84, 16, CREAM_LIGHT, LINE);
  pen.line(Path().move(16, 40).line(200, 40), 2, CREAM_DIM);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> starClip(int n) {
  ClipMaker star("takeOrderStar" + std::to_string(n), 2);
  star.startStopped().stop(1).stop(2);
  Pen empty, earned;
  empty.path(starPath(0, 0, 14, 6.5, 5), CREAM_DIM, LINE_FINE, CARD_SHADOW);
  earned.path(starPath(0, 0, 14, 6.5, 5), GOLD, LINE_FINE);
  earned.path(starPath(-2, -3, 5, 2.4, 5), GOLD_PALE, 0);
  star.draw("", empty.done(), 0, 0, 1, 1);
  star.draw("", earned.done(), 0, 0, 2, 2);
  return star.done();
}

// The award seal: bronze, silver or gold on frames 1 to 3.
std::shared_ptr<rt::SymbolDef> sealClip() {
  ClipMaker seal("takeOrderSeal", 3);
  seal.startStopped().stop(1).stop(2).stop(3);
  const uint32_t metals[] = {0xd08a4a, 0xd6dde6, GOLD};
  for (int f = 1; f <= 3; ++f) {
    Pen pen;
    pen.path(Path().move(-12, 10).line(-18, 34).line(-8, 29).line(-2, 38).line(2, 12).close(), UI_BLUE, LINE_FINE);
    pen.path(Path().move(12, 10).line(18, 34).line(8, 29).line(2, 38).line(-2, 12).close(), UI_RED, LINE_FINE);
    pen.path(starPath(0, 0, 24, 19, 12, -90), metals[f - 1], LINE_FINE);
    pen.circle(0, 0, 13, lighter(metals[f - 1], 0.35), 2);
    pen.path(starPath(0, 0, 8, 3.6, 5), darker(metals[f - 1], 0.2), 0);
    seal.draw("", pen.done(), 0, 0, f, f);
  }
  return seal.done();
}

// `award`: nothing on frame 1; a burst of light on 2 to 12.
std::shared_ptr<rt::SymbolDef> awardClip() {
  ClipMaker award("takeOrderAward", 12);
  award.startStopped().stop(1).stop(12);
  Pen burst;
  for (int i = 0; i < 8; ++i) {
    const double a = i * 45;
    burst.path(Path().move(0, 0).arc(0, 0, 40, 40, a - 8, a + 8).close(), GOLD_PALE, 0).alpha(0.8);
  }
  auto& b = award.draw("", burst.done(), 0, 0, 2, 12);
  keys(b, {key(2, 0, 0, 0.3, 1, true), key(8, 0, 0, 1.1, 1, true), key(12, 0, 0, 1, 0, false)});
  return award.done();
}

std::shared_ptr<rt::SymbolDef> starsClip() {
  ClipMaker stars("takeOrderStars");
  for (int i = 1; i <= 5; ++i) stars.nest("star" + std::to_string(i), starClip(i), (i - 1) * 32, 0);
  stars.nest("award", awardClip(), 178, -8);
  stars.nest("currentseal", sealClip(), 178, -8);
  return stars.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildTakeOrderScreen() {
  ClipMaker clip("takeOrderMC");
  clip.nest("bg", buildSky(), 0, 0);
  clip.nest("backdrop_holder", ClipMaker("takeOrderBackdropLayer").done(), 0, 0);
  clip.nest("customer_holder", ClipMaker("takeOrderCustomerLayer").done(), 0, 0);
  clip.nest("countertop", kitchen::framesOf("takeOrderCountertop", WALLPAPER_FRAMES, counter), 0, 0);
  // The card stands on the counter's front like a desk's name plate: the
  // ticket rail runs along the top edge, where tickets would hide it.
  constexpr double CX = 262, CY = 318;
  clip.draw("card", card(), CX, CY);
  TextStyle name{24, CAPTION_BROWN, true, false, rt::TextAlignment::Left, 0, INK};
  clip.text("customername_txt", "Customer", name, CX + 16, CY + 6, 226, 34);
  clip.nest("stars", starsClip(), CX + 30, CY + 60);
  for (bool female : {false, true}) {
    auto& worker = clip.nest(female ? "loretta" : "dwight", buildCounterWorker(female), 110, 500);
    worker.keys[0].scaleX = worker.keys[0].scaleY = 1.2;
  }
  clip.nest("bubble", buildTakeOrderBubble(), 132, 168);
  for (auto& p : clip.done()->placements) {
    p.mouseEnabled = false;
    p.mouseChildren = false;
  }
  return clip.done();
}

}  // namespace varovaZadi::art::lobby
