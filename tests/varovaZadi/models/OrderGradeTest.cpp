#include "varovaZadi/models/OrderGrade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace {

using varovaZadi::GradedPart;
using varovaZadi::GradeInput;
using varovaZadi::GradeResult;
using varovaZadi::OrderEntry;
using varovaZadi::OrderGrade;
using varovaZadi::OrderList;

constexpr double kWidth = 100;

OrderEntry topping(const std::string& tag) { return {tag, std::nullopt}; }
OrderEntry patty(int level) { return {"patty", level}; }

// A part whose centre lies `off` points right of the centre line.
GradedPart part(const std::string& tag, double off = 0) {
  GradedPart p;
  p.type = tag;
  p.x = 52 + off - kWidth / 2;
  p.clipWidth = kWidth;
  return p;
}
GradedPart cooked(double cookTime, double warmth = 1, std::optional<double> top = 50, double off = 0) {
  GradedPart p = part("patty", off);
  p.cookTime = cookTime;
  p.warmth = warmth;
  p.topPercent = top;
  return p;
}

// The burger laid out exactly as ordered: patties cooked to their targets,
// every part centred.
std::vector<GradedPart> asOrdered(const OrderList& order, double T = 5200) {
  std::vector<GradedPart> burger;
  for (const auto& e : order) burger.push_back(e.isPatty() ? cooked(*e.cookLevel / 8.0 * T) : part(e.tag));
  return burger;
}

// A served order with nothing against it: taken and served within both
// allowances.
GradeInput served(const OrderList& order = {topping("bun_heel"), patty(4), topping("cheese"), topping("bun_top")}) {
  GradeInput in;
  in.order = order;
  in.customerName = "Mae";
  in.customerNumber = 20;
  in.timeEntered = 1000;
  in.timeOrderTaken = 1600;
  in.now = 4000;
  in.burger = asOrdered(order);
  return in;
}

// A medium burger graded exactly `wait`, `grill` and `build`: waiting loses
// through late serving, grilling through overcooking, building through a
// cheese slice off the centre line.
GradeInput scoring(int wait, int grill, int build) {
  GradeInput in = served();
  in.now = in.timeOrderTaken + 4400 + std::max(0, (100 - wait) * 100 - 50);
  in.burger[1].cookTime = 3250 + 30.0 * (100 - grill);
  in.burger[2] = part("cheese", 10.0 * (100 - build));
  return in;
}

auto bonuses(std::set<std::pair<std::string, std::string>> keys) {
  return [keys = std::move(keys)](const std::string& station, const std::string& ingredient) {
    return keys.count({station, ingredient}) > 0;
  };
}

TEST(OrderGradeTest, WholeOrderFromStartToTip) {
  GradeInput in = served();
  in.now = 6500;
  in.stars = 2;
  in.burger = {part("bun_heel", 0), cooked(2700, 1, 50, 2), part("cheese", 3), part("bun_top", 0)};
  const GradeResult r = OrderGrade::grade(in);
  EXPECT_EQ(r.waitScore, 95);
  EXPECT_EQ(r.grillScore, 100);
  EXPECT_EQ(r.buildScore, 100);
  EXPECT_EQ(r.drinkScore, 0);
  EXPECT_EQ(r.useForTipScore, 98);
  EXPECT_EQ(r.customerReaction, "overjoyed");
  EXPECT_EQ(r.earnStarNumber, 3);
  EXPECT_EQ(r.loseStarNumber, 0);
  EXPECT_EQ(r.totalScore, 98);
  EXPECT_EQ(r.tipCents, 288);
  EXPECT_EQ(r.tipText, "$2.88");
  EXPECT_EQ(r.coinFrame, 6);
  EXPECT_FALSE(r.perfect);
  ASSERT_FALSE(r.log.empty());
  EXPECT_EQ(r.log[1], "Scoring order for Mae");
  EXPECT_NE(std::find(r.log.begin(), r.log.end(), "FINAL WAITING SCORE: 95"), r.log.end());
}

