#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "varovaZadi/data/Challenge.h"
#include "varovaZadi/data/ChallengeRecorder.h"

namespace varovaZadi {

class BadgeNotice;
class GameModule;

// Keeps the 70 badges and the player's progress toward each. The hooks are
// told of everything countable; a badge whose goal is met and which the slot
// does not hold yet pays its reward into the user data at once and joins the
// queue of drop-down notices on the badge overlay. The queue and the notice
// belong to the run, not to the slot.
class ChallengeManager : public ChallengeRecorder {
 public:
  static constexpr int BADGE_COUNT = 70;

  explicit ChallengeManager(GameModule& game);
  ~ChallengeManager() override;

  void resetAllTallies() override;
  // Loading never earns, even where a tally stands at its target.
  void populateMedalProgress(const std::vector<double>& progress) override;
  std::vector<double> getMedalProgressArray() const override;
  // The outside achievement service is switched off: nothing to sync.
  void syncZibboAchievements() override {}
  void setChallengeZibboEarned(const std::string&) {}

  void recordRank(int rank) override;
  void recordCustomerSeal(int seal) override;
  void recordRibbon() override;
  void recordUnlockTopping() override;
  void recordUpgrade(const std::string& tag) override;
  // Prize items arrive through recordEarningPrize and are not counted here.
  void recordFurniture(const std::string& tag, const std::string& type, bool reward) override;
  void recordPlayingMinigame() override;
  void recordEarningPrize() override;
  void recordServeOrder(const std::string& customerName, double waitScore, double grillScore, double buildScore,
                        double drinkScore, double points, const std::vector<std::string>& rightItems,
                        const std::string& hat) override;
  void recordPayDay() override;
  void recordServiceQuality(double percent = 100) override;

  int getNumberOfBadges() const override { return BADGE_COUNT; }
  std::string getChallengeTitle(int which = -1) const override;
  std::string getChallengeDescription(int which = -1) const override;
  int getChallengeRewardAmount(int which = -1) const override;
  int getChallengeTicketAmount(int which = -1) const override;
  std::string getBadgeTallyString(int which) const override;

  // Builds the notice of the queue's head when none is on screen.
  void showNextBadge();
  const BadgeNotice* dropdown() const { return badgeDropdown.get(); }

  GameModule& gameObj;
  std::vector<Challenge> badges;
  std::deque<int> badgeQueue;

  static constexpr double dropdownX = 158;
  static constexpr double dropdownHeight = 48;
  static constexpr double dropdownSpeed = 4;
  static constexpr int dropdownOnScreenWait = 120;

 private:
  const Challenge* badgeAt(int which) const;
  // Adds one to every badge of the kind that `counts`, earning those that reach their target.
  template <class Counts>
  void countEach(const char* kind, Counts counts);
  void checkEarned(int which, bool reached);
  void showEarningBadge(int which);
  void dropdownFinished();
  int customerNumber(const std::string& name) const;

  std::shared_ptr<BadgeNotice> badgeDropdown;
};

}  // namespace varovaZadi
