#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/platform/StoreValue.h"

namespace varovaZadi {

// The keys a badge is built from: numbers, texts, flags or lists of texts.
using ChallengeParams = std::map<std::string, rt::StoreValue>;

// One badge: its kind, its criterion, the amount to reach, its reward and
// its running count. It only holds data; the badge manager decides when it
// is earned and grants the reward.
class Challenge {
 public:
  static constexpr const char* RANK = "rank";
  static constexpr const char* UPGRADES = "upgrades";
  static constexpr const char* FURNITURE = "furniture";
  static constexpr const char* REWARDFURNI = "rewardfurni";
  static constexpr const char* SEALS = "seals";
  static constexpr const char* USETOPPING = "usetopping";
  static constexpr const char* SCORE = "score";
  static constexpr const char* RIBBON = "ribbon";
  static constexpr const char* SERVICEQUALITY = "servicequality";
  static constexpr const char* SERVECUSTOMERS = "servecustomers";
  static constexpr const char* PAYDAY = "payday";
  static constexpr const char* UNLOCKTOPPING = "unlocktopping";
  static constexpr const char* HAT = "hat";
  static constexpr const char* METER = "meter";
  static constexpr const char* MINIGAME = "minigame";
  static constexpr const char* PRIZE = "prize";
  static constexpr const char* MULTIPRIZE = "multiprize";

  Challenge(std::string type, ChallengeParams params);

  // 0 for a target of 0; the tally as a whole percentage of the target,
  // rounded down, while below it; 100 once reached.
  int getProgressPercent() const;
  // Both answer whether the tally has reached the target.
  bool setTally(double amount);
  bool addToTally(double amount = 1);
  void clearTally(bool forceClear = false);
  double getRewardAmount() const { return rewardMoney; }
  double getTicketAmount() const { return tickets; }

  std::string challengeType;
  ChallengeParams params;
  double targetAmount = 0;
  double tally = 0;
  std::string title;
  std::string description;
  double rewardMoney = 0;
  double tickets = 0;
  bool showTally = false;
  // A text such as "any", "all" or "poster", a list of texts, or nothing.
  rt::StoreValue upgrades;
  std::string sealType = "bronze";
  std::string topping = "soft";
  std::string customer = "any";
  double score = 0;
  std::string scoreType = "Waiting";
  double percentQuality = 100;
  rt::StoreValue customers;
  rt::StoreValue toppings;
  std::string hat = "tacohat";
  std::string machine = "icecream";
  std::optional<std::string> zibboAchievementID;
  double zibboAchievementPoints = 0;
  bool hasEarnedZibboAchievement = false;

 private:
  const rt::StoreValue* param(const std::string& key) const;
  double numberParam(const std::string& key, double fallback) const;
  std::string textParam(const std::string& key, const std::string& fallback) const;
  rt::StoreValue listOrTextParam(const std::string& key, const char* fallback) const;
  void setupKind();
  void setupTitles();
};

}  // namespace varovaZadi
