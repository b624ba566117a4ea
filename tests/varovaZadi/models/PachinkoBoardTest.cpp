#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "varovaZadi/models/PachinkoRules.h"

using varovaZadi::PachinkoBall;
using varovaZadi::PachinkoBoard;
using varovaZadi::PachinkoDrop;
using varovaZadi::PachinkoWatchdog;
using varovaZadi::PachinkoHits;
using varovaZadi::PachinkoPocketWatch;
using varovaZadi::PachinkoPoint;
using varovaZadi::PachinkoRules;
using varovaZadi::Ramp;
namespace pachinko = varovaZadi::pachinko;

namespace {

// A board of only the given segments and bumpers.
PachinkoBoard boardOf(std::vector<Ramp> ramps, std::vector<pachinko::BumperSpot> spots = {}) {
  PachinkoBoard board;
  board.ramps = std::move(ramps);
  for (const auto& spot : spots) board.addBumper(spot);
  return board;
}

void expectBall(const PachinkoBall& ball, double x, double y, double speedX, double speedY) {
  EXPECT_NEAR(ball.x, x, 1e-9);
  EXPECT_NEAR(ball.y, y, 1e-9);
  EXPECT_NEAR(ball.speedX, speedX, 1e-9);
  EXPECT_NEAR(ball.speedY, speedY, 1e-9);
}

}  // namespace

TEST(PachinkoBoard, MeetsTheBallsCircleWithASegment) {
  struct Case {
    const char* what;
    Ramp ramp;
    std::vector<PachinkoPoint> points;
  };
  // The ball's circle, radius 17, about the origin.
  const Case cases[] = {
      {"a line that only touches the circle", Ramp(-50, 17, 50, 17, 0.5), {}},
      {"a segment crossing it twice, nearer root first", Ramp(-50, 0, 50, 0, 0.5), {{-17, 0}, {17, 0}}},
      {"the same drawn the other way", Ramp(50, 0, -50, 0, 0.5), {{17, 0}, {-17, 0}}},
      {"one end inside", Ramp(0, 0, 50, 0, 0.5), {{17, 0}}},
      {"both ends inside: the two ends", Ramp(-5, 3, 6, -2, 0.5), {{-5, 3}, {6, -2}}},
      {"both roots before the segment", Ramp(20, 0, 50, 0, 0.5), {}},
      {"both roots past the segment", Ramp(-50, 0, -20, 0, 0.5), {}},
      {"a root of exactly 1 gives its point", Ramp(-50, 0, -17, 0, 0.5), {{-17, 0}}},
      {"a root of exactly 0 gives none", Ramp(-17, 0, 50, 0, 0.5), {{17, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto points = PachinkoBoard::getSingleRampIntersectionArray(0, 0, c.ramp);
    ASSERT_EQ(points.size(), c.points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].x, 1e-9);
      EXPECT_NEAR(points[i].y, c.points[i].y, 1e-9);
    }
  }
}

TEST(PachinkoBoard, GravityGrowsTheFallUpToItsCapAndAFreeBallMovesByItsVelocity) {
  struct Case {
    double speedX, speedY, nextSpeedY;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{3, 19.5, 20}, Case{-2, 20, 20}, Case{0, -30, -29}, Case{45, 5, 6}}) {
    SCOPED_TRACE(c.speedY);
    PachinkoBoard board;
    PachinkoBall ball{100, 100, c.speedX, c.speedY};
    const PachinkoHits hits = board.step(ball, 5);
    EXPECT_FALSE(hits.ramp || hits.bumper);
    expectBall(ball, 100 + c.speedX, 100 + c.nextSpeedY, c.speedX, c.nextSpeedY);
  }
}

