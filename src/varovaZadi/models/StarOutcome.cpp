/*
 * Writes a graded order's stars, seal and ribbon into the user's progress and reports what
 * changed. A win is saved first, a loss then clears the row of stars, and the food critic's ribbon
 * and metric come last, judged by the star gained.
 */
#include "varovaZadi/models/StarOutcome.h"

#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"

namespace varovaZadi {

StarOutcome StarOutcome::apply(UserData& user, ServiceMetrics* metrics, int customerNumber, int earnStarNumber,
                               int loseStarNumber) {
  StarOutcome outcome;
  if (earnStarNumber > 0) {
    outcome.starWon = earnStarNumber;
    user.earnCustomerStar(customerNumber, earnStarNumber);
    if (earnStarNumber == STARS_PER_SEAL) {
      // The stars never stay at five: they start a new row, under a new
      // seal until gold.
      const int seal = user.getCustomerSeal(customerNumber);
      // A fifth star at seal 2 gives newSeal 3; at seal 3 the seal stays as it is and the flag is
      // set instead. Either way the row is cleared below.
      if (seal < GOLD_SEAL) {
        outcome.newSeal = seal + 1;
        user.earnCustomerSeal(customerNumber, outcome.newSeal);
      } else {
        outcome.fifthStarAtGold = true;
      }
      user.earnCustomerStar(customerNumber, 0);
    }
  }
  if (loseStarNumber > 0) {
    outcome.starsLost = loseStarNumber;
    user.earnCustomerStar(customerNumber, 0);
  }
  if (customerNumber == FOOD_CRITIC) {
    if (earnStarNumber > 0) {
      outcome.ribbonEarned = true;
      user.earnBlueRibbon();
    }
    if (metrics) metrics->trackCustomMetric(outcome.ribbonEarned ? "Earned_Blue_Ribbon" : "Missed_Blue_Ribbon",
                                            "Events", false);
  }
  return outcome;
}

}  // namespace varovaZadi
