/*
 * Stands in for the badge manager in tests by turning each non-const override into a line of text,
 * which called() later looks up. Resetting and populating also change the tally list, which the
 * progress getter returns and whose length is the badge count. The const getters add no text, so
 * calls cannot show that they ran.
 */
#pragma once

#include <string>
#include <vector>

#include "varovaZadi/data/ChallengeRecorder.h"

namespace testsupport {

// Records every call the user data makes on the badge manager, as one text
// per call, and keeps a tally list so that saves and loads can be checked.
class FakeChallengeRecorder : public varovaZadi::ChallengeRecorder {
 public:
  std::vector<std::string> calls;
  std::vector<double> tallies;

  void resetAllTallies() override {
    calls.push_back("resetAllTallies");
    // Zeroes in place and keeps the length, so the badge count survives a reset: {3, 5} becomes
    // {0, 0}.
    tallies.assign(tallies.size(), 0);
  }
  void populateMedalProgress(const std::vector<double>& progress) override {
    calls.push_back("populateMedalProgress");
    // The list takes on the length of progress too, so the badge count follows the latest load and
    // is 0 before the first.
    tallies = progress;
  }
  std::vector<double> getMedalProgressArray() const override { return tallies; }
  void syncZibboAchievements() override { calls.push_back("syncZibboAchievements"); }
  void recordRank(int rank) override { calls.push_back("recordRank " + num(rank)); }
  void recordCustomerSeal(int seal) override { calls.push_back("recordCustomerSeal " + num(seal)); }
  void recordRibbon() override { calls.push_back("recordRibbon"); }
  void recordUnlockTopping() override { calls.push_back("recordUnlockTopping"); }
  void recordUpgrade(const std::string& tag) override { calls.push_back("recordUpgrade " + tag); }
  void recordFurniture(const std::string& tag, const std::string& type, bool reward) override {
    calls.push_back("recordFurniture " + tag + " " + type + (reward ? " reward" : ""));
  }
  void recordPlayingMinigame() override { calls.push_back("recordPlayingMinigame"); }
  void recordEarningPrize() override { calls.push_back("recordEarningPrize"); }
  void recordServeOrder(const std::string& name, double wait, double grill, double build, double drink, double points,
                        const std::vector<std::string>& items, const std::string& hat) override {
    std::string call = "recordServeOrder " + name + " " + num(wait) + " " + num(grill) + " " + num(build) + " " +
                       num(drink) + " " + num(points) + " [";
    // Items are joined by commas without spaces, as in "[bun_heel,bacon]"; an empty order gives
    // "[]".
    for (size_t i = 0; i < items.size(); ++i) call += (i > 0 ? "," : "") + items[i];
    calls.push_back(call + "] " + hat);
  }
  void recordPayDay() override { calls.push_back("recordPayDay"); }
  void recordServiceQuality(double percent) override { calls.push_back("recordServiceQuality " + num(percent)); }
  int getNumberOfBadges() const override { return static_cast<int>(tallies.size()); }
  std::string getChallengeTitle(int) const override { return ""; }
  std::string getChallengeDescription(int) const override { return ""; }
  int getChallengeRewardAmount(int) const override { return 0; }
  int getChallengeTicketAmount(int) const override { return 0; }
  std::string getBadgeTallyString(int) const override { return ""; }

  // Matches the whole text, arguments included, so "recordRank" does not find "recordRank 3".
  bool called(const std::string& call) const {
    for (const auto& c : calls)
      if (c == call) return true;
    return false;
  }

 private:
  // The cast drops the fraction instead of rounding, so 99.9 is recorded as "99"; expected texts
  // must use the truncated number.
  static std::string num(double v) { return std::to_string(static_cast<long long>(v)); }
};

}  // namespace testsupport
