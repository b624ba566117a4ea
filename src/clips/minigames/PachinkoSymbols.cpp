#include "clips/minigames/PachinkoSymbols.h"

#include <cmath>
#include <numbers>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/minigames/PachinkoLayout.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi::art {

using namespace palette;

namespace {

using pachinko::Topping;

constexpr double PI = std::numbers::pi;

// Shades only this board wears.
constexpr uint32_t BOARD_TOP = 0xfff3dc;
constexpr uint32_t BOARD_BOTTOM = 0xffdfae;
constexpr uint32_t PEPPERONI = 0xc8372d;
constexpr uint32_t PEPPERONI_SPOT = 0x9c2420;
constexpr uint32_t OLIVE = 0x3a3436;
constexpr uint32_t PIMENTO = 0xe8473b;
constexpr uint32_t PEPPER_GREEN = 0x3f9a2a;
constexpr uint32_t PEPPER_FLESH = 0xa8e07a;
constexpr uint32_t RED_ONION = 0xb565a7;
constexpr uint32_t SAUSAGE = 0x9a5a3a;
constexpr uint32_t SAUSAGE_FAT = 0xf0c8a0;
constexpr uint32_t ANCHOVY = 0x8fa3b8;
constexpr uint32_t ANCHOVY_BACK = 0x5d7188;
constexpr uint32_t ANCHOVY_BELLY = 0xdfe8f0;
constexpr uint32_t BALL_RED = 0xe8473b;
constexpr uint32_t BRICK = 0xb5523a;

TextStyle prizeText(double size, uint32_t color) {
  return TextStyle{size, color, true, false, rt::TextAlignment::Center, 3, INK};
}

// The money text of a pocket's tips: "$", the dollars, "." and two digits.
std::string dollars(int cents) {
  const std::string pennies = std::to_string(cents % 100);
  return "$" + std::to_string(cents / 100) + "." + (pennies.size() < 2 ? "0" : "") + pennies;
}

Path star(double cx, double cy, double outer, double inner) {
  Path p;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = PI * i / 5 - PI / 2;
    if (i == 0) {
      p.move(cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      p.line(cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  return p.close();
}

// Where the pocket's sign hangs: between its own x and the next pocket's.
double pocketMiddle(size_t i) {
  const auto pockets = pachinko::pockets();
  const auto walls = pachinko::wallPoints();
  // The outer pits run from where the side slopes meet their floors.
  const double from = i == 0 ? walls[2].x : pockets[i].fromX;
  const double to = i + 1 < pockets.size() ? pockets[i + 1].fromX : walls[walls.size() - 3].x;
  return (from + to) / 2;
}

// The walls' line from one end of the board to the other.
Path wallLine() {
  Path p;
  const auto walls = pachinko::wallPoints();
  p.move(walls[0].x, walls[0].y);
  for (size_t i = 1; i < walls.size(); ++i) p.line(walls[i].x, walls[i].y);
  return p;
}

std::shared_ptr<const rt::VectorContent> boardBackdrop() {
  Pen pen;
  // The parlour's brick wall on either side, out to the widest screen.
  pen.rect(stage::DRAWN_LEFT, -40, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 560, 0, BRICK, 0);
  for (int row = 0; row < 14; ++row) {
    const double y = -40 + 40 * row;
    const double shift = row % 2 == 0 ? 0 : 40;
    for (double x = stage::DRAWN_LEFT - shift; x < stage::DRAWN_RIGHT; x += 80) {
      if (x + 80 > -10 && x < 650) continue;
      pen.rect(x + 3, y + 3, 74, 34, 6, lighter(BRICK, 0.12), 0);
    }
  }
  // The oven-brown body of the board under its walls.
  pen.rect(-10, -40, 660, 560, 0, WOOD_DARK, LINE_BOLD);
  // The play field: a sheet of dough inside the walls.
  Path field = wallLine();
  field.close();
  pen.path(field, BOARD_BOTTOM, 0);
  pen.shade(0, 0, 640, 330, 0, BOARD_TOP, BOARD_BOTTOM, 0);
  // A few flour specks scattered over the dough.
  for (int i = 0; i < 26; ++i) {
    const double x = 30 + std::fmod(i * 173.0, 580), y = 110 + std::fmod(i * 97.0, 200);
    pen.circle(x, y, 2.5 + (i % 3), CREAM_LIGHT, 0);
  }
  // The crust: a thick golden rim along every wall.
  pen.line(wallLine(), 14, INK);
  pen.line(wallLine(), 8, BUN);
  // The chute along the top the ball is aimed in.
  const double aimY = pachinko::BALL_START_Y;
  pen.rect(6, aimY - 21, 628, 42, 21, lighter(SHOP_RED_LIGHT, 0.35), LINE);
  pen.rect(16, aimY - 4, 608, 8, 4, SHOP_RED_LIGHT, 0).alpha(0.6);
  for (int i = 0; i < 8; ++i) pen.circle(44 + 79 * i, aimY - 13, 2.5, WHITE, 0).alpha(0.8);
  // The pockets' signs: coins for the tips, a star for the prize.
  const auto pockets = pachinko::pockets();
  for (size_t i = 0; i < pockets.size(); ++i) {
    const double x = pocketMiddle(i);
    if (pockets[i].top) {
      pen.circle(x, 446, 24, GOLD_PALE, 0).alpha(0.8);
      pen.path(star(x, 446, 20, 9), GOLD, LINE);
      continue;
    }
    const int coins = pockets[i].tips / 50;
    for (int c = 0; c < coins; ++c) {
      const double cx = x + (c - (coins - 1) / 2.0) * 16;
      pen.ellipse(cx, 446, 10, 8, MEDAL_GOLD, LINE_FINE).ellipse(cx, 446, 5, 4, GOLD_PALE, 0);
    }
  }
  return pen.done();
}

// A little pizza slice with a grin, for the corners above the chute.
std::shared_ptr<const rt::VectorContent> pizzaSlice(bool flip) {
  Pen pen;
  const Path slice = Path().move(0, 22).line(-20, -14).quad(0, -24, 20, -14).close();
  pen.path(flip ? slice.mirrored() : slice, CHEESE, LINE_FINE);
  pen.path(Path().move(-20, -14).quad(0, -24, 20, -14).line(21, -19).quad(0, -30, -21, -19).close(), BUN, LINE_FINE);
  pen.circle(-7, 0, 4, PEPPERONI, 0).circle(8, 4, 3.5, PEPPERONI, 0);
  pen.circle(-5, -8, 2, INK, 0).circle(5, -8, 2, INK, 0);
  pen.line(Path().move(-5, -3).quad(0, 2, 5, -3), 2);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> ball() {
  ClipMaker c("pachinkoBall");
  Pen pen;
  const double r = pachinko::BALL_RADIUS;
  pen.circle(0, 0, r, BALL_RED, LINE);
  pen.circle(3, 4, r - 5, darker(BALL_RED, 0.15), 0).alpha(0.6);
  pen.ellipse(-6, -7, 6, 4, WHITE, 0).alpha(0.85);
  pen.circle(-10, -1, 2, WHITE, 0).alpha(0.7);
  c.back(pen.done());
  return c.done();
}

std::shared_ptr<rt::SymbolDef> shadow() {
  ClipMaker c("pachinkoShadow");
  Pen pen;
  pen.ellipse(5, 8, pachinko::BALL_RADIUS, pachinko::BALL_RADIUS - 3, GROUND_SHADOW, 0).alpha(0.22);
  c.back(pen.done());
  return c.done();
}

std::shared_ptr<rt::SymbolDef> fireworks() {
  using pachinko::FIREWORKS_LAST;
  ClipMaker c("pachinkoFireworks", FIREWORKS_LAST);
  c.stop(FIREWORKS_LAST);
  Pen sparks;
  for (int i = 0; i < 12; ++i) {
    const double a = PI * i / 6;
    const uint32_t tint = i % 3 == 0 ? GOLD : (i % 3 == 1 ? PEPPERONI : WHITE);
    sparks.circle(46 * std::cos(a), 46 * std::sin(a), 7, tint, LINE_FINE);
    sparks.line(Path().move(18 * std::cos(a), 18 * std::sin(a)).line(34 * std::cos(a), 34 * std::sin(a)), 4, tint);
  }
  auto& s = c.draw("", sparks.done(), 0, 0, 1, FIREWORKS_LAST - 1);
  keys(s, {key(1, 0, 0, 0.2, 1), key(10, 0, 0, 1.2, 1), key(FIREWORKS_LAST - 1, 0, 0, 1.7, 0, false)});
  Pen glow;
  glow.path(star(0, 0, 24, 11), GOLD_PALE, LINE);
  auto& g = c.draw("", glow.done(), 0, 0, 1, FIREWORKS_LAST - 1);
  keys(g, {key(1, 0, 0, 0.4, 1, true, 0), key(FIREWORKS_LAST - 1, 0, 0, 1.5, 0, false, 140)});
  return c.done();
}

// A part that rests on frame 1 and jiggles from "bounce" back to rest.
ClipMaker bouncer(const std::string& name, std::shared_ptr<const rt::VectorContent> drawing, double squash) {
  using pachinko::BOUNCE_FIRST;
  using pachinko::BOUNCE_LAST;
  ClipMaker c(name, BOUNCE_LAST);
  c.stop(1).label(BOUNCE_FIRST, "bounce").stop(BOUNCE_LAST);
  auto& body = c.draw("", std::move(drawing), 0, 0);
  keys(body, {key(1, 0, 0, 1, 1, false), key(BOUNCE_FIRST, 0, 0, 1 + squash), key(5, 0, 0, 1 - squash / 2),
              key(8, 0, 0, 1 + squash / 4), key(BOUNCE_LAST, 0, 0, 1, 1, false)});
  return c;
}

// An anchovy lying along a bar from its first point, nose first; the bars
// run 75 to 78 points.
std::shared_ptr<rt::SymbolDef> anchovy() {
  Pen pen;
  const Path body = Path().move(0, 0).quad(8, -9, 30, -8).quad(54, -7, 66, -2).line(66, 2).quad(54, 7, 30, 8)
                        .quad(8, 9, 0, 0).close();
  pen.path(body, ANCHOVY, LINE_FINE);
  pen.path(Path().move(6, -3).quad(30, -9, 62, -1).quad(30, -4, 6, -3).close(), ANCHOVY_BACK, 0);
  pen.path(Path().move(8, 3).quad(30, 8, 60, 2).quad(30, 5, 8, 3).close(), ANCHOVY_BELLY, 0);
  // The tail, forked.
  pen.path(Path().move(64, 0).line(78, -8).quad(74, 0, 78, 8).close(), ANCHOVY_BACK, LINE_FINE);
  // A happy eye and a small smile at the nose.
  pen.circle(8, -2, 2.6, WHITE, 1.5).circle(8.6, -2, 1.2, INK, 0);
  pen.line(Path().move(3, 2).quad(6, 4, 9, 2.5), 1.5);
  return bouncer("pachinko_anchovy", pen.done(), 0.12).done();
}

std::shared_ptr<const rt::VectorContent> toppingDrawing(Topping topping, double r) {
  Pen pen;
  switch (topping) {
    case Topping::olive:
      pen.circle(0, 0, r, OLIVE, LINE_FINE).circle(0, 0, r * 0.45, PIMENTO, 0);
      break;
    case Topping::mushroom:
      // A slice: a round cap over a short stem.
      pen.path(Path().move(0, -r).quad(r, -r, r, -1).line(r * 0.35, -1).line(r * 0.4, r).line(0, r).mirrorClose(),
               lighter(MUSHROOM, 0.35), LINE_FINE);
      pen.line(Path().move(-r * 0.7, -2).quad(0, -r * 0.5, r * 0.7, -2), 1.5, MUSHROOM);
      break;
    case Topping::sausage:
      pen.circle(0, 0, r, SAUSAGE, LINE_FINE);
      for (int i = 0; i < 5; ++i) {
        const double a = 2 * PI * i / 5 + 0.3;
        pen.circle(r * 0.5 * std::cos(a), r * 0.5 * std::sin(a), 1.8, SAUSAGE_FAT, 0);
      }
      break;
    case Topping::pepperoni:
      pen.circle(0, 0, r, PEPPERONI, LINE);
      pen.circle(-7, -6, 3.5, PEPPERONI_SPOT, 0).circle(6, -8, 2.5, PEPPERONI_SPOT, 0);
      pen.circle(8, 6, 3.5, PEPPERONI_SPOT, 0).circle(-5, 8, 2.5, PEPPERONI_SPOT, 0).circle(0, 0, 2, PEPPERONI_SPOT, 0);
      pen.ellipse(-9, -11, 4, 2, WHITE, 0).alpha(0.5);
      break;
    case Topping::pepper: {
      // A ring of bell pepper with its three lobes.
      Path outer;
      for (int i = 0; i <= 48; ++i) {
        const double a = 2 * PI * i / 48;
        const double rr = r * (0.93 + 0.07 * std::cos(3 * a));
        if (i == 0) {
          outer.move(rr * std::cos(a), rr * std::sin(a));
        } else {
          outer.line(rr * std::cos(a), rr * std::sin(a));
        }
      }
      pen.path(outer.close(), PEPPER_GREEN, LINE);
      pen.circle(0, 0, r * 0.66, PEPPER_FLESH, LINE_FINE);
      pen.circle(0, 0, r * 0.5, BOARD_TOP, 0);
      break;
    }
    case Topping::onion:
      // A ring of red onion with its inner layer.
      pen.circle(0, 0, r, RED_ONION, LINE);
      pen.circle(0, 0, r * 0.55, BOARD_TOP, LINE_FINE);
      pen.ring(0, 0, r * 0.62, r * 0.8, ONION);
      break;
  }
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> toppingBumper(const pachinko::ToppingLook& look) {
  // The light toppings jiggle more when struck.
  return bouncer("pachinko_" + std::string(look.name), toppingDrawing(look.topping, look.radius),
                 look.radius < 15 ? 0.3 : 0.18)
      .done();
}

std::shared_ptr<rt::SymbolDef> board() {
  ClipMaker c("minigamePachinkoMC");
  c.back(boardBackdrop());
  c.draw("", pizzaSlice(false), 34, 32);
  c.draw("", pizzaSlice(true), 606, 32);
  c.nest("shadowball", shadow(), pachinko::BALL_RADIUS, pachinko::BALL_START_Y);
  c.nest("holder", ClipMaker("pachinkoHolder").done(), 0, 0);
  c.nest("ball", ball(), pachinko::BALL_RADIUS, pachinko::BALL_START_Y);
  c.nest("fireworks", fireworks(), 320, 400);
  const auto pockets = pachinko::pockets();
  for (size_t i = 0; i < pockets.size(); ++i) {
    if (pockets[i].top) continue;
    c.text("", dollars(pockets[i].tips), prizeText(14, CREAM_LIGHT), pocketMiddle(i) - 30, 404, 60, 22);
  }
  return c.done();
}

}  // namespace

}  // namespace varovaZadi::art

namespace varovaZadi {

void registerPachinkoSymbols(rt::SymbolLibrary& library) {
  if (library.has("minigamePachinkoMC")) return;
  library.registerBuilder("minigamePachinkoMC", art::board);
  library.registerBuilder("pachinko_anchovy", art::anchovy);
  for (const art::pachinko::ToppingLook& look : art::pachinko::toppings()) {
    library.registerBuilder("pachinko_" + std::string(look.name), [&look] { return art::toppingBumper(look); });
  }
}

}  // namespace varovaZadi
