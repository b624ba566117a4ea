/*
 * Checks the rules of the hallway game as plain functions, with no game or screen running. A level
 * row says how many customers are shown, how long the dark lasts and how the eyes move. The day
 * and the shown count then shape the cast, and the schedule turns a frame number and two flags
 * into what happens on that frame. Chance comes from seeded generators, so a failing draw can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "runtime/platform/Random.h"
#include "varovaZadi/screens/MiniGameHallwayRules.h"

using varovaZadi::HallwayCast;
using varovaZadi::HallwayLevel;
using varovaZadi::HallwaySchedule;
using varovaZadi::HallwayStep;

TEST(HallwayRules, TheLevelTableSetsCustomersDarkSpeedsDecoysAndStarts) {
  struct Case {
    int level;
    int shown, dark;
    std::array<int, 4> xs, ys;
    int decoys;
    bool fixed;
    std::array<int, 4> firstX;
  };
  // From level 4 the speeds and the dark stay the same and only the decoys grow, as level minus 4
  // up to 4: level 6 has 2, level 13 still 4. The fixed starts alternate between even and odd
  // levels.
  const std::vector<Case> cases{
      {1, 2, 120, {4, 3, 4, 3}, {2, 2, 2, 2}, 0, false, {0, 0, 0, 0}},
      {2, 4, 150, {6, 5, 6, 5}, {3, 3, 3, 3}, 0, false, {0, 0, 0, 0}},
      {3, 4, 180, {7, 6, 7, 6}, {3, 3, 3, 3}, 0, false, {0, 0, 0, 0}},
      {4, 4, 180, {9, 8, 9, 8}, {4, 3, 4, 3}, 0, true, {-1, 1, 1, -1}},
      {5, 4, 180, {9, 8, 9, 8}, {4, 3, 4, 3}, 1, true, {1, -1, 1, -1}},
      {6, 4, 180, {9, 8, 9, 8}, {4, 3, 4, 3}, 2, true, {-1, 1, 1, -1}},
      {7, 4, 180, {9, 8, 9, 8}, {4, 3, 4, 3}, 3, true, {1, -1, 1, -1}},
      {8, 4, 180, {9, 8, 9, 8}, {4, 3, 4, 3}, 4, true, {-1, 1, 1, -1}},
      {13, 4, 180, {9, 8, 9, 8}, {4, 3, 4, 3}, 4, true, {1, -1, 1, -1}},
      {14, 4, 180, {9, 8, 9, 8}, {4, 3, 4, 3}, 4, true, {-1, 1, 1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const HallwayLevel row = HallwayLevel::forLevel(c.level);
    EXPECT_EQ(row.level, c.level);
    EXPECT_EQ(row.shown, c.shown);
    EXPECT_EQ(row.darkTime, c.dark);
    EXPECT_EQ(row.xSpeeds, c.xs);
    EXPECT_EQ(row.ySpeeds, c.ys);
    EXPECT_EQ(row.decoys, c.decoys);
    EXPECT_EQ(row.fixedStart, c.fixed);
    // Without a fixed start the zeros in the table are only fillers, so they are not compared.
    if (c.fixed) {
      EXPECT_EQ(row.firstX, c.firstX);
    }
  }
}

TEST(HallwayRules, TheClosersJoinThePoolOnceTheirFirstClosingDayIsPlayed) {
  struct Case {
    int day;
    std::vector<int> closers;
  };
  // Day n brings in closers 2 to n - 1, so day 5 gives 2, 3 and 4. Closer 1 joins last, on day 9,
  // and the list then stops growing. Vectors are compared in order, so the 1 must come at the end.
  const std::vector<Case> cases{{2, {}},
                                {3, {2}},
                                {5, {2, 3, 4}},
                                {8, {2, 3, 4, 5, 6, 7}},
                                {9, {2, 3, 4, 5, 6, 7, 1}},
                                {40, {2, 3, 4, 5, 6, 7, 1}}};
  for (const Case& c : cases) EXPECT_EQ(HallwayCast::closersForDay(c.day), c.closers) << "day " << c.day;
}

TEST(HallwayRules, TheCastIsFourCustomersInTwoOrdersAndTheMarkedOneIsAlwaysShown) {
  const std::vector<int> pool{8, 9, 10, 11, 12};
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    rt::SeededRandom random(seed);
    // Even seeds show two customers and odd seeds four, so both counts get 150 draws.
    const int shown = seed % 2 == 0 ? 2 : 4;
    const HallwayCast cast = HallwayCast::draw(pool, 9, shown, random);
    ASSERT_EQ(cast.hallway.size(), 4u);
    // Copies are sorted so that the cast keeps its own orders for slotOf and doorOf below. Equal
    // sorted lists mean the same customers, and no equal neighbours means nobody stands there
    // twice.
    std::vector<int> inHall = cast.hallway, inDoors = cast.doors;
    std::sort(inHall.begin(), inHall.end());
    std::sort(inDoors.begin(), inDoors.end());
    EXPECT_EQ(inHall, inDoors);
    EXPECT_EQ(std::adjacent_find(inHall.begin(), inHall.end()), inHall.end());
    // Slots count from 1. With two shown, the marked customer must be in slot 1 or 2, or the
    // player would be asked for someone never seen.
    const int slot = cast.slotOf(cast.marked);
    EXPECT_GE(slot, 1);
    EXPECT_LE(slot, shown);
    EXPECT_GE(cast.doorOf(cast.marked), 1);
  }
  // On day 2 nobody but the regulars stands in the hallway.
  rt::SeededRandom random(7);
  // Closers are numbered 1 to 7 and none has joined by day 2, so a number below 8 would be a
  // closer let in too early.
  for (int customer : HallwayCast::draw(pool, 2, 4, random).hallway) EXPECT_GE(customer, 8);
  // A pool too small leaves the rest of the hallway empty.
  EXPECT_EQ(HallwayCast::draw({8, 9}, 2, 4, random).hallway.size(), 2u);
}

TEST(HallwayRules, TheScheduleTurnsTheLightsOutOnFrameHundredAndMovesTheEyesAfterFifteenMore) {
  struct Case {
    int timer;
    bool hiding, doneHiding;
    HallwayStep step;
  };
  // The rows sit on both sides of each border: 99 and 100, 115 and 116, 400 and 401. The end of
  // the dark comes from the flags and not from the timer: at 400 the eyes still move because
  // hiding is set, and at 600 with both flags clear nothing happens.
  const std::vector<Case> cases{
      {1, false, false, HallwayStep::none},      {99, false, false, HallwayStep::none},
      {100, false, false, HallwayStep::lightsOut}, {115, true, false, HallwayStep::none},
      {116, true, false, HallwayStep::moveEyes}, {400, true, false, HallwayStep::moveEyes},
      {401, false, true, HallwayStep::lightsUp}, {600, false, false, HallwayStep::none},
  };
  for (const Case& c : cases) EXPECT_EQ(HallwaySchedule::stepFor(c.timer, c.hiding, c.doneHiding), c.step) << c.timer;
}

TEST(HallwayRules, ADirectionIsLeftStillOrRightWithChancesQuarterHalfQuarter) {
  struct Case {
    double r;
    int direction;
  };
  // Each range includes its lower end, so 0.25 already stands still and 0.75 already goes right.
  for (const Case c : {Case{0, -1}, Case{0.2499, -1}, Case{0.25, 0}, Case{0.7499, 0}, Case{0.75, 1}, Case{0.9999, 1}}) {
    EXPECT_EQ(varovaZadi::hallwayDirection(c.r), c.direction) << c.r;
  }
}
