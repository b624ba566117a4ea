#pragma once

#include <span>
#include <string_view>
#include <vector>

// The pachinko board as numbers, shared by the drawing of the board and the
// ball's physics, so that what the player sees is what the ball meets.
// Points of the game's 640 by 480 clip, y growing downwards.
namespace varovaZadi::art::pachinko {

inline constexpr double BOARD_WIDTH = 640;
inline constexpr double BALL_RADIUS = 17;
// The y the ball slides along while it is aimed.
inline constexpr double BALL_START_Y = 80;
// The highest level; level 0 is the empty board.
inline constexpr int TOP_LEVEL = 14;

// The toppings the bumpers are made of, in the order of the table below.
enum class Topping { olive, mushroom, sausage, pepperoni, pepper, onion };

struct ToppingLook {
  Topping topping;
  // The bumper's symbol is "pachinko_" and this.
  std::string_view name;
  double radius;
};

struct Point {
  double x, y;
};

// A free-standing bar (an anchovy), from its first point to its second.
struct Bar {
  double x1, y1, x2, y2;
};

struct BumperSpot {
  Topping topping;
  double x, y;
};

struct Level {
  std::vector<Bar> bars;
  // In the order the ball is tested against them.
  std::vector<BumperSpot> bumpers;
};

// A pocket along the bottom covers the x from its own `fromX` to the next
// pocket's; the first reaches out to the left, the last to the right.
struct Pocket {
  double fromX;
  // Tips in cents; the top pocket pays the game's prize instead.
  int tips;
  bool top;
};

std::span<const ToppingLook> toppings();
const ToppingLook& look(Topping topping);
// The fixed walls' corners, joined in order into segments.
std::span<const Point> wallPoints();
// Levels 0 to TOP_LEVEL.
std::span<const Level> levels();
// Any other number gives the empty board.
const Level& level(int which);
std::span<const Pocket> pockets();
// The pocket whose x range holds x.
int pocketAt(double x);

}  // namespace varovaZadi::art::pachinko