TEST(PachinkoBoard, AFaceIsMetFromTheSideTheBallStoodOnAndItsSpeedAcrossIsHalvedBack) {
  struct Case {
    const char* what;
    PachinkoBall ball;
    PachinkoBall after;
  };
  const Ramp bar(-50, 0, 50, 0, 0.5, true);
  const Case cases[] = {
      {"coming from above, put back above", {0, -18, 1, 4}, {1, -17, 1, -2}},
      {"coming from below, put back below", {0, 18, -1, -4}, {-1, 17, -1, 2}},
      {"a centre on the line counts as below", {0, 0, 0, 1}, {0, 17, 0, -0.5}},
      {"reversed even when already moving away", {0, -14, 0, -1}, {0, -17, 0, 0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PachinkoBoard board = boardOf({bar});
    board.wallCount = 0;
    PachinkoBall ball = c.ball;
    PachinkoHits hits;
    EXPECT_TRUE(board.checkIntersectingRamps(ball, hits));
    expectBall(ball, c.after.x, c.after.y, c.after.speedX, c.after.speedY);
    EXPECT_EQ(hits.bars, std::vector<int>{0}) << "a bar bounces its anchovy";
  }
  // On a slant the speed along the bar is kept and the speed across it
  // reversed and halved.
  const Ramp slope(-50, -50, 50, 50, 0.5);
  PachinkoBoard board = boardOf({slope});
  PachinkoBall ball{-10, 10, 3, -1};
  PachinkoHits hits;
  ASSERT_TRUE(board.checkIntersectingRamps(ball, hits));
  const double c = std::cos(slope.getAngle()), s = std::sin(slope.getAngle());
  EXPECT_NEAR(ball.speedX * c + ball.speedY * s, 3 * c - 1 * s, 1e-9);
  EXPECT_NEAR(ball.speedY * c - ball.speedX * s, -0.5 * (-1 * c - 3 * s), 1e-9);
  EXPECT_TRUE(hits.bars.empty()) << "a fixed wall has no clip";
}

TEST(PachinkoBoard, ABallRestingOnAFloorIsHeldThereAndSlidesAtItsOwnSideways) {
  PachinkoBoard board = boardOf({Ramp(0, 480, 640, 480, 0.5)});
  PachinkoBall ball{317, 463, 2, 0};
  double lastSpeedY = 0;
  for (int frame = 1; frame <= 8; ++frame) {
    SCOPED_TRACE(frame);
    const PachinkoHits hits = board.step(ball, frame);
    EXPECT_TRUE(hits.ramp) << "gravity carries the test circle into the floor every frame";
    EXPECT_NEAR(ball.y, 463, 1e-9);
    EXPECT_NEAR(ball.x, 317 + 2 * frame, 1e-9);
    EXPECT_NEAR(ball.speedX, 2, 1e-9);
    EXPECT_NEAR(ball.speedY, -0.5 * (lastSpeedY + 1), 1e-9);
    lastSpeedY = ball.speedY;
  }
}

TEST(PachinkoBoard, ACornerPushesTheBallBackAlongItsMotionAndThrowsItOffTheLineOfImpact) {
  struct Case {
    const char* what;
    PachinkoBall ball;
    PachinkoBall after;
  };
  const Case cases[] = {
      // The ray from the end (20, 0) leaves the circle at (22, 0): 2 points
      // inside, 2 more of gap.
      {"end-on into the bar's nose", {0, 0, 5, 0}, {1, 0, -5.0 / 3, 0}},
      // Straight down onto the end: no sideways speed left, so it rolls off
      // to the right.
      {"straight down onto its end", {20, -20, 0, 5}, {20, -19, 0.1, -5.0 / 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PachinkoBoard board = boardOf({Ramp(20, 0, 120, 0, 0.5, true)});
    PachinkoBall ball = c.ball;
    PachinkoHits hits;
    EXPECT_TRUE(board.checkIntersectingRamps(ball, hits));
    expectBall(ball, c.after.x, c.after.y, c.after.speedX, c.after.speedY);
    EXPECT_EQ(hits.bars, std::vector<int>{0});
    // The end is left just outside the ball.
    EXPECT_GT(std::hypot(ball.x - 20, ball.y), PachinkoBoard::BALL_RADIUS);
  }
}

TEST(PachinkoBoard, ABumperIsHitOnlyWhenTheFramesMotionReachesItsEdge) {
  struct Case {
    const char* what;
    PachinkoBall ball;
    bool hit;
  };
  // A pepper at the origin: reach 17 + 20.
  const Case cases[] = {
      {"falling into reach within the frame", {0, -40, 0, 5}, true},
      {"too far to reach it this frame", {0, -60, 0, 5}, false},
      {"inside its reach, moving deeper: the way out is more than a frame away", {0, -30, 0, 5}, false},
      {"inside its reach, leaving within the frame", {0, -30, 0, -10}, true},
      {"standing still", {0, -36, 0, 0}, false},
      {"passing it by", {40, -60, 0, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PachinkoBoard board = boardOf({}, {{pachinko::Topping::pepper, 0, 0}});
    PachinkoBall ball = c.ball;
    PachinkoHits hits;
    EXPECT_EQ(board.checkIntersectingBumpers(ball, 10, hits), c.hit);
    if (c.hit) {
      // Put out straight from the centre, 2 points clear.
      EXPECT_NEAR(ball.x, 0, 1e-9);
      EXPECT_NEAR(ball.y, -39, 1e-9);
      EXPECT_EQ(hits.bumpers, std::vector<int>{0});
    } else {
      expectBall(ball, c.ball.x, c.ball.y, c.ball.speedX, c.ball.speedY);
    }
  }
}

TEST(PachinkoBoard, EachToppingGivesBackItsShareOfTheImpactSpeed) {
  struct Case {
    pachinko::Topping topping;
    double factor;
    const char* sound;
  };
  using enum pachinko::Topping;
  const Case cases[] = {
      {olive, -1.0 / 3, "grabtopping.wav"},    {mushroom, -9.0 / 11, "grabtopping.wav"},
      {sausage, -29.0 / 31, "droptopping.wav"}, {pepperoni, -39.0 / 41, "boing.wav"},
      {pepper, -49.0 / 51, "boing.wav"},       {onion, -35.0 / 37, "droptopping.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pachinko::look(c.topping).name);
    const double reach = PachinkoBoard::BALL_RADIUS + pachinko::look(c.topping).radius;
    PachinkoBoard board = boardOf({}, {{c.topping, 0, 0}});
    // Straight down onto its top: the whole speed lies along the line of
    // impact, and a ball left with none sideways rolls off to the right.
    PachinkoBall ball{0, -reach - 3, 0, 5};
    PachinkoHits hits;
    ASSERT_TRUE(board.checkIntersectingBumpers(ball, 10, hits));
    expectBall(ball, 0, -reach - 2, 0.1, 5 * c.factor);
    EXPECT_EQ(hits.sounds, std::vector<std::string_view>{c.sound});
  }
}

TEST(PachinkoBoard, TwoBumpersOnOneFrameBothBounceButOnlyTheFirstSounds) {
  // The pepper throws the ball straight up into the olive above it.
  PachinkoBoard board = boardOf({}, {{pachinko::Topping::pepper, 0, 0}, {pachinko::Topping::olive, 0, -63}});
  PachinkoBall ball{0, -40, 0, 5};
  PachinkoHits hits;
  ASSERT_TRUE(board.checkIntersectingBumpers(ball, 10, hits));
  EXPECT_EQ(hits.bumpers, (std::vector<int>{0, 1}));
  EXPECT_EQ(hits.sounds, std::vector<std::string_view>{"boing.wav"});
  EXPECT_EQ(board.lastPlayedSoundOnFrame, 10);
  // The second was tested from where the first put the ball.
  EXPECT_NEAR(std::hypot(ball.x, ball.y + 63), PachinkoBoard::BALL_RADIUS + 5 + 2, 1e-9);

  // No bumper sound on the frame after one; the frame after that may.
  struct Case {
    int lastPlayed, frame;
    bool sounds;
  };
  for (const Case& c : {Case{9, 10, false}, Case{10, 10, false}, Case{8, 10, true}, Case{0, 1, false}}) {
    SCOPED_TRACE(testing::Message() << c.lastPlayed << " then " << c.frame);
    PachinkoBoard one = boardOf({}, {{pachinko::Topping::pepper, 0, 0}});
    one.lastPlayedSoundOnFrame = c.lastPlayed;
    PachinkoBall falling{0, -40, 0, 5};
    PachinkoHits heard;
    ASSERT_TRUE(one.checkIntersectingBumpers(falling, c.frame, heard));
    EXPECT_EQ(heard.sounds.size(), c.sounds ? 1u : 0u);
  }
}

TEST(PachinkoBoard, TheLeastSidewaysSpeedKeepsItsSide) {
  struct Case {
    double in, out;
  };
  for (const Case& c : {Case{0, 0.1}, Case{0.05, 0.1}, Case{-0.05, -0.1}, Case{-0.0, 0.1}, Case{0.1, 0.1},
                        Case{-0.1, -0.1}, Case{-3, -3}, Case{0.2, 0.2}}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(PachinkoBoard::leastSideways(c.in), c.out);
  }
}

TEST(PachinkoBoard, AFrameWithAHitDoesNotMoveTheBallByItsVelocity) {
  // Both passes run: the floor is met and a bumper on the way is met too.
  PachinkoBoard board = boardOf({Ramp(0, 480, 640, 480, 0.5)}, {{pachinko::Topping::olive, 344, 463}});
  PachinkoBall ball{317, 463, 3, 0};
  const PachinkoHits hits = board.step(ball, 20);
  EXPECT_TRUE(hits.ramp);
  EXPECT_TRUE(hits.bumper);
  EXPECT_NEAR(std::hypot(ball.x - 344, ball.y - 463), PachinkoBoard::BALL_RADIUS + 5 + 2, 1e-9);
}

// ---- the board as the game builds it ----

namespace {

struct Fall {
  PachinkoBall ball;
  int frames = 0;
  bool landed = false;
};

// A ball dropped at x on the level's board, until the pocket line lands it.
Fall drop(int level, double x, int limit = 3000) {
  PachinkoBoard board = PachinkoBoard::forLevel(level);
  PachinkoPocketWatch watch;
  Fall run{.ball = {x, pachinko::BALL_START_Y, 0, 0}};
  while (!run.landed && run.frames < limit) {
    ++run.frames;
    board.step(run.ball, run.frames);
    run.landed = watch.update(run.ball.y);
  }
  return run;
}

}  // namespace

TEST(PachinkoBoard, OnTheEmptyBoardABallFallsIntoThePocketBelowIt) {
  struct Case {
    double x;
    int pocket;
    double landedX, landedY;
  };
  // Straight down onto the centre pocket's floor; down the V of pocket 1
  // to lie in its bottom, below the pocket line.
  for (const Case& c : {Case{317, 2, 317, 463}, Case{233, 1, 239.52, 437.5}}) {
    SCOPED_TRACE(c.x);
    const Fall run = drop(0, c.x);
    ASSERT_TRUE(run.landed);
    EXPECT_EQ(PachinkoRules::pocketAt(run.ball.x), c.pocket);
    EXPECT_NEAR(run.ball.x, c.landedX, 0.01);
    EXPECT_NEAR(run.ball.y, c.landedY, 0.01);
  }
}

// The ball of a whole play, watched: what the game runs after the drop.
Fall watchedDrop(PachinkoDrop drop, int limit) {
  Fall fall{.ball = drop.ball};
  while (!fall.landed && fall.frames < limit) {
    ++fall.frames;
    fall.landed = drop.update(fall.frames).landed;
  }
  fall.ball = drop.ball;
  return fall;
}

PachinkoDrop dropOn(PachinkoBoard board, double x) {
  PachinkoDrop drop;
  drop.board = std::move(board);
  drop.ball = {x, pachinko::BALL_START_Y, 0, 0};
  return drop;
}

TEST(PachinkoDrop, FromEveryDropPointOfEveryLevelTheBallLands) {
  // The physics alone wedges some balls for good: between the bars and
  // bumpers of level 3 under x 197, for one.
  const Fall wedged = drop(3, 197, 2000);
  EXPECT_FALSE(wedged.landed);
  EXPECT_LT(wedged.ball.y, PachinkoRules::BOTTOM_BOUNDS);
  // Watched, one push frees it into a pocket.
  PachinkoDrop freed = dropOn(PachinkoBoard::forLevel(3), 197);
  const int longest = PachinkoWatchdog::FALL_FRAMES + PachinkoWatchdog::GRACE_FRAMES;
  const Fall watched = watchedDrop(freed, longest);
  ASSERT_TRUE(watched.landed);
  EXPECT_GT(watched.ball.y, PachinkoRules::BOTTOM_BOUNDS);

  for (int level = 0; level <= pachinko::TOP_LEVEL; ++level) {
    // The x the aimed ball passes on its way right, and on its way left.
    for (double x = 17; x <= 623; x += 10) {
      for (double at : {x, 640 - x}) {
        const Fall fall = watchedDrop(dropOn(PachinkoBoard::forLevel(level), at), longest);
        EXPECT_TRUE(fall.landed) << "level " << level << " from x " << at << " ends at (" << fall.ball.x << ", "
                                 << fall.ball.y << ")";
      }
    }
  }
}

TEST(PachinkoDrop, AWedgedBallIsPushedSidewaysAndThenLandedWhereItIs) {
  // A flat bar under the drop: the ball comes to rest on it with no
  // sideways speed, and a push rolls it off.
  {
    PachinkoBoard board = PachinkoBoard::forLevel(0);
    board.addBar({280, 250, 356, 250});
    PachinkoDrop drop = dropOn(std::move(board), 317);
    int frames = 0;
    while (!drop.update(++frames).nudged) ASSERT_LT(frames, PachinkoWatchdog::STILL_FRAMES + 60);
    EXPECT_NEAR(drop.ball.y, 233, 1e-6);
    EXPECT_EQ(drop.ball.speedX, PachinkoWatchdog::NUDGE_SPEED) << "towards the middle, from left of it";
    const Fall fall = watchedDrop(drop, 300);
    ASSERT_TRUE(fall.landed);
    EXPECT_GT(fall.ball.y, PachinkoRules::BOTTOM_BOUNDS) << "it fell and landed in a pocket";
  }
  // A closed cup no push can get out of: landed where it stands.
  {
    PachinkoBoard board = PachinkoBoard::forLevel(0);
    board.addBar({250, 250, 390, 250});
    board.addBar({250, 150, 252, 250});
    board.addBar({388, 250, 390, 150});
    PachinkoDrop drop = dropOn(std::move(board), 317);
    const Fall fall = watchedDrop(drop, 1000);
    ASSERT_TRUE(fall.landed);
    EXPECT_LT(fall.ball.y, PachinkoRules::BOTTOM_BOUNDS);
    EXPECT_GT(fall.ball.x, 250);
    EXPECT_LT(fall.ball.x, 390);
    EXPECT_LE(fall.frames, PachinkoWatchdog::FALL_FRAMES + PachinkoWatchdog::GRACE_FRAMES);
  }
}
