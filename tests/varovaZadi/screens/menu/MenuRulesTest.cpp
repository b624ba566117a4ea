/*
 * Checks the menu's arithmetic and texts as plain functions, with no stage or game running. The
 * tests feed them rows of input and expected output, many at the edges: wrap-around, empty lists,
 * a page past the end, the point where a slide arrives. The menu page tests take some of these
 * same functions as their expected values, so they lean on the numbers fixed here.
 */
#include "varovaZadi/screens/MenuRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menu = varovaZadi::menu;

namespace {

TEST(MenuRules, HatsWrapAroundTheOwnedOnes) {
  struct Case {
    int current, direction, count, expected;
  } cases[] = {
      {0, 1, 5, 1},  {4, 1, 5, 0},  {0, -1, 5, 4}, {2, -1, 5, 1},
      {-1, 1, 5, 0},   // a worn hat not owned: right gives the first
      {-1, -1, 5, 4},  // and left the last
      {0, 1, 1, 0},  {0, -1, 1, 0}, {0, 1, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menu::wrapHatIndex(c.current, c.direction, c.count), c.expected)
        << c.current << " by " << c.direction << " of " << c.count;
  }
  // The tally counts from 1 while the index counts from 0, so index 2 of 5 reads 3/5; -1, a hat
  // not owned, reads 0.
  EXPECT_EQ(menu::hatTally(2, 5), "3/5");
  EXPECT_EQ(menu::hatTally(0, 1), "1/1");
  EXPECT_EQ(menu::hatTally(-1, 4), "0/4");
}

TEST(MenuRules, TheGridLeadsWithTheActiveFromTheHighestNumberThenTheRestInRosterOrder) {
  // Entry 0 is no one; 2, 5 and 6 have been served.
  const std::vector<bool> active{false, false, true, false, false, true, true, false};
  EXPECT_EQ(menu::customerGridOrder(active), (std::vector<int>{6, 5, 2, 1, 3, 4, 7}));
  EXPECT_EQ(menu::customerGridOrder(std::vector<bool>(4, false)), (std::vector<int>{1, 2, 3}));
}

TEST(MenuRules, ThumbnailsFillEachPageRowByRowAndPagesLieSideBySide) {
  struct Case {
    int position;
    double x, y;
  } cases[] = {
      {0, 0, 0},     {7, 287, 0},     {8, 0, 55},     {15, 287, 55},
      {16, 328, 0},  {24, 328, 55},   {63, 1271, 55}, {64, 1312, 0},
  };
  // A page is two rows of eight, 41 apart across and 55 down, so it is 8 * 41 = 328 wide. Position
  // 24 is 24 - 16 = 8 places into the second page and opens its lower row: x 328, y 55.
  for (const Case& c : cases) {
    const menu::GridSpot spot = menu::thumbSpot(c.position);
    EXPECT_DOUBLE_EQ(spot.x, c.x) << c.position;
    EXPECT_DOUBLE_EQ(spot.y, c.y) << c.position;
  }
  // The roster's list has an empty entry 0: 66 entries, five pages.
  EXPECT_EQ(menu::customerPages(66), 5);
  // Entry 0 is not counted: 64 entries are 63 customers, four pages of 16, and a list holding
  // entry 0 alone still has one page.
  EXPECT_EQ(menu::customerPages(64), 4);
  EXPECT_EQ(menu::customerPages(1), 1);
  EXPECT_DOUBLE_EQ(menu::customerPageX(1), 155);
  EXPECT_DOUBLE_EQ(menu::customerPageX(5), 155 - 4 * 328);
}

TEST(MenuRules, TheSlideCoversAQuarterOfTheWayAndSnapsOnceWithinAPoint) {
  struct Case {
    double x, target, next;
    bool arrived;
  } cases[] = {
      {155, -173, 73, false},
      {-172.5, -173, -173, true},  // under a point away
      {-174, -173, -173.75, false},  // exactly a point is not yet there
      {-173, -173, -173, true},
  };
  for (const Case& c : cases) {
    // From 155 to -173 is -328, a quarter of which is -82, giving 73. From -174 the distance is
    // exactly 1, so the step is still a quarter, 0.25, and not the snap.
    const menu::SlideStep step = menu::slideStep(c.x, c.target);
    EXPECT_DOUBLE_EQ(step.x, c.next) << c.x;
    EXPECT_EQ(step.arrived, c.arrived) << c.x;
  }
}

TEST(MenuRules, BadgePagesHoldTenAndTheirTextsReadAsShown) {
  EXPECT_EQ(menu::badgePages(70), 7);
  EXPECT_EQ(menu::badgePages(71), 8);
  struct Case {
    int page, total, first, count;
  } cases[] = {{0, 70, 0, 10}, {6, 70, 60, 10}, {7, 71, 70, 1}, {1, 5, 10, 0}};
  // A page past the end keeps its computed first badge but holds none: page 1 of 5 badges starts
  // at 10 with a count of 0.
  for (const Case& c : cases) {
    const menu::BadgePage p = menu::badgePage(c.page, c.total);
    EXPECT_EQ(p.first, c.first) << c.page;
    EXPECT_EQ(p.count, c.count) << c.page;
  }
  const std::pair<int, const char*> rewards[] = {
      {5000, "+ $50"}, {50000, "+ $500"}, {100000, "+ $1,000"}, {123400000, "+ $1,234,000"}, {0, "+ $0"}};
  for (const auto& [cents, text] : rewards) EXPECT_EQ(menu::badgeRewardText(cents), text) << cents;
  EXPECT_EQ(menu::badgeDescription("Serve 10 burgers", "(3/10)"), "Serve 10 burgers (3/10)");
  // The joining space is added even before an empty tally, just as the menu page tests expect of
  // the card's description.
  EXPECT_EQ(menu::badgeDescription("Reach Rank 5", ""), "Reach Rank 5 ");
  EXPECT_EQ(menu::badgeTotalText(12, 70), "12/70");
  EXPECT_EQ(menu::badgePageText(0, 7), "1 / 7");
  EXPECT_EQ(menu::badgePageText(6, 7), "7 / 7");
}

TEST(MenuRules, HelpPagesTurnRoundAtBothEnds) {
  struct Case {
    int frame, next, previous;
  } cases[] = {{1, 2, 15}, {8, 9, 7}, {15, 1, 14}};
  for (const Case& c : cases) {
    EXPECT_EQ(menu::helpNextFrame(c.frame, 15), c.next) << c.frame;
    EXPECT_EQ(menu::helpPreviousFrame(c.frame, 15), c.previous) << c.frame;
  }
  EXPECT_EQ(menu::helpTopicOf("payday_btn"), "payday");
  EXPECT_EQ(menu::helpTopicOf("furnishop_btn"), "furnishop");
}

TEST(MenuRules, SectionTitlesComeFromTheTableAndOtherNamesInCapitals) {
  const std::pair<const char*, const char*> cases[] = {
      {"info", "INFO"},       {"customers", "CUSTOMERS"}, {"medals", "BADGES"},
      {"help", "HELP"},       {"credits", "CREDITS"},     {"none", "NONE"},
      {"", ""},
  };
  for (const auto& [name, title] : cases) EXPECT_EQ(menu::sectionTitle(name), title) << name;
}

}  // namespace
