/*
 * Steps a skeeball's flight frame by frame: the slide across the lane, the roll up it, the jump to
 * the wall, and the fall that ends it. Each step moves one frame and returns an event when
 * something happens, such as the jump or the wall. At the wall the caller picks enterHole or
 * bounceOffWall, and the fall goes on from there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "varovaZadi/models/SkeeballFlight.h"
#include "varovaZadi/models/SkeeballRules.h"

using varovaZadi::SkeeballFlight;
using varovaZadi::SkeeballRules;
using Event = SkeeballFlight::Event;
using Stage = SkeeballFlight::Stage;

namespace {

// Steps until the event, returning how many frames it took, or -1.
int framesUntil(SkeeballFlight& f, Event wanted, int limit = 200) {
  // Other events met on the way are dropped, so waiting for the wall runs straight through the
  // jump.
  for (int n = 1; n <= limit; ++n) {
    if (f.step() == wanted) return n;
  }
  return -1;
}

}  // namespace

TEST(SkeeballFlight, TheBallSlidesToAndFroBetweenTheLanesEnds) {
  SkeeballFlight f(16, 280);
  std::vector<double> xs;
  for (int n = 0; n < 36; ++n) {
    f.step();
    xs.push_back(f.x);
  }
  // From 46 at 16 a frame, 33 steps reach 574. The 34th is cut short at 588 and turns the ball in
  // the same frame.
  EXPECT_EQ(xs[0], 62);
  EXPECT_EQ(xs[32], 574);
  EXPECT_EQ(xs[33], 588);  // 590 would pass the end
  EXPECT_EQ(xs[34], 572);
  EXPECT_EQ(f.direction, -1);
  EXPECT_EQ(f.y, SkeeballFlight::START_Y);
  // The ball was left at 556, so 31 more steps bring it to 60. The next would give 44 and is held
  // at 46.
  for (int n = 0; n < 31; ++n) f.step();
  EXPECT_EQ(f.x, 60);
  f.step();
  EXPECT_EQ(f.x, 46);
  EXPECT_EQ(f.direction, 1);
  // The slide stops once launched; a second launch changes nothing.
  f.launch();
  const double drift = f.drift;
  // From the middle a launch that took effect would set the drift to 0, so an unchanged drift
  // shows it was ignored.
  f.x = 320;
  f.launch();
  EXPECT_EQ(f.drift, drift);
}

TEST(SkeeballFlight, TheRollUpTheLaneShrinksTheBallAndTheJumpStandsStill) {
  SkeeballFlight f(16, 280);
  f.launch();
  EXPECT_EQ(f.stage, Stage::roll);
  EXPECT_EQ(f.jumpSpeed, 26);
  // From 46 the drift is -18.8375, so the ball heads for the middle.
  const double drift = SkeeballRules::drift(46);
  EXPECT_DOUBLE_EQ(f.drift, drift);
  struct Frame {
    double y, scale;
  };
  int n = 0;
  for (const Frame& want : {Frame{364, 1 - 0.3 * 22 / 86}, Frame{342, 1 - 0.3 * 44 / 86}, Frame{320, 1 - 0.3 * 66 / 86},
                            Frame{298, 1 - 0.3 * 88 / 86}}) {
    ++n;
    EXPECT_EQ(f.step(), Event::none);
    EXPECT_DOUBLE_EQ(f.y, want.y);
    EXPECT_DOUBLE_EQ(f.scale, want.scale);
    EXPECT_DOUBLE_EQ(f.x, 46 - n * drift);
    EXPECT_FALSE(f.didJump());
  }
  // The jump takes a frame of its own: x and y hold still, the scale goes from about 0.693 to
  // exactly 0.7, and the drift is cut to an eighth.
  EXPECT_EQ(f.step(), Event::jumped);
  EXPECT_DOUBLE_EQ(f.y, 298);
  EXPECT_DOUBLE_EQ(f.x, 46 - 4 * drift);
  EXPECT_EQ(f.scale, 0.7);
  EXPECT_DOUBLE_EQ(f.drift, drift / 8);
  EXPECT_TRUE(f.didJump());
  EXPECT_FALSE(f.didHitWall());
}

TEST(SkeeballFlight, TheBallRisesToTheLandingYAndReachesTheWallTheFrameAfter) {
  struct Case {
    double target;
    std::vector<double> rise;  // y on each frame after the jump, the wall frame last
  };
  // The rise starts at 26 a frame and loses 0.5 each time: 298, 272, 246.5. From 60.5 the next
  // step would pass 54, so y is held there, and the wall is reported one frame later.
  const Case cases[] = {
      {280, {280, 280}},
      {54, {272, 246.5, 221.5, 197, 173, 149.5, 126.5, 104, 82, 60.5, 54, 54}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    SkeeballFlight f(16, c.target);
    f.x = 320;
    f.launch();
    ASSERT_EQ(framesUntil(f, Event::jumped), 5);
    for (size_t i = 0; i < c.rise.size(); ++i) {
      const Event e = f.step();
      EXPECT_EQ(e, i + 1 == c.rise.size() ? Event::reachedWall : Event::none) << i;
      EXPECT_DOUBLE_EQ(f.y, c.rise[i]) << i;
    }
    // Launched from the middle it meets the wall in the middle.
    EXPECT_EQ(f.x, 320);
    EXPECT_TRUE(f.didHitWall());
    EXPECT_EQ(f.fallSpeed, -12);
    // The jump's speed never drops below its floor.
    EXPECT_GE(f.jumpSpeed, 12);
  }
}

TEST(SkeeballFlight, ABallCaughtByAHoleDropsOutOfSightAfterThirtyTwoToThirtyFourFrames) {
  struct Case {
    double offset;  // of the catch from the hole's centre, down the wall
    int frames;
  };
  for (const Case& c : {Case{-68, 34}, Case{-24.75, 34}, Case{0, 33}, Case{24.75, 33}, Case{68, 32}}) {
    SCOPED_TRACE(c.offset);
    SkeeballFlight f(16, 150);
    f.x = 300;
    f.launch();
    ASSERT_EQ(framesUntil(f, Event::reachedWall), 12);
    // From here x and y are measured from the hole's centre. A catch lower on the wall has less
    // far to fall, hence 32 frames from 68 below and 34 from 68 above.
    f.enterHole(f.x - 10, f.y - c.offset);
    EXPECT_EQ(f.x, 10);
    EXPECT_EQ(f.y, c.offset);
    EXPECT_EQ(framesUntil(f, Event::fellOut), c.frames);
    EXPECT_EQ(f.stage, Stage::over);
    EXPECT_EQ(f.step(), Event::none);
  }
}

TEST(SkeeballFlight, AMissBouncesBackSideways) {
  SkeeballFlight f(16, 200);
  f.x = 500;
  f.launch();
  ASSERT_NE(framesUntil(f, Event::reachedWall), -1);
  const double drift = f.drift;
  ASSERT_GT(drift, 0);
  f.bounceOffWall();
  const double x = f.x, y = f.y;
  f.step();
  // The roll took the drift off x and the bounce adds it, so the ball heads back the way it came.
  // y moves by the old speed of -12 before that speed becomes -10.
  EXPECT_DOUBLE_EQ(f.x, x + drift);
  EXPECT_DOUBLE_EQ(f.y, y - 12);
  EXPECT_EQ(f.fallSpeed, -10);
  EXPECT_NE(framesUntil(f, Event::fellOut), -1);
  EXPECT_GT(f.y, SkeeballFlight::OUT_Y);
}
