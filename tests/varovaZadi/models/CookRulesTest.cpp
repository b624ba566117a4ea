#include <gtest/gtest.h>

#include <string>

#include "varovaZadi/models/CookRules.h"

using varovaZadi::CookRules;

TEST(CookRules, SideFramesStepEverySixteenthAndStopAtEight) {
  struct Case {
    double T, side;
    int frame;
  };
  for (const Case& c : {Case{5200, 0, 1}, Case{5200, 324.9, 1}, Case{5200, 325, 2}, Case{5200, 1300, 5},
                        Case{5200, 2274, 7}, Case{5200, 2275, 8}, Case{5200, 9000, 8}, Case{4200, 262.5, 2},
                        Case{4200, 1837.5, 8}, Case{4200, 1837, 7}}) {
    EXPECT_EQ(CookRules::sideFrame(c.side, c.T), c.frame) << "T " << c.T << " side " << c.side;
  }
}

TEST(CookRules, DonenessNamesChangeAtThreeAndFiveEighthsAndEndAtTheFullTime) {
  struct Case {
    double T, total;
    const char* name;
  };
  for (const Case& c : {Case{5200, 0, "rare"}, Case{5200, 1949, "rare"}, Case{5200, 1950, "medium"},
                        Case{5200, 3249, "medium"}, Case{5200, 3250, "welldone"}, Case{5200, 5199, "welldone"},
                        Case{5200, 5200, ""}, Case{4200, 1575, "medium"}, Case{4200, 2625, "welldone"},
                        Case{4200, 4200, ""}}) {
    EXPECT_EQ(CookRules::donenessName(c.total, c.T), c.name) << "T " << c.T << " total " << c.total;
  }
}

TEST(CookRules, WarmthHoldsForTheGraceThenFadesSlowerUnderTheLamp) {
  struct Case {
    double T, heat;
    bool grilling;
    double sinceLeft;
    bool lamp;
    double warmth;
  };
  for (const Case& c : {
           Case{5200, 650, true, 99999, false, 1},       // on the grill, full heat
           Case{5200, 325, true, 0, false, 0.5},         // a fresh patty half way up
           Case{4200, 525, false, 450, false, 1},        // the grace
           Case{5200, 650, false, 3850, false, 0.5},     // half way down
           Case{5200, 650, false, 10650, true, 0.5},     // half way with the lamp
           Case{5200, 650, false, 7250, false, 0},       // cold
           Case{5200, 650, false, 20850, true, 0},       // cold under the lamp
           Case{5200, 325, false, 3850, false, 0.25},    // half heat, half faded
       }) {
    const double now = 100000;
    EXPECT_DOUBLE_EQ(CookRules::warmth(c.heat, c.T, c.grilling, now, now - c.sinceLeft, c.lamp), c.warmth)
        << "T " << c.T << " after " << c.sinceLeft;
  }
}

TEST(CookRules, TimerAlarmsForecastTheEndOfTheBand) {
  struct Case {
    int type;
    double T, top, bottom;
    const char* alarm;
  };
  for (const Case& c : {
           // A rare timer at 5200: flip once the down side has 326, done at 652 after the flip.
           Case{2, 5200, 0, 325, "none"}, Case{2, 5200, 0, 326, "flip"}, Case{2, 5200, 326, 325, "none"},
           Case{2, 5200, 326, 326, "done"},
           // Already past the band: done on the first test.
           Case{2, 5200, 0, 1950, "done"},
           // Never flipped: the forecast doubles the down side, capped at the band's end.
           Case{2, 5200, 0, 1000, "flip"}, Case{4, 5200, 0, 975, "none"}, Case{4, 5200, 0, 976, "flip"},
           Case{6, 5200, 0, 1626, "flip"}, Case{6, 5200, 2000, 2000, "done"},
           // Day one's shorter time.
           Case{2, 4200, 0, 263, "flip"}, Case{4, 4200, 788, 787, "none"}, Case{4, 4200, 788, 788, "done"},
           Case{6, 4200, 0, 3675, "done"},
       }) {
    EXPECT_EQ(CookRules::timerAlarm(c.type, c.top, c.bottom, c.T), c.alarm)
        << "type " << c.type << " T " << c.T << " top " << c.top << " bottom " << c.bottom;
  }
}

TEST(CookRules, SharesAndTheClock) {
  EXPECT_FALSE(CookRules::sharePercent(0, 0).has_value());
  EXPECT_EQ(CookRules::sharePercent(0, 10), 0);
  EXPECT_EQ(CookRules::sharePercent(1, 8), 13);  // 12.5 rounds up
  EXPECT_EQ(CookRules::sharePercent(2, 3), 67);
  struct Case {
    double total;
    int gray;
  };
  for (const Case& c : {Case{0, 1}, Case{649, 1}, Case{650, 2}, Case{1950, 3}, Case{3250, 4}, Case{4550, 5},
                        Case{5199, 5}, Case{5200, 6}, Case{8000, 6}}) {
    EXPECT_EQ(CookRules::grayFrame(CookRules::clockShare(c.total, 5200)), c.gray) << c.total;
  }
  EXPECT_DOUBLE_EQ(CookRules::clockShare(8000, 5200), 1);
  EXPECT_DOUBLE_EQ(CookRules::roundHalfUp(-2.5), -2);
}
