#pragma once

#include <string>
#include <vector>

namespace varovaZadi {

// What the game tells the badge manager: progress hooks, and the badge
// tallies that travel with a save slot; and what the badge page reads of it.
class ChallengeRecorder {
 public:
  virtual ~ChallengeRecorder() = default;

  virtual void resetAllTallies() = 0;
  // Entry i is badge i's tally; entries past the table are ignored.
  virtual void populateMedalProgress(const std::vector<double>& progress) = 0;
  virtual std::vector<double> getMedalProgressArray() const = 0;
  virtual void syncZibboAchievements() = 0;

  virtual void recordRank(int rank) = 0;
  // 1 bronze, 2 silver, 3 gold.
  virtual void recordCustomerSeal(int seal) = 0;
  virtual void recordRibbon() = 0;
  virtual void recordUnlockTopping() = 0;
  virtual void recordUpgrade(const std::string& tag) = 0;
  virtual void recordFurniture(const std::string& tag, const std::string& type, bool reward) = 0;
  virtual void recordPlayingMinigame() = 0;
  virtual void recordEarningPrize() = 0;
  // One served order: the customer's name, the three scores and the drink
  // score (always 0), its points, the ordered items the burger got right and
  // the hat the worker wears.
  virtual void recordServeOrder(const std::string& customerName, double waitScore, double grillScore,
                                double buildScore, double drinkScore, double points,
                                const std::vector<std::string>& rightItems, const std::string& hat) = 0;
  // The weekly wage paid on pay day.
  virtual void recordPayDay() = 0;
  // The finished day's service quality in percent, once a day.
  virtual void recordServiceQuality(double percent = 100) = 0;

  // What the badge page reads; empty text or 0 for a number outside the table.
  virtual int getNumberOfBadges() const = 0;
  virtual std::string getChallengeTitle(int which = -1) const = 0;
  virtual std::string getChallengeDescription(int which = -1) const = 0;
  virtual int getChallengeRewardAmount(int which = -1) const = 0;
  virtual int getChallengeTicketAmount(int which = -1) const = 0;
  // "(tally/target)" while the badge shows its count and has not reached it.
  virtual std::string getBadgeTallyString(int which) const = 0;
};

}  // namespace varovaZadi
