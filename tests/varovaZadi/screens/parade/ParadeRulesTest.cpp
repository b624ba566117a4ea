/*
 * Checks the parade's rules without a screen: who marches, in what order, and how the released
 * parts move and pose. A test edits a FakeSave over the real roster, builds a ParadeLineup from it
 * and, for the release test, hands that to a ParadeMarch, which gives out one group at a time.
 * Edits have to come before the build, since the lineup is computed from the input as it stands
 * then. Movement and poses are tested through static functions that get their random draws from
 * the test, so fixed numbers give fixed answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/platform/Random.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/screens/ParadeLineup.h"
#include "varovaZadi/screens/ParadeMarch.h"

using varovaZadi::ParadeGroupKind;
using varovaZadi::ParadeInput;
using varovaZadi::ParadeLineup;
using varovaZadi::ParadeMarch;
using varovaZadi::ParadePartKind;
using varovaZadi::ParadePartStep;

namespace {

// A small fake save over the game's own roster: nobody unlocked, nobody
// served, no awards, until a case says otherwise.
struct FakeSave {
  // The lookup captures this, so a FakeSave must stay where it was made: a copy would still ask
  // the old object's roster. The table gets one entry more than there are customers because their
  // numbers, which run up to the total, index it directly.
  FakeSave() : roster(random) {
    roster.setupCustomerData();
    input.customerTotal = roster.getCustomerTotal();
    input.numberOf = [this](const std::string& name) { return roster.getCustomerIndex(name); };
    input.customers.resize(static_cast<size_t>(input.customerTotal) + 1);
  }
  int number(const std::string& name) const { return roster.getCustomerIndex(name); }
  varovaZadi::ParadeCustomer& who(const std::string& name) { return input.customers.at(static_cast<size_t>(number(name))); }
  FakeSave& served(std::initializer_list<const char*> names) {
    for (const char* n : names) who(n).orders = 1;
    return *this;
  }
  // The customers of the roster in no named group, in number order.
  std::vector<int> unnamed() const {
    std::vector<int> named;
    for (const auto& row : ParadeLineup::rows()) {
      for (const char* m : row.members) named.push_back(number(m));
    }
    std::vector<int> out;
    // Stops short of the last number, which belongs to the mascot.
    for (int n = 1; n < input.customerTotal; ++n) {
      if (std::find(named.begin(), named.end(), n) == named.end()) out.push_back(n);
    }
    return out;
  }
  ParadeLineup lineup() const { return ParadeLineup::build(input); }

  rt::SeededRandom random;
  varovaZadi::CustomerData roster;
  ParadeInput input;
};

using Keys = std::vector<std::string>;

}  // namespace

TEST(ParadeLineup, EveryNamedMemberIsInTheRosterAndTheMascotIsItsLast) {
  FakeSave save;
  for (const auto& row : ParadeLineup::rows()) {
    for (const char* m : row.members) EXPECT_GT(save.number(m), 0) << row.key << ": " << m;
  }
  // unnamed() leaves out the highest number on the strength of this.
  EXPECT_EQ(save.number("VantuBrisko"), save.input.customerTotal);
  // The full order stays in original even though nobody is served here; what is left after the
  // dropping goes into order.
  EXPECT_EQ(save.lineup().original,
            (Keys{"magnifo", "vantubrisko", "closer", "corvanti", "gold", "selvino", "silver", "kelvara", "bronze",
                  "morvessa", "vesparo", "tolvenna", "quarrow"}));
}

TEST(ParadeLineup, UnservedMembersDropOutAndEmptiedGroupsLeave) {
  struct Case {
    const char* what;
    std::function<void(FakeSave&)> slot;
    Keys order;
  };
  const Case cases[] = {
      {"a fresh slot: the host and the workers march alone", [](FakeSave&) {}, {"magnifo", "tolvenna"}},
      {"the mascot unlocked, never served", [](FakeSave& s) { s.who("VantuBrisko").unlocked = true; },
       {"magnifo", "vantubrisko", "tolvenna"}},
      {"the mascot served though locked", [](FakeSave& s) { s.served({"VantuBrisko"}); },
       {"magnifo", "vantubrisko", "tolvenna"}},
      {"an unlocked rider of another float does not ride",
       [](FakeSave& s) {
         // Unlocking is enough for the mascot above but not for Cyril, who has no orders and adds
         // no float.
         s.who("Cyril").unlocked = true;
         s.served({"Rusty", "Little Lorenzo", "Henrietta"});
       },
       {"magnifo", "closer", "morvessa", "vesparo", "tolvenna"}},
      {"awards of every level", [](FakeSave& s) {
         const std::vector<int> free = s.unnamed();
         // Seals run 3, 2, 1 over the first three free customers: gold, silver, bronze.
         for (int i = 0; i < 3; ++i) s.input.customers.at(static_cast<size_t>(free.at(static_cast<size_t>(i)))).seal = 3 - i;
       },
       {"magnifo", "gold", "silver", "bronze", "tolvenna"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeSave save;
    c.slot(save);
    EXPECT_EQ(save.lineup().order, c.order);
  }
}

TEST(ParadeLineup, AServedRiderTakesTheFirstSeatAndTheHostAndWorkersNeverDrop) {
  FakeSave save;
  save.served({"Renzo", "Tammet", "Grover"});
  const ParadeLineup lineup = save.lineup();
  EXPECT_EQ(lineup.group("quarrow")->members, std::vector<int>{save.number("Renzo")});
  EXPECT_EQ(lineup.group("closer")->members, (std::vector<int>{save.number("Tammet"), save.number("Grover")}));
  EXPECT_EQ(lineup.group("magnifo")->members, std::vector<int>{save.number("Magnifo")});
  // One roster entry stands for both workers, so its number fills both places, and neither it nor
  // the host has an order here.
  const int worker = save.number("DwightOrLoretta");
  EXPECT_EQ(lineup.group("tolvenna")->members, (std::vector<int>{worker, worker}));
}

TEST(ParadeLineup, AwardSetsTakeFiveAtATimeInRosterOrderOutsideTheNamedGroups) {
  FakeSave save;
  const std::vector<int> free = save.unnamed();
  ASSERT_GE(free.size(), 13u);
  // Twelve holders fill two sets of five and leave a third with two.
  for (size_t i = 0; i < 12; ++i) save.input.customers.at(static_cast<size_t>(free[i])).seal = 3;
  // Named customers and the mascot hold gold too, but march in their groups.
  save.who("Cyril").seal = 3;
  save.who("Quillo").seal = 3;
  save.who("VantuBrisko").seal = 3;
  save.input.customers.at(static_cast<size_t>(free[12])).seal = 1;
  const ParadeLineup lineup = save.lineup();
  const auto& gold = lineup.group("gold")->sets;
  ASSERT_EQ(gold.size(), 3u);
  EXPECT_EQ(gold[0], std::vector<int>(free.begin(), free.begin() + 5));
  EXPECT_EQ(gold[1], std::vector<int>(free.begin() + 5, free.begin() + 10));
  EXPECT_EQ(gold[2], std::vector<int>(free.begin() + 10, free.begin() + 12));
  EXPECT_EQ(lineup.group("bronze")->sets, std::vector<std::vector<int>>{{free[12]}});
  EXPECT_FALSE(lineup.has("silver"));
}

TEST(ParadeLineup, CountsTheFiveShopFloatsThatRide) {
  struct Case {
    std::vector<const char*> served;
    Keys counted;
  };
  const Case cases[] = {
      {{}, {}},
      {{"VantuBrisko", "Magnifo"}, {}},
      {{"Cyril", "Rosalind", "Gordo", "Ruggero", "Lennart", "Ferris"}, {"corvanti", "selvino", "kelvara", "morvessa", "quarrow"}},
      {{"Henrietta", "Renzo"}, {"morvessa", "quarrow"}},
  };
  for (const Case& c : cases) {
    FakeSave save;
    for (const char* n : c.served) save.who(n).orders = 2;
    const ParadeLineup lineup = save.lineup();
    // The host and the mascot are served in the second case and count for nothing. The list
    // follows the marching order, not the order of serving.
    EXPECT_EQ(lineup.countedFloats, c.counted);
    EXPECT_EQ(lineup.seenFloats(), static_cast<int>(c.counted.size()));
  }
}

TEST(ParadeMarch, ReleasesEachAwardSetAsItsOwnGroupThenRunsOut) {
  FakeSave save;
  save.who("VantuBrisko").unlocked = true;
  save.served({"Cyril", "Gordo"});
  const std::vector<int> free = save.unnamed();
  for (size_t i = 0; i < 12; ++i) save.input.customers.at(static_cast<size_t>(free[i])).seal = 3;
  ParadeMarch march(save.lineup());
  std::vector<std::pair<std::string, size_t>> released;
  while (auto group = march.releaseNextGroup()) released.emplace_back(group->key, group->members.size());
  // Gold's twelve holders come out as three groups before selvino gets its turn, and groups with
  // nobody in them do not appear.
  const std::vector<std::pair<std::string, size_t>> expected = {
      {"magnifo", 1}, {"vantubrisko", 1}, {"corvanti", 1}, {"gold", 5}, {"gold", 5},
      {"gold", 2},    {"selvino", 1},     {"tolvenna", 2},
  };
  EXPECT_EQ(released, expected);
  EXPECT_EQ(march.setsShown(3), 3);
  EXPECT_TRUE(march.ranOut());
  // Asking again after the end has to give nothing and leave the position alone.
  const int end = march.whichOrder;
  EXPECT_FALSE(march.releaseNextGroup());
  EXPECT_EQ(march.whichOrder, end) << "running out stays put";
}

TEST(ParadeMarch, LeadsHandOnAtTheirMarksAndPartsLeavePastTheRightEdge) {
  struct Case {
    const char* what;
    ParadePartKind kind;
    double x, width;
    int whichOrder;
    ParadePartStep step;
  };
  using K = ParadePartKind;
  using S = ParadePartStep;
  // With the edge at 640 the middle is 320, the mark for the lead at order 0; the lead walker at
  // order 3 hands on past 500.
  const double right = 640;
  // The limits are strict, so cases sit on one and just past it. A float is measured half its
  // width back: at 601 with width 200, 601 - 100 = 501 is past 500. A lead answers releaseNext
  // well beyond its mark too, as at 675 and 860, where it has not yet left the screen.
  const Case cases[] = {
      {"a lead walker at its mark", K::customerMain, 500, 30, 3, S::none},
      {"a lead walker past it", K::customerMain, 501, 30, 3, S::releaseNext},
      {"the host past the middle", K::customerMain, 321, 30, 0, S::releaseNext},
      {"another lead at the middle", K::customerMain, 321, 30, 1, S::none},
      {"a plain walker far along", K::customer, 600, 30, 0, S::none},
      {"a lead float, half past its mark", K::carMain, 601, 200, 2, S::releaseNext},
      {"a lead float not yet", K::carMain, 600, 200, 2, S::none},
      {"a plain float past the mark", K::car, 700, 200, 2, S::none},
      {"a walker just off the edge", K::customer, 676, 30, 2, S::leave},
      {"a walker on the edge", K::customerMain, 675, 30, 2, S::releaseNext},
      {"a float whose tail is off", K::car, 861, 200, 2, S::leave},
      {"a float whose tail still shows", K::carMain, 860, 200, 2, S::releaseNext},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParadeMarch::afterMove(c.kind, c.x, c.width, c.whichOrder, right), c.step);
  }
  EXPECT_EQ(ParadeMarch::speedOf(K::carMain), 3);
  EXPECT_EQ(ParadeMarch::speedOf(K::customerMain), 2);
}

TEST(ParadeMarch, WalkersSpreadUpAndDownAndFallBack) {
  struct Case {
    int i;
    double r, s;
    double dx, dy;
    bool onTop;
  };
  // The draw s sets how far back, in whole points: place 1 starts at -40 and place 2 at -60, so s
  // = 0.5 at place 2 gives -65. Negative dy is higher on the screen, and those walkers have onTop
  // false. The first walker stays at 0, 0 even with both draws at 0.9.
  const Case cases[] = {
      {0, 0.9, 0.9, 0, 0, true},          {1, 0.5, 0.0, -40, -20, false}, {1, 0.0, 0.99, -49, -26, false},
      {2, 0.99, 0.5, -65, 26, true},      {2, 0.54, 0.1, -61, 20, true},  {3, 0.25, 0.3, -83, -23, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    const auto place = ParadeMarch::spread(c.i, c.r, c.s);
    EXPECT_EQ(place.dx, c.dx);
    EXPECT_EQ(place.dy, c.dy);
    EXPECT_EQ(place.onTop, c.onTop);
  }
}

TEST(ParadeMarch, WalkersAndRidersPickTheirPoses) {
  struct Walk {
    double a, b;
    const char* pose;
  };
  // The first draw picks the pose: above 0.7 walkwave2, above 0.4 walkwave, otherwise walk. The
  // limits are strict, so 0.7 gives walkwave and 0.4 gives walk. The second draw picks the
  // variant: for walkwave, 0.5 gives _3 and 0.51 gives _2.
  for (const Walk& w : {Walk{0.71, 0.81, "walkwave2"}, Walk{0.9, 0.8, "walkwave2_2"}, Walk{0.8, 0.4, "walkwave2_3"},
                        Walk{0.7, 0.81, "walkwave"}, Walk{0.41, 0.5, "walkwave_3"}, Walk{0.5, 0.51, "walkwave_2"},
                        Walk{0.4, 0.71, "walk"}, Walk{0.0, 0.7, "walk_2"}, Walk{0.2, 0.4, "walk_3"}}) {
    EXPECT_EQ(ParadeMarch::walkerPose(w.a, w.b), w.pose) << w.a << ", " << w.b;
  }
  struct Ride {
    const char* key;
    double first, second;
    const char* pose0;
    const char* pose1;
  };
  // Both selvino rows share the second draw of 0.9 and still differ in both poses, so the second
  // rider's pose depends on the first draw too.
  for (const Ride& r : {Ride{"vantubrisko", 0.9, 0.9, "standwave0", "standwave0"}, Ride{"corvanti", 0.1, 0.1, "stand", "stand"},
                        Ride{"selvino", 0.9, 0.9, "stand", "standwave1"}, Ride{"selvino", 0.1, 0.9, "standwave0", "stand"},
                        Ride{"quarrow", 0.5, 0.5, "standwave0", "standwave1"}}) {
    std::vector<double> draws{r.first, r.second};
    size_t next = 0;
    // Draws are handed out in order, and at() throws if a third is asked for, so the test also
    // limits how many are used.
    const auto poses = ParadeMarch::riderPoses(r.key, [&] { return draws.at(next++); });
    EXPECT_EQ(poses.first, r.pose0) << r.key << " " << r.first;
    EXPECT_EQ(poses.second, r.pose1) << r.key << " " << r.second;
  }
}
