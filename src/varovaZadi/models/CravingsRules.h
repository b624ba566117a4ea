#pragma once

#include <cstddef>

namespace varovaZadi {

// The cravings game's own generator, the Park-Miller minimal standard: the
// wrong tickets must come out the same for the same customer, level and
// round on every play, so they are drawn from a seed and never from the
// game's shared random source. The state is kept in a double, where the
// product of the state and the multiplier is exact.
class CravingsRandom {
 public:
  static constexpr double MODULUS = 2147483647.0;  // 2^31 - 1
  static constexpr double MULTIPLIER = 16807.0;
  // Keeps every draw above 0; the largest state keeps it below 1.
  static constexpr double NUDGE = 0.000000000233;

  void setRandomSeed(double seed) { state = seed; }
  // The next draw, strictly between 0 and 1.
  double randomize();
  // A place in a list of `size` elements, floor(draw x size); -1 for an empty
  // list, which takes no draw.
  int pick(std::size_t size);

  double state = 1;
};

// How many tickets a round shows, and how far the change types of its
// wrong tickets are shifted up the list of types (harder changes later).
struct CravingsRound {
  int tickets;
  int offset;
};

namespace CravingsRules {

inline constexpr int MAX_ROUNDS = 5;
inline constexpr int WRONG_ORDERS = 4;
inline constexpr int TICKET_PAD = 110;
inline constexpr int TICKET_SLIDE = 640;
inline constexpr int STAGE_CENTRE = 320;

// The round's tickets by level (1 to 14) and round (1 to 5); out-of-range
// values are held to the nearest row.
CravingsRound roundFor(int level, int round);

// Where ticket `place` (from 0) of `count` stands once it has slid in.
double ticketX(int count, int place);

// The slides' quadratic ease-out: from b, by c, over d frames, at frame t.
double easeOut(double t, double b, double c, double d);

// The tips in cents for fewer than five right picks; 0 for none. Five
// right picks win furniture instead (see MiniGame::awardTopPrize).
int tipsFor(int rightPicks);

}  // namespace CravingsRules

}  // namespace varovaZadi
