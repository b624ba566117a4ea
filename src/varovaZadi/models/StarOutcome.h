#pragma once

namespace varovaZadi {

class UserData;
class ServiceMetrics;

// The customer's stars, seal and the critic's ribbon after a graded order,
// saved into the slot's progress at the presentation's reaction step. What
// it returns is what the award panel shows.
struct StarOutcome {
  // The star number gained (1 to 5), or 0.
  int starWon = 0;
  // How many stars were lost, or 0.
  int starsLost = 0;
  // The seal a fifth star raised the customer to (1 to 3), or 0.
  int newSeal = 0;
  // A fifth star at gold: a new row of stars, and no further award.
  bool fifthStarAtGold = false;
  bool ribbonEarned = false;

  static constexpr int FOOD_CRITIC = 1;
  static constexpr int GOLD_SEAL = 3;
  static constexpr int STARS_PER_SEAL = 5;

  // Saves a star gained or all stars lost for the customer; the food critic
  // earns the blue ribbon with any star, and either way the metric says so.
  static StarOutcome apply(UserData& user, ServiceMetrics* metrics, int customerNumber, int earnStarNumber,
                           int loseStarNumber);
};

}  // namespace varovaZadi