TEST(OrderGradeTest, WaitingAllowances) {
  struct Case {
    double beforeOrder, afterOrder, bonusSeconds;
    int score;
  };
  const Case cases[] = {
      {900, 5000, 0, 92},    // floor(100 - 1.5 - 6)
      {750, 4400, 0, 100},   // exactly both allowances
      {1050, 4700, 0, 94},   // 300 frames over each
      {1050, 4700, 10, 100}, // ten seconds of bonus widen both by 300
      {751, 4400, 0, 99},    // any overrun costs, and the floor takes it
      {56 + 750, 4044 + 4400, 0, 58},  // 58.99999999999999 in the rule's own order
      {750, 4400 + 100000, 0, 0},      // never below 0
  };
  for (const auto& c : cases) {
    GradeInput in = served();
    in.timeOrderTaken = in.timeEntered + c.beforeOrder;
    in.now = in.timeOrderTaken + c.afterOrder;
    in.waitBonusSeconds = c.bonusSeconds;
    EXPECT_EQ(OrderGrade::gradeWaiting(in), c.score) << c.beforeOrder << " / " << c.afterOrder;
  }
  // The allowance after the order follows the longest patty and the day's
  // cook time: level 6 at 4200 is 3150 + 1800.
  GradeInput in = served({topping("bun_heel"), patty(2), patty(6), topping("bun_top")});
  in.totalCookTime = 4200;
  in.now = in.timeOrderTaken + 4950;
  EXPECT_EQ(OrderGrade::gradeWaiting(in), 100);
  in.now += 100;
  EXPECT_EQ(OrderGrade::gradeWaiting(in), 99);
}

TEST(OrderGradeTest, GrillingOnePatty) {
  struct Case {
    double cookTime, warmth, top;
    bool mediumPoster;
    int score;
  };
  const Case cases[] = {
      {3400, 0.9, 45, false, 88},  // 5 for time, 2 for warmth, 5 for balance
      {3400, 0.9, 45, true, 93},   // the medium poster adds 5
      {1950, 1, 50, false, 100},   // both ends of the window are inside
      {3250, 1, 50, false, 100},
      {1920, 1, 50, false, 99},
      {2600, 1, 100, false, 50},   // cooked on one side only
      {2600, 1, 50.5, false, 99},  // the share rounds halves up before it counts
      {2600, 0.005, 50, true, 85}, // warmth loses round(99.5) = 100 points' worth, 20
      {9000, 0, 100, false, 0},    // never below 0
      {2600, 1, 50, true, 100},    // the poster is capped at 100
  };
  for (const auto& c : cases) {
    GradeInput in = served();
    in.burger[1] = cooked(c.cookTime, c.warmth, c.top);
    if (c.mediumPoster) in.hasBonusFurniture = bonuses({{"grill", "medium"}});
    EXPECT_EQ(OrderGrade::gradeGrilling(in), c.score) << c.cookTime << " " << c.warmth << " " << c.top;
  }
  // A poster for another doneness gives nothing here.
  GradeInput in = served();
  in.burger[1] = cooked(3400, 0.9, 45);
  in.hasBonusFurniture = bonuses({{"grill", "rare"}, {"grill", "welldone"}});
  EXPECT_EQ(OrderGrade::gradeGrilling(in), 88);
}

TEST(OrderGradeTest, GrillingPairsPattiesWithTargetsByCookTime) {
  const OrderList order = {topping("bun_heel"), patty(2), patty(6), topping("bun_top")};
  GradeInput in = served(order);
  // 1300 and 3900 are the targets; the 3900 patty sits lower, and a little
  // undercooked rare patty costs 5.
  in.burger = {part("bun_heel"), cooked(3900), cooked(1300 - 650 - 150), part("bun_top")};
  EXPECT_EQ(OrderGrade::gradeGrilling(in), 98);
  std::swap(in.burger[1], in.burger[2]);
  EXPECT_EQ(OrderGrade::gradeGrilling(in), 98);

  // One patty for two targets: it takes the lower, the other scores 0.
  in.burger = {part("bun_heel"), cooked(1300), part("bun_top")};
  EXPECT_EQ(OrderGrade::gradeGrilling(in), 50);
  // An extra patty goes ungraded: the most cooked is the one left over.
  in.burger = {part("bun_heel"), cooked(1300), cooked(3900), cooked(5000, 0, 100), part("bun_top")};
  EXPECT_EQ(OrderGrade::gradeGrilling(in), 100);
  in.burger = {part("bun_heel"), cooked(1300), cooked(5000, 0, 100), cooked(3900), part("bun_top")};
  EXPECT_EQ(OrderGrade::gradeGrilling(in), 100);
}

