#include <cmath>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/daystart/DayStartSymbols.h"

// The two reveals: a burst of warm rays behind a big circle that bounces in
// with the new customer or topping inside it, its name on a ribbon below
// and a banner saying what is new.
namespace varovaZadi::art::daystart {
using namespace palette;
namespace {

constexpr double CX = 320, CY = 250;
// The circle's own space: its centre, its radius and the name's box.
constexpr double CIRCLE_X = 200, CIRCLE_Y = 190, RADIUS = 160;

std::shared_ptr<const rt::VectorContent> rays() {
  Pen pen;
  const double left = stage::DRAWN_LEFT, w = stage::DRAWN_RIGHT - stage::DRAWN_LEFT;
  pen.rect(left, 0, w, 480, 0, UI_ORANGE, 0);
  constexpr int RAYS = 18;
  constexpr double PI = 3.14159265358979;
  for (int i = 0; i < RAYS; ++i) {
    const double a0 = 2 * PI * i / RAYS, a1 = 2 * PI * (i + 0.5) / RAYS;
    pen.path(Path()
                 .move(CX, CY)
                 .line(CX + 900 * std::cos(a0), CY + 900 * std::sin(a0))
                 .line(CX + 900 * std::cos(a1), CY + 900 * std::sin(a1))
                 .close(),
             UI_YELLOW, 0);
  }
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> banner() {
  Pen pen;
  pen.path("M-250 -8 L-214 -30 L-214 30 L-250 44 L-232 18 Z", SHOP_RED_DARK, LINE_BOLD);
  pen.path("M250 -8 L214 -30 L214 30 L250 44 L232 18 Z", SHOP_RED_DARK, LINE_BOLD);
  pen.rect(-222, -34, 444, 62, 14, SHOP_RED, LINE_BOLD);
  pen.rect(-210, -26, 420, 10, 5, SHOP_RED_LIGHT, 0);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> sparkle(double r) {
  Pen pen;
  pen.path(Path()
               .move(0, -r)
               .quad(r * 0.15, -r * 0.15, r, 0)
               .quad(r * 0.15, r * 0.15, 0, r)
               .quad(-r * 0.15, r * 0.15, -r, 0)
               .quad(-r * 0.15, -r * 0.15, 0, -r)
               .close(),
           WHITE, 3);
  return pen.done();
}

// The circle with the name ribbon; what it shows is added inside it.
ClipMaker circle(const std::string& name) {
  ClipMaker c(name);
  Pen pen;
  pen.circle(CIRCLE_X + 6, CIRCLE_Y + 8, RADIUS + 10, NIGHT, 0).alpha(0.2);
  pen.circle(CIRCLE_X, CIRCLE_Y, RADIUS + 10, GOLD, LINE_BOLD);
  pen.circle(CIRCLE_X, CIRCLE_Y, RADIUS - 4, CREAM_LIGHT, LINE_BOLD);
  pen.ring(CIRCLE_X, CIRCLE_Y, RADIUS - 40, RADIUS - 28, CREAM);
  pen.rect(CIRCLE_X - 170, CIRCLE_Y + RADIUS - 24, 340, 54, 26, UI_BLUE, LINE_BOLD);
  pen.rect(CIRCLE_X - 158, CIRCLE_Y + RADIUS - 18, 316, 10, 5, lighter(UI_BLUE, 0.3), 0);
  c.back(pen.done());
  c.text("customername", "", TextStyle{28, WHITE, true, false, rt::TextAlignment::Center, 4, INK}, CIRCLE_X - 166,
         CIRCLE_Y + RADIUS - 20, 332, 44);
  return c;
}

// The clip around a circle: the rays, the banner, the circle bouncing in
// about its centre and the sparkles popping round it.
std::shared_ptr<rt::SymbolDef> revealClip(const std::string& name, const std::string& title,
                                          std::shared_ptr<rt::SymbolDef> circleDef) {
  constexpr int LAST = REVEAL_FRAMES;
  ClipMaker c(name, LAST);
  c.stop(LAST);
  c.back(rays());
  auto& ring = c.nest("circleMC", std::move(circleDef), CX - CIRCLE_X, CY - CIRCLE_Y);
  const auto at = [](int f, double s, bool tween = true) {
    return key(f, CX - CIRCLE_X * s, CY + 20 - CIRCLE_Y * s, s, 1, tween);
  };
  keys(ring, {at(1, 0.1), at(8, 1.08), at(12, 0.96), at(15, 1, false)});
  auto& flag = c.draw("", banner(), CX, 42);
  keys(flag, {key(1, CX, -60, 1, 1, true), key(10, CX, 48, 1, 1, true), key(14, CX, 42, 1, 1, false)});
  auto& words = c.text("", title, TextStyle{38, WHITE, true, false, rt::TextAlignment::Center, 5, INK}, CX - 210, -88, 420,
                       52);
  keys(words, {key(1, CX - 210, -88, 1, 1, true), key(10, CX - 210, 20, 1, 1, true), key(14, CX - 210, 14, 1, 1, false)});
  const double spots[][3] = {{120, 150, 22}, {520, 170, 26}, {150, 380, 18}, {500, 380, 20}, {330, 80, 14}};
  for (int i = 0; i < 5; ++i) {
    const int from = 14 + i * 6;
    auto& s = c.draw("", sparkle(spots[i][2]), spots[i][0], spots[i][1], from, from + 24);
    keys(s, {key(from, spots[i][0], spots[i][1], 0.2, 1, true), key(from + 8, spots[i][0], spots[i][1], 1.2, 1, true),
             key(from + 24, spots[i][0], spots[i][1], 0.3, 0, false)});
  }
  return c.done();
}

// One frame of the picture's `inside` for each revealable topping, labelled
// with its tag: the kitchen's own topping, or the sauce's bottle.
std::shared_ptr<rt::SymbolDef> toppingPicture() {
  constexpr int COUNT = static_cast<int>(std::size(REVEALED_TOPPINGS));
  ClipMaker inside("newToppingInside", COUNT);
  inside.startStopped();
  for (int i = 0; i < COUNT; ++i) {
    const std::string tag = REVEALED_TOPPINGS[i];
    const int frame = i + 1;
    inside.label(frame, tag).stop(frame);
    const bool sauce = tag == "mayo" || tag == "bbq" || tag == "special";
    if (sauce) {
      auto& p = inside.place("", tag + "_bottle", 0, 0, frame, frame);
      p.keys[0].scaleX = p.keys[0].scaleY = 2.4;
    } else {
      // The kitchen draws a topping about 104 wide from its top-left,
      // its middle at (52, 24).
      constexpr double S = 2.3;
      auto& p = inside.place("", tag, -52 * S, -24 * S, frame, frame);
      p.keys[0].scaleX = p.keys[0].scaleY = S;
    }
  }
  ClipMaker picture("newToppingPicture");
  picture.nest("inside", inside.done(), 0, 0);
  return picture.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildNewCustomerScreen() {
  return revealClip("newcustomer_screen", "NEW CUSTOMER!", circle("newCustomerCircle").done());
}

std::shared_ptr<rt::SymbolDef> buildNewToppingScreen() {
  ClipMaker inner = circle("newToppingCircle");
  inner.nest("topping", toppingPicture(), CIRCLE_X, CIRCLE_Y - 10);
  return revealClip("newtopping_screen", "NEW TOPPING!", inner.done());
}

}  // namespace varovaZadi::art::daystart
