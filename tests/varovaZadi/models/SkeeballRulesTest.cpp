/*
 * Checks the skeeball rules as plain functions of their inputs: the level, the speeds it sets, the
 * hole layouts, and the sums that turn power and position into a flight and a catch. The expected
 * values are written out by hand, so changing a constant or a hole in the rules means changing the
 * matching table here. Holes are told apart by their index in the layout, which makes their order
 * part of the rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "varovaZadi/models/SkeeballRules.h"

using varovaZadi::SkeeballHole;
using varovaZadi::SkeeballRules;

// Below 14 prizes the level is owned + 1 whatever r is. At 14 it is r * 14 rounded up and raised
// to at least 1, so 0.51 gives 7.14 and then 8.
TEST(SkeeballRules, TheLevelClimbsWithThePrizesThenIsDrawnButNeverZero) {
  struct Case {
    int owned;
    double r;
    int level;
  };
  // A draw of exactly 0 would give the empty level 0, which has no star hole.
  for (const Case& c : {Case{0, 0.9, 1}, Case{6, 0.9, 7}, Case{13, 0.0, 14}, Case{14, 0.0, 1}, Case{14, 1e-9, 1},
                        Case{14, 0.5, 7}, Case{14, 0.51, 8}, Case{14, 0.999999, 14}}) {
    SCOPED_TRACE(testing::Message() << c.owned << " owned, r " << c.r);
    EXPECT_EQ(SkeeballRules::level(c.owned, c.r), c.level);
  }
}

TEST(SkeeballRules, EachLevelTunesTheMeterAndTheSlide) {
  // Both tables start at level 1, hence the level - 1 below. The meter stops getting faster at
  // level 8, while the slide speeds up through level 14.
  const int power[] = {8, 8, 9, 10, 11, 12, 13, 14, 14, 14, 14, 14, 14, 14};
  const int aim[] = {16, 16, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
  for (int level = 1; level <= SkeeballRules::LEVELS; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(SkeeballRules::powerStep(level), power[level - 1]);
    EXPECT_EQ(SkeeballRules::aimSpeed(level), aim[level - 1]);
  }
}

TEST(SkeeballRules, EveryLevelHasOneStarHoleAndTheRepeatsMatchTheirOriginals) {
  EXPECT_TRUE(SkeeballRules::layout(0).empty());
  EXPECT_TRUE(SkeeballRules::layout(15).empty());
  const int sizes[] = {4, 4, 4, 3, 4, 5, 4, 4, 5, 6, 5, 4, 4, 7};
  for (int level = 1; level <= SkeeballRules::LEVELS; ++level) {
    SCOPED_TRACE(level);
    const auto holes = SkeeballRules::layout(level);
    EXPECT_EQ(static_cast<int>(holes.size()), sizes[level - 1]);
    EXPECT_EQ(std::count_if(holes.begin(), holes.end(), [](const SkeeballHole& h) { return h.isStar(); }), 1);
    for (const SkeeballHole& h : holes) {
      EXPECT_GE(h.sizeFrame, 1);
      EXPECT_LE(h.sizeFrame, SkeeballRules::HOLE_FRAMES);
      const std::vector<int> prizes = {0, 50, 75, 100, 150, 200};
      EXPECT_NE(std::find(prizes.begin(), prizes.end(), h.prize), prizes.end()) << h.prize;
    }
  }
  // Compares two layouts hole by hole in order, leaving out the index given as skip.
  const auto same = [](std::span<const SkeeballHole> a, std::span<const SkeeballHole> b, size_t skip) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (i == skip) continue;
      if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].sizeFrame != b[i].sizeFrame || a[i].prize != b[i].prize) return false;
    }
    return true;
  };
  // 99 is past the end of either list, so nothing is skipped and levels 13 and 5 must match in
  // full.
  EXPECT_TRUE(same(SkeeballRules::layout(13), SkeeballRules::layout(5), 99));
  EXPECT_TRUE(same(SkeeballRules::layout(12), SkeeballRules::layout(8), 3));
  // Index 3 was left out above because levels 8 and 12 place that hole at different x.
  EXPECT_EQ(SkeeballRules::layout(8)[3].x, 460);
  EXPECT_EQ(SkeeballRules::layout(12)[3].x, 474);
  // A few holes read back as laid out.
  const SkeeballHole& first = SkeeballRules::layout(1)[0];
  EXPECT_EQ(first.x, 201);
  EXPECT_EQ(first.y, 171);
  EXPECT_EQ(first.sizeFrame, 3);
  EXPECT_EQ(first.prize, 50);
  const SkeeballHole& star14 = SkeeballRules::layout(14)[4];
  EXPECT_TRUE(star14.isStar());
  EXPECT_EQ(star14.x, 414);
  EXPECT_EQ(star14.y, 87);
}

TEST(SkeeballRules, HoleSizesWallHeightsAndDrift) {
  struct Size {
    int frame;
    double diameter;
  };
  // Each frame takes 3.52 off the diameter, so a higher frame is a smaller hole: frame 12 is 150 -
  // 11 * 3.52 = 111.28.
  for (const Size& s : {Size{1, 150}, Size{2, 146.48}, Size{12, 111.28}, Size{26, 62}}) {
    EXPECT_NEAR(SkeeballRules::holeDiameter(s.frame), s.diameter, 1e-9) << s.frame;
  }
  struct Wall {
    double power, y;
  };
  // Each point of power lifts the target by 2.26, and y shrinks upwards: 280 - 50 * 2.26 = 167.
  for (const Wall& w : {Wall{0, 280}, Wall{50, 167}, Wall{96, 63.04}, Wall{100, 54}}) {
    EXPECT_NEAR(SkeeballRules::wallTargetY(w.power), w.y, 1e-9) << w.power;
  }
  struct Drift {
    double x, drift;
  };
  // The drift is 0.06875 of the distance from the middle at 320, with its sign: (480 - 320) *
  // 0.06875 = 11.
  for (const Drift& d : {Drift{320, 0}, Drift{46, -18.8375}, Drift{588, 18.425}, Drift{480, 11}}) {
    EXPECT_NEAR(SkeeballRules::drift(d.x), d.drift, 1e-9) << d.x;
  }
}

TEST(SkeeballRules, AHoleCatchesWithinItsRadiusLessTheBallsAndTheFirstInTheListWins) {
  // At the wall the ball is at scale 0.7, 52.5 across: the catch radius is
  // the hole's half width less 6.25.
  const SkeeballHole wide[] = {{300, 150, 1, 100}};
  const SkeeballHole narrow[] = {{300, 150, 26, 0}};
  struct Case {
    std::span<const SkeeballHole> holes;
    double dx;
    int caught;
  };
  // The radius itself is a miss: the wide hole's is 75 - 6.25 = 68.75, so 68.74 is caught and
  // 68.75 is not. The narrow one's is 31 - 6.25 = 24.75.
  for (const Case& c : {Case{wide, 0, 0}, Case{wide, 68.74, 0}, Case{wide, 68.75, -1}, Case{narrow, 24.74, 0},
                        Case{narrow, 24.75, -1}}) {
    SCOPED_TRACE(c.dx);
    EXPECT_EQ(SkeeballRules::catchingHole(c.holes, 300 + c.dx, 150, 0.7), c.caught);
  }
  // A ball at full size needs to be nearer still.
  EXPECT_EQ(SkeeballRules::catchingHole(wide, 300 + 58, 150, 1), -1);
  // The same 58 points lie well inside the 68.75 that holds at scale 0.7.
  EXPECT_EQ(SkeeballRules::catchingHole(wide, 300 + 58, 150, 0.7), 0);

  // Two holes overlap: wherever both could catch, the earlier one does.
  const SkeeballHole overlapping[] = {{200, 150, 10, 75}, {260, 150, 1, 0}};
  // At 230 the ball is 30 from both centres and within reach of both, so the list order decides.
  // At 300 it is 100 from the first hole, and only the second can catch it.
  EXPECT_EQ(SkeeballRules::catchingHole(overlapping, 230, 150, 0.7), 0);
  EXPECT_EQ(SkeeballRules::catchingHole(overlapping, 300, 150, 0.7), 1);
  const SkeeballHole swapped[] = {overlapping[1], overlapping[0]};
  EXPECT_EQ(SkeeballRules::catchingHole(swapped, 230, 150, 0.7), 0);
  // 190 is 70 from the hole at 260, just past its 68.75, so the catch falls to the second in the
  // list.
  EXPECT_EQ(SkeeballRules::catchingHole(swapped, 190, 150, 0.7), 1);
  EXPECT_EQ(SkeeballRules::catchingHole(overlapping, 500, 150, 0.7), -1);
}