TEST(OrderGradeTest, GrillingWithoutAnythingToJudgeIsZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // No patty ordered.
  GradeInput noPatty = served({topping("bun_heel"), topping("cheese"), topping("bun_top")});
  noPatty.now = noPatty.timeOrderTaken + 1800;
  EXPECT_EQ(OrderGrade::gradeGrilling(noPatty), 0);
  const GradeResult r = OrderGrade::grade(noPatty);
  EXPECT_EQ(r.grillScore, 0);
  EXPECT_EQ(r.useForTipScore, 66);

  // A patty never cooked on either side has no share: it spoils the whole
  // score, not only its own pair. A warmth that is not a number costs its
  // own pair everything.
  GradeInput raw = served({topping("bun_heel"), patty(4), patty(4), topping("bun_top")});
  raw.burger = {part("bun_heel"), cooked(2600), cooked(0, 1, std::nullopt), part("bun_top")};
  EXPECT_EQ(OrderGrade::gradeGrilling(raw), 0);
  raw.burger[2] = cooked(2600, 1, nan);
  EXPECT_EQ(OrderGrade::gradeGrilling(raw), 0);
  raw.burger[2] = cooked(2600, nan, 50);
  EXPECT_EQ(OrderGrade::gradeGrilling(raw), 50);
  const GradeResult spoilt = OrderGrade::grade(raw);
  EXPECT_EQ(spoilt.grillScore, 50);
  EXPECT_EQ(spoilt.tipCents, 198);  // a tip score of 83
}

TEST(OrderGradeTest, BuildingPresenceAndPosition) {
  struct Case {
    const char* name;
    OrderList order;
    std::vector<std::string> burger;
    int score;
  };
  const Case cases[] = {
      {"as ordered",
       {topping("bun_heel"), patty(4), topping("cheese"), topping("bun_top")},
       {"bun_heel", "patty", "cheese", "bun_top"},
       100},
      {"two lines swapped",
       {topping("bun_heel"), patty(4), topping("cheese"), topping("lettuce"), topping("bun_top")},
       {"bun_heel", "patty", "lettuce", "cheese", "bun_top"},
       70},
      {"a line missing",
       {topping("bun_heel"), patty(4), topping("cheese"), topping("bun_top")},
       {"bun_heel", "patty", "bun_top"},
       51},
      {"one patty marks both patty lines",
       {topping("bun_heel"), patty(4), topping("cheese"), patty(4), topping("bun_top")},
       {"bun_heel", "patty", "cheese", "bun_top"},
       70},
      {"a wrong last line keeps the top end's 25",
       {topping("bun_heel"), patty(4), topping("bun_top")},
       {"bun_heel", "patty", "cheese"},
       66},
      {"nothing at all", {topping("bun_heel"), patty(4), topping("bun_top")}, {}, 0},
  };
  for (const auto& c : cases) {
    GradeInput in = served(c.order);
    in.burger.clear();
    for (const auto& tag : c.burger) in.burger.push_back(tag == "patty" ? cooked(2600) : part(tag));
    EXPECT_EQ(OrderGrade::gradeBuilding(in), c.score) << c.name;
  }
}

TEST(OrderGradeTest, BuildingAlignment) {
  // The top bun sits 8 points off: 5 past its allowance cost 0.5, and the
  // score rounds up to 100 from there, so each case shows what it adds.
  struct Case {
    double tomatoOff, pattyOff;
    bool tomatoPoster;
    int score;
  };
  const Case cases[] = {
      {0, 0, false, 100},  {3, 0, false, 99},   // a tomato 3 off adds all 3
      {2, 0, false, 100},  {-2.5, 0, false, 99}, // 2 adds nothing, 2.5 all of it
      {0, 5, false, 100},  {0, -6, false, 99},  // a patty has 3 of allowance
      {6, 0, true, 100},   {6.5, 0, true, 99},  // a poster allows 4 for its part
  };
  const OrderList order = {topping("bun_heel"), patty(4), topping("tomato"), topping("bun_top")};
  for (const auto& c : cases) {
    GradeInput in = served(order);
    in.burger = {part("bun_heel"), cooked(2600, 1, 50, c.pattyOff), part("tomato", c.tomatoOff), part("bun_top", 8)};
    if (c.tomatoPoster) in.hasBonusFurniture = bonuses({{"build", "tomato"}});
    EXPECT_EQ(OrderGrade::gradeBuilding(in), c.score) << c.tomatoOff << " " << c.pattyOff;
  }
  GradeInput far = served(order);
  far.burger[3] = part("bun_top", 2000);
  EXPECT_EQ(OrderGrade::gradeBuilding(far), 0);
}

