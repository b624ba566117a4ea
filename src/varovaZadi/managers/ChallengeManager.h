#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "varovaZadi/data/ChallengeRecorder.h"

namespace varovaZadi {

class GameModule;

// Stands in for the badge manager until the badges are built: it keeps the
// tallies the save slots carry, and earns nothing.
class ChallengeManager : public ChallengeRecorder {
 public:
  static constexpr int BADGE_COUNT = 70;

  explicit ChallengeManager(GameModule& game) : gameObj(game), tallies_(BADGE_COUNT, 0.0) {}

  void resetAllTallies() override { std::fill(tallies_.begin(), tallies_.end(), 0.0); }
  void populateMedalProgress(const std::vector<double>& progress) override {
    resetAllTallies();
    const size_t n = std::min(progress.size(), tallies_.size());
    std::copy_n(progress.begin(), n, tallies_.begin());
  }
  std::vector<double> getMedalProgressArray() const override { return tallies_; }
  void syncZibboAchievements() override {}
  void recordRank(int) override {}
  void recordCustomerSeal(int) override {}
  void recordRibbon() override {}
  void recordUnlockTopping() override {}
  void recordUpgrade(const std::string&) override {}
  void recordFurniture(const std::string&, const std::string&, bool) override {}
  void recordPlayingMinigame() override {}
  void recordEarningPrize() override {}
  // Until the badges are built a served order moves no tally.
  void recordServeOrder(const std::string&, double, double, double, double, double, const std::vector<std::string>&,
                        const std::string&) override {}

  GameModule& gameObj;

 private:
  std::vector<double> tallies_;
};

}  // namespace varovaZadi
