#pragma once

#include <array>
#include <vector>

namespace rt {
class Random;
}

namespace varovaZadi {

// How one level of the hallway game plays: how many customers stand in the
// lit hallway, how long the dark lasts, how fast each customer's eyes move,
// how many decoy pairs roam with them and how the customers' eyes set off.
struct HallwayLevel {
  int level = 1;
  int shown = 2;
  int darkTime = 120;
  std::array<int, 4> xSpeeds{};
  std::array<int, 4> ySpeeds{};
  int decoys = 0;
  // Set from level 4: the x directions the four pairs set off with, and a
  // pair's x direction is then never 0 after a change.
  bool fixedStart = false;
  std::array<int, 4> firstX{};

  // Levels 1 to 14; anything outside is taken to the nearest.
  static HallwayLevel forLevel(int level);
};

// Who stands in the hallway: four customers drawn from the day's pool, in
// one order before the doors and another behind them, and the one the
// player must follow.
struct HallwayCast {
  // Entry k-1 stands in hallway slot k, in front of door k.
  std::vector<int> hallway;
  // Entry k-1 stands behind door k.
  std::vector<int> doors;
  int marked = -1;

  // The closers the day adds to the regulars: each whose first closing day
  // has been played by the day about to start.
  static std::vector<int> closersForDay(int day);
  // Draws the cast from the regulars, with the day's closers appended. When
  // the pool holds fewer than four, all of them stand in the hallway.
  static HallwayCast draw(std::vector<int> pool, int day, int shown, rt::Random& random);

  // The door (1 to 4) behind which a customer stands, 0 for none.
  int doorOf(int customer) const;
  // The hallway slot (1 to 4) a customer stands in, 0 for none.
  int slotOf(int customer) const;
};

// What a frame of the hallway game does, by its frame count and phase: the
// lights go out on frame 100, the eyes stand still for 15 frames and then
// roam, and the lights come back up once the walk home is over.
enum class HallwayStep { none, lightsOut, moveEyes, lightsUp };

struct HallwaySchedule {
  static constexpr int TIME_BEFORE_BLACK = 100;
  static constexpr int DELAY_BEFORE_MOVING = 15;
  static HallwayStep stepFor(int gameTimer, bool isHiding, bool isDoneHiding);
};

// A direction of -1, 0 or 1 with chances 1/4, 1/2, 1/4: twice a draw,
// rounded with halves up, less one.
int hallwayDirection(double r);

}  // namespace varovaZadi
