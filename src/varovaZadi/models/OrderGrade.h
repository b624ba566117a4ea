#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "varovaZadi/data/CustomerOrder.h"

namespace varovaZadi {

// One part of the burger as it was handed over, bottom first.
struct GradedPart {
  // Its tag; "patty" for a patty.
  std::string type;
  // The left edge of its picture and its width, in the burger's own points.
  double x = 0;
  double clipWidth = 0;
  // For a patty: its cook total over both sides in frames, its warmth from 0
  // to 1, and the share of its cooking done on the side facing up, in whole
  // percent (50 is an even cook). A patty never cooked has no share.
  double cookTime = 0;
  double warmth = 1;
  std::optional<double> topPercent;
};

// Everything an order is judged on, read at the moment it is handed over.
struct GradeInput {
  OrderList order;
  int customerNumber = 0;
  std::string customerName;
  bool isCloser = false;
  // Game-clock frames.
  double timeEntered = 0;
  double timeOrderTaken = 0;
  double now = 0;
  // The day's full cook time in frames.
  double totalCookTime = 5200;
  std::vector<GradedPart> burger;
  double stackCenterX = 52;
  // The customer's saved progress before this order.
  int stars = 0;
  int seal = 0;
  bool ribbon = false;
  // Extra free waiting, in seconds.
  double waitBonusSeconds = 0;
  // Whether a placed lobby item gives a score bonus for a station and an
  // ingredient, as the user data answers it; none means no bonus at all.
  std::function<bool(const std::string& station, const std::string& ingredient)> hasBonusFurniture;
};

// The verdict on one order. Everything the presentation shows is decided
// here; the star outcome is applied to the saved progress later.
struct GradeResult {
  int waitScore = 0;
  int grillScore = 0;
  int buildScore = 0;
  // The shop has no drink station: always 0 and in no total.
  int drinkScore = 0;
  // The total after the closer's rescale and the critic poster; the
  // reaction, stars, tip and coins follow it.
  int useForTipScore = 0;
  // The points earned.
  int totalScore = 0;
  std::string customerReaction;
  // The number of the star gained (1 to 5), or 0.
  int earnStarNumber = 0;
  // How many stars are lost (all of them), or 0.
  int loseStarNumber = 0;
  int tipCents = 0;
  std::string tipText;
  // The coin pile's frame, 1 to 6.
  int coinFrame = 1;
  bool perfect = false;
  // What grading tells the debug log, a line each.
  std::vector<std::string> log;
};

// Grading of a served order: waiting, grilling and building, then the
// total, the customer's reaction, stars, points and tip. It reads nothing but
// its input, so every rule can be checked on its own.
class OrderGrade {
 public:
  static constexpr double idealWaitBeforeOrder = 750;
  static constexpr double idealWaitForOrderBuffer = 1800;
  static constexpr int timeDivisions = 8;
  static constexpr int closerCutoff = 60;
  static constexpr int maxTip = 300;
  static constexpr int extraTipPerBadge = 100;
  static constexpr int extraTipForRibbon = 200;
  static constexpr int extraTipForFamily = 300;
  static constexpr double extraPercentagePerBadge = 0.333;
  static constexpr int fifthStarTip = 900;
  static constexpr int posterBonus = 5;

  static GradeResult grade(const GradeInput& input);

  // The three scores, 0 to 100 each; a log may collect what they say.
  static int gradeWaiting(const GradeInput& input, std::vector<std::string>* log = nullptr);
  static int gradeGrilling(const GradeInput& input, std::vector<std::string>* log = nullptr);
  static int gradeBuilding(const GradeInput& input, std::vector<std::string>* log = nullptr);

  // The score the reaction, stars, tip and coins follow, from the three.
  static int tipScore(const GradeInput& input, int wait, int grill, int build,
                      std::vector<std::string>* log = nullptr);
  static std::string reactionFor(int tipScore);
  static int coinFrameFor(int tipScore);
  // "$2.55"; nothing at all reads " $0.00 ".
  static std::string tipText(int cents);

  // Halves go up, also below zero: 2.5 gives 3, -2.5 gives -2.
  static double roundHalfUp(double value);

 private:
  static bool hasBonus(const GradeInput& input, const std::string& station, const std::string& ingredient);
};

}  // namespace varovaZadi
