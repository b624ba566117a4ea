#pragma once

#include <array>
#include <vector>

#include "varovaZadi/screens/MiniGameHallwayRules.h"

namespace rt {
class Random;
}

namespace varovaZadi {

// One pair of eyes in the dark hallway.
struct HallwayEyes {
  int x = 0;
  int y = 0;
  int dirX = 0;
  int dirY = 0;
  int speedX = 0;
  int speedY = 0;
  // Frames since the pair last chose its directions.
  int duration = 0;
  bool visible = false;
  // A customer's pair: on its way to its door, and through it.
  bool returning = false;
  bool inside = false;
  int homeX = 0;

  bool moving() const { return dirX != 0 || dirY != 0; }
};

// The eyes in the dark, from the moment the lights go out to the end of the
// walk home: the customers' pairs roam, then each goes to the door its
// customer hides behind and in; the decoys roam and then walk out of the
// picture. Knows nothing of the display: the game copies the positions onto
// its clips.
class HallwayWalk {
 public:
  static constexpr int MIN_DURATION = 15;
  static constexpr int MAX_DURATION = 60;
  static constexpr int LEFT = 10;
  static constexpr int RIGHT = 630;
  static constexpr int PICTURE_WIDTH = 640;
  static constexpr int DOOR_Y = 232;
  static constexpr int DOOR_MAX_Y = 300;
  static constexpr int DOOR_BACK_Y = 180;
  // Entry k is the x of door k; from the left the doors are 3, 1, 2, 4.
  static constexpr std::array<int, 5> DOOR_X{0, 243, 397, 88, 552};

  struct Point {
    int x = 0;
    int y = 0;
  };

  HallwayWalk(const HallwayLevel& level, const HallwayCast& cast);

  // The lights go out: each customer's pair stands where its customer
  // stood and draws its first directions; the decoys in play are shown.
  void start(rt::Random& random, const std::array<Point, 4>& decoyStarts);
  // One frame in the dark, from frame 116 on. Gives the customers' pairs
  // (1 to 4) that went through their door in sight on this frame.
  std::vector<int> step(int gameTimer, rt::Random& random);
  // Every pair has gone in and every decoy in play is out of the picture.
  bool done() const { return done_; }

  std::array<HallwayEyes, 4> pairs;
  std::array<HallwayEyes, 4> decoys;

 private:
  void chooseDirections(HallwayEyes& eyes, rt::Random& random) const;
  bool stepPair(int k, bool stop, rt::Random& random);
  bool stepDecoy(HallwayEyes& eyes, int gameTimer, bool stop, rt::Random& random) const;

  HallwayLevel level_;
  bool done_ = false;
};

}  // namespace varovaZadi
