/*
 * Turns one served order into a verdict: three scores for waiting, grilling and building, then a
 * combined score from which the reaction, coins, stars, points and tip follow. `grade` runs the
 * three graders first, passes their whole scores to `tipScore`, and derives the rest from that one
 * number, so the steps cannot be reordered. Nothing is kept between calls; the input is only read,
 * and debug lines go to the log inside the result. Times are in frames, with 30 frames counted as
 * one second.
 */
#include "varovaZadi/models/OrderGrade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "api/utils/StringUtility.h"

namespace varovaZadi {

namespace {

const std::string kRule = ">>> ------------------------------------------------";
const std::string kDashes = "------------------------------------------------";

std::string num(double v) { return api::StringUtility::numberToText(v); }

// A null log is accepted, so each grader can also be called on its own for just its number.
void note(std::vector<std::string>* log, const std::string& line) {
  if (log) log->push_back(line);
}

// A score that is not a number counts nothing. Every result passes through
// here before it is rounded or made whole, so no NaN is ever cast.
double orZero(double v) { return std::isnan(v) ? 0 : v; }

// A whole score from 0 to 100.
int wholeScore(double v) { return static_cast<int>(std::clamp(orZero(v), 0.0, 100.0)); }

// Overrun in frames to points: 0.3 points for each second over.
double overrunCost(double overrun) { return overrun > 0 ? overrun / 30 * 0.3 : 0; }

// The grill posters, each for one doneness.
struct GrillPoster {
  // Compared with the level worked out again from a patty's rounded target, while `ingredient` is
  // the key asked of the furniture lookup; both must match for the bonus.
  int level;
  const char* ingredient;
  const char* logLine;
};
constexpr std::array<GrillPoster, 3> kGrillPosters = {{
    {CustomerOrder::WELLDONE, "welldone", "Has bonus furni for Well-Done and this is well done. Fudge it!"},
    {CustomerOrder::MEDIUM, "medium", "Has bonus furni for Medium and this is medium. Fudge it!"},
    {CustomerOrder::RARE, "rare", "Has bonus furni for Rare and this is rare. Fudge it!"},
}};

bool isBunOrPatty(const std::string& tag) {
  return tag == CustomerOrder::PATTY || tag == CustomerOrder::BUN_HEEL || tag == CustomerOrder::BUN_TOP;
}

// The longest-cooking patty sets the time allowed for the whole order. Without a patty this is 0,
// which leaves only the fixed buffer and the bonus.
int highestCookLevel(const OrderList& order) {
  int highest = 0;
  for (const auto& entry : order)
    if (entry.isPatty()) highest = std::max(highest, *entry.cookLevel);
  return highest;
}

}  // namespace

// Differs from std::round, which sends halves away from zero and would turn -2.5 into -3.
double OrderGrade::roundHalfUp(double value) { return std::floor(value + 0.5); }

// The lookup is tested first because calling an empty std::function throws.
bool OrderGrade::hasBonus(const GradeInput& input, const std::string& station, const std::string& ingredient) {
  return input.hasBonusFurniture && input.hasBonusFurniture(station, ingredient);
}

// Two waits are judged apart, up to the order being taken and from then until now, and the bonus
// seconds lengthen both allowances. Being early on one does not make up for being late on the
// other, since a negative overrun costs nothing. An overrun of 3000 frames is 100 seconds and
// costs 30 points.
int OrderGrade::gradeWaiting(const GradeInput& input, std::vector<std::string>* log) {
  const double bonus = input.waitBonusSeconds * 30;
  const double T = input.totalCookTime;
  const double beforeOrder = (input.timeOrderTaken - input.timeEntered) - (idealWaitBeforeOrder + bonus);
  // With a highest level of 4 and T at 5200, this is 2600 frames of cooking plus the 1800 buffer,
  // so 4400 before any bonus.
  const double allowance =
      static_cast<double>(highestCookLevel(input.order)) / timeDivisions * T + idealWaitForOrderBuffer + bonus;
  const double afterOrder = (input.now - input.timeOrderTaken) - allowance;
  // The order of these steps is part of the rule: near a whole number the
  // last bit decides which side of it the floor lands on.
  const double score = std::max(0.0, std::floor(orZero(100 - overrunCost(beforeOrder) - overrunCost(afterOrder))));
  note(log, "WAITING SCORE");
  note(log, "Before-Order Time Off = " + num(beforeOrder) + ". 0.3% Off for each second.");
  note(log, "Prep Time Off = " + num(afterOrder) + ". 0.3% Off for each second.");
  note(log, "FINAL WAITING SCORE: " + num(score));
  return wholeScore(score);
}

int OrderGrade::gradeGrilling(const GradeInput& input, std::vector<std::string>* log) {
  const double T = input.totalCookTime;
  std::vector<double> targets;
  // Each ordered level becomes a cook time: level 4 of 8 with T at 5200 gives 2600 frames.
  for (const auto& entry : input.order)
    if (entry.isPatty()) targets.push_back(roundHalfUp(static_cast<double>(*entry.cookLevel) / timeDivisions * T));
  std::sort(targets.begin(), targets.end());

  std::vector<const GradedPart*> patties;
  for (const auto& part : input.burger)
    if (part.type == CustomerOrder::PATTY) patties.push_back(&part);
  // Pairing goes by cook time alone, wherever a patty sits in the stack.
  std::stable_sort(patties.begin(), patties.end(),
                   [](const GradedPart* a, const GradedPart* b) { return a->cookTime < b->cookTime; });

  // No patty ordered, or a paired patty never cooked on either side, gives
  // no ratio to judge: the whole grilling score is 0.
  if (targets.empty() || !(T > 0)) return 0;
  double sum = 0;
  // Both lists run from shortest to longest, so when the counts differ it is the longest targets
  // or the longest-cooked patties that stay unpaired.
  const size_t pairs = std::min(targets.size(), patties.size());
  for (size_t i = 0; i < pairs; ++i) {
    const GradedPart& patty = *patties[i];
    if (!patty.topPercent || std::isnan(*patty.topPercent)) return 0;
    const double target = targets[i];
    // One division either way is free: a target of 2600 with T at 5200 accepts 1950 to 3250
    // frames. A patty at 1650 is 300 frames short and loses 10 points.
    const double low = target - T / timeDivisions;
    const double high = target + T / timeDivisions;
    double result = 100;
    if (patty.cookTime < low) result -= (low - patty.cookTime) / 30;
    if (patty.cookTime > high) result -= (patty.cookTime - high) / 30;
    // Warmth of 0.9 costs 2 points. An uneven cook costs a point per percent away from 50, so a
    // share of 60 costs 10.
    result -= 0.2 * roundHalfUp(100 - patty.warmth * 100);
    result -= std::abs(roundHalfUp(*patty.topPercent) - 50);
    result = std::max(0.0, orZero(result));

    // Undoes the scaling above to get the level back; rounding absorbs the fraction lost when the
    // target was made a whole frame.
    const double level = roundHalfUp(target / T * timeDivisions);
    for (const auto& poster : kGrillPosters) {
      if (level != poster.level || !hasBonus(input, "grill", poster.ingredient)) continue;
      result = std::min(100.0, result + posterBonus);
      note(log, poster.logLine);
    }
    sum += result;
  }
  // Targets without a patty score 0; patties without a target go ungraded.
  const double score = orZero(roundHalfUp(sum / static_cast<double>(targets.size())));
  return wholeScore(score);
}

int OrderGrade::gradeBuilding(const GradeInput& input, std::vector<std::string>* log) {
  const OrderList& order = input.order;
  const auto& burger = input.burger;
  const size_t n = order.size();
  if (n == 0) return 0;
  // The bounds check lets a burger shorter than the order count as a mismatch instead of reading
  // past its end.
  auto partIs = [&burger](size_t at, const std::string& tag) { return at < burger.size() && burger[at].type == tag; };

  // A part marks every line of its tag present, not one line per part.
  size_t missing = 0;
  for (const auto& line : order) {
    const bool present =
        std::any_of(burger.begin(), burger.end(), [&line](const GradedPart& p) { return p.type == line.tag; });
    if (!present) ++missing;
  }
  // One missing line out of five is 20 percent, which costs 10 points.
  const double presenceCost = 0.5 * (100 * (static_cast<double>(missing) / static_cast<double>(n)));

  double positionSum = 0;
  for (size_t i = 0; i < n; ++i) {
    if (partIs(i, order[i].tag)) {
      positionSum += 100;
      continue;
    }
    // A misplaced line still earns 25 for each neighbour in its right place, and the end of the
    // order counts as such a neighbour. Swapping the second and third of five lines gives 300 + 25
    // + 25, an average of 70 and a cost of 30.
    if (i == 0 || partIs(i - 1, order[i - 1].tag)) positionSum += 25;
    if (i == n - 1 || partIs(i + 1, order[i + 1].tag)) positionSum += 25;
  }
  const double positionCost = 100 - roundHalfUp(positionSum / static_cast<double>(n));

  double misalignment = 0;
  for (const auto& part : burger) {
    // Measured from the centre of the part's picture, so wide and narrow parts are judged alike.
    double off = std::abs(part.x + part.clipWidth / 2 - input.stackCenterX);
    if (hasBonus(input, "build", part.type)) {
      off -= 4;
      note(log, "Has Bonus Furni for " + part.type + ". Allow for fudging.");
    } else if (isBunOrPatty(part.type)) {
      off -= 3;
    }
    // Beyond 2 points the whole remaining distance counts, not just the excess. At 10 points off,
    // a plain topping costs 1 point, a bun 0.7, and a part with the bonus 0.6.
    if (off > 2) misalignment += off;
  }
  const double alignmentCost = 0.1 * misalignment;

  const double score = std::max(0.0, orZero(roundHalfUp(100 - presenceCost - positionCost - alignmentCost)));
  return wholeScore(score);
}

int OrderGrade::tipScore(const GradeInput& input, int wait, int grill, int build, std::vector<std::string>* log) {
  double total = std::floor(static_cast<double>(wait + grill + build) / 3);
  if (input.isCloser) {
    // Stretches the range above the cutoff to the full scale: 80 becomes 50, and 60 or less
    // becomes 0. The poster bonus comes afterwards, so it is not stretched.
    total = total <= closerCutoff ? 0 : std::floor((total - closerCutoff) / 40 * 100);
  }
  if (input.customerName == "Quillo" && hasBonus(input, "customer", "quillo")) {
    total = std::min(100.0, total + posterBonus);
    note(log, ">> Boost Score +5% for Quillo because you have the Food Critic poster.");
  }
  return wholeScore(total);
}

std::string OrderGrade::reactionFor(int score) {
  if (score >= 90) return "overjoyed";
  if (score >= 80) return "happy";
  if (score >= 70) return "decent";
  if (score >= 60) return "worried";
  if (score >= 50) return "upset";
  return "pissed";
}

// Uses the same score bands as `reactionFor`, so pile and reaction agree as long as both are
// changed together.
int OrderGrade::coinFrameFor(int score) {
  if (score >= 90) return 6;
  if (score >= 80) return 5;
  if (score >= 70) return 4;
  if (score >= 60) return 3;
  if (score >= 50) return 2;
  return 1;
}

std::string OrderGrade::tipText(int cents) {
  if (cents <= 0) return " $0.00 ";
  const int part = cents % 100;
  return "$" + std::to_string(cents / 100) + "." + (part < 10 ? "0" : "") + std::to_string(part);
}

GradeResult OrderGrade::grade(const GradeInput& input) {
  GradeResult r;
  std::vector<std::string>* log = &r.log;
  note(log, kRule);
  note(log, "Scoring order for " + input.customerName);
  r.waitScore = gradeWaiting(input, log);
  r.grillScore = gradeGrilling(input, log);
  note(log, "Grilling Score: " + num(r.grillScore) + "%");
  note(log, kDashes);
  r.buildScore = gradeBuilding(input, log);
  note(log, "Build Score: " + num(r.buildScore) + "%");
  note(log, kDashes);
  note(log, "Drink Score: " + num(r.drinkScore) + "%");
  note(log, kDashes);

  r.useForTipScore = tipScore(input, r.waitScore, r.grillScore, r.buildScore, log);
  r.customerReaction = reactionFor(r.useForTipScore);
  r.coinFrame = coinFrameFor(r.useForTipScore);

  const int s = input.stars;
  // From 60 to 79 the stars stay as they are. Five stars cannot grow, and losing takes all of them
  // at once.
  if (r.useForTipScore >= 80 && s < 5) r.earnStarNumber = s + 1;
  else if (r.useForTipScore < 60 && s > 0) r.loseStarNumber = s;
  const bool fifthStar = r.earnStarNumber == 5;

  // The fifth star replaces the seal's bonus and triples the points: 90 becomes 270, where seal 2
  // would give 150.
  const double pointBonus = fifthStar ? 2 : extraPercentagePerBadge * input.seal;
  r.totalScore = static_cast<int>(std::max(0.0, orZero(roundHalfUp(r.useForTipScore * (1 + pointBonus)))));

  double maximum = maxTip + extraTipPerBadge * input.seal;
  if (input.ribbon) maximum += extraTipForRibbon;
  static const std::array<const char*, 4> kFamily = {"Ornella Vesparo", "Piero Vesparo", "Tullio Vesparo",
                                                     "Little Lorenzo"};
  const bool family = std::find(kFamily.begin(), kFamily.end(), input.customerName) != kFamily.end();
  if (family && hasBonus(input, "customer", "vesparo")) {
    maximum += extraTipForFamily;
    note(log, "Bonus tip for Vesparos!");
  }
  // The share missed is taken off the share earned, so 90 with a maximum of 300 pays 270 - 30 =
  // 240 cents, and 50 or less pays nothing.
  const double tip = roundHalfUp(r.useForTipScore / 100.0 * maximum - (100 - r.useForTipScore) / 100.0 * maximum);
  r.tipCents = fifthStar ? fifthStarTip : static_cast<int>(std::max(0.0, orZero(tip)));
  r.tipText = tipText(r.tipCents);

  // Looks at the three raw scores, so a poster's lift of the combined score cannot make an order
  // perfect.
  r.perfect = r.waitScore == 100 && r.grillScore == 100 && r.buildScore == 100;
  note(log, "Previous Stars: " + num(s) + ", Which Seal: " + num(input.seal) + ", Point Bonus: " + num(pointBonus) +
                ", Total Score: " + num(r.totalScore));
  note(log, kRule);
  return r;
}

}  // namespace varovaZadi