TEST(OrderGradeTest, TotalReactionStarsPointsTipAndCoins) {
  struct Case {
    int score, stars, seal;
    bool ribbon;
    int earn, lose, points, tip, coins;
    const char* reaction;
    const char* text;
  };
  const Case cases[] = {
      {75, 0, 0, false, 0, 0, 75, 150, 4, "decent", "$1.50"},
      {50, 0, 0, false, 0, 0, 50, 0, 2, "upset", " $0.00 "},
      {40, 0, 0, false, 0, 0, 40, 0, 1, "pissed", " $0.00 "},
      {59, 3, 0, false, 0, 3, 59, 54, 2, "upset", "$0.54"},  // below 60 loses every star
      {60, 3, 0, false, 0, 0, 60, 60, 3, "worried", "$0.60"},
      {79, 3, 0, false, 0, 0, 79, 174, 4, "decent", "$1.74"},
      {80, 0, 0, false, 1, 0, 80, 180, 5, "happy", "$1.80"},
      {100, 0, 3, false, 1, 0, 200, 600, 6, "overjoyed", "$6.00"},  // x1.999
      {90, 0, 1, false, 1, 0, 120, 320, 6, "overjoyed", "$3.20"},   // round(119.97)
      {100, 2, 3, true, 3, 0, 200, 800, 6, "overjoyed", "$8.00"},
      {85, 4, 2, true, 5, 0, 255, 900, 5, "happy", "$9.00"},       // the fifth star
  };
  for (const auto& c : cases) {
    GradeInput in = scoring(c.score, c.score, c.score);
    in.stars = c.stars;
    in.seal = c.seal;
    in.ribbon = c.ribbon;
    const GradeResult r = OrderGrade::grade(in);
    SCOPED_TRACE(c.score);
    EXPECT_EQ(r.useForTipScore, c.score);
    EXPECT_EQ(r.customerReaction, c.reaction);
    EXPECT_EQ(r.earnStarNumber, c.earn);
    EXPECT_EQ(r.loseStarNumber, c.lose);
    EXPECT_EQ(r.totalScore, c.points);
    EXPECT_EQ(r.tipCents, c.tip);
    EXPECT_EQ(r.tipText, c.text);
    EXPECT_EQ(r.coinFrame, c.coins);
  }
}

TEST(OrderGradeTest, FamilyPaintingAddsToTheMaximumTip) {
  GradeInput in = scoring(100, 100, 100);
  in.seal = 3;
  in.ribbon = true;
  in.customerName = "Little Lorenzo";
  EXPECT_EQ(OrderGrade::grade(in).tipCents, 800);
  in.hasBonusFurniture = bonuses({{"customer", "vesparo"}});
  const GradeResult r = OrderGrade::grade(in);
  EXPECT_EQ(r.tipCents, 1100);
  EXPECT_EQ(r.tipText, "$11.00");
  in.customerName = "Mae";
  EXPECT_EQ(OrderGrade::grade(in).tipCents, 800);
}

TEST(OrderGradeTest, ClosersAndTheCritic) {
  GradeInput closer = served();
  closer.isCloser = true;
  const std::pair<int, int> rescaled[] = {{60, 0}, {40, 0}, {61, 2}, {80, 50}, {92, 80}, {100, 100}};
  for (const auto& [total, score] : rescaled) EXPECT_EQ(OrderGrade::tipScore(closer, total, total, total), score);
  EXPECT_EQ(OrderGrade::tipScore(closer, 100, 100, 91), 92);  // floor(97) before the rescale

  // 92 earns a star even as a closer; a perfect closer stays perfect.
  GradeInput in = scoring(76, 100, 100);
  in.isCloser = true;
  EXPECT_EQ(OrderGrade::grade(in).earnStarNumber, 1);
  in = scoring(100, 100, 100);
  in.isCloser = true;
  const GradeResult perfect = OrderGrade::grade(in);
  EXPECT_TRUE(perfect.perfect);
  EXPECT_EQ(perfect.totalScore, 100);

  // The critic's poster adds 5 after the rescale.
  in = scoring(70, 100, 100);
  in.isCloser = true;
  in.customerName = "Quillo";
  in.customerNumber = 1;
  in.hasBonusFurniture = bonuses({{"customer", "quillo"}});
  GradeResult critic = OrderGrade::grade(in);
  EXPECT_EQ(critic.useForTipScore, 80);
  EXPECT_EQ(critic.earnStarNumber, 1);
  in.now += 300;  // waiting 67: a total of 89
  critic = OrderGrade::grade(in);
  EXPECT_EQ(critic.useForTipScore, 77);
  EXPECT_EQ(critic.earnStarNumber, 0);
}

TEST(OrderGradeTest, PerfectOnlyWithAllThreeAtHundred) {
  EXPECT_TRUE(OrderGrade::grade(scoring(100, 100, 100)).perfect);
  EXPECT_FALSE(OrderGrade::grade(scoring(99, 100, 100)).perfect);
  EXPECT_FALSE(OrderGrade::grade(scoring(100, 99, 100)).perfect);
  EXPECT_FALSE(OrderGrade::grade(scoring(100, 100, 99)).perfect);
}

TEST(OrderGradeTest, RoundingGoesHalvesUp) {
  const std::pair<double, double> cases[] = {{2.5, 3}, {-2.5, -2}, {50.5, 51}, {-0.5, 0}, {1.49, 1}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(OrderGrade::roundHalfUp(value), rounded) << value;
}

}  // namespace
