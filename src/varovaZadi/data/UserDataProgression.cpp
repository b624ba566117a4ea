// Points, ranks, wage, the day's totals and averages, customers' records.

#include <cmath>

#include "api/utils/StringUtility.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/data/UserDataValues.h"

namespace varovaZadi {

using namespace userdata;

namespace {

// Halves go up, as the quality meters round.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

}  // namespace

double UserData::rankThreshold(double rank) {
  if (!(rank > 1)) return 0;
  return rankMultiplier * (rank * (rank + 1) / 2 - 1);
}

std::string UserData::formatMoney(double cents) {
  const double dollars = std::floor(cents / 100);
  const double rest = cents - 100 * dollars;
  std::string centsText = api::StringUtility::numberToText(rest);
  if (rest < 10) centsText = "0" + centsText;
  return "$" + api::StringUtility::addCommasToNumber(dollars) + "." + centsText;
}

void UserData::addToDailyScore(double wait, double grill, double build, double drink, double total,
                               double tips, double tickets) {
  todayWaitScore += wait;
  todayGrillScore += grill;
  todayBuildScore += build;
  todayDrinkScore += drink;
  todayScore += total;
  todayTips += tips;
  todayTickets += tickets;
}

void UserData::earnExtraDailyTicket(double amount) { todayTickets += amount; }

void UserData::addToCustomersToday(int which) {
  todayCustomers += 1;
  if (double* unlocked = entryPtr(customersUnlocked, which); unlocked && *unlocked != 1) *unlocked = 1;
  double* first = entryPtr(customerFirstVisit, which);
  if (first && (*first == 0 || entry(customerVisits, which) == 0)) *first = currentDay;
}

void UserData::recordCustomerVisit(int which) {
  if (double* visits = entryPtr(customerVisits, which)) *visits += 1;
}

void UserData::clearScoresForToday() {
  todayScore = 0;
  todayTips = 0;
  todayTickets = 0;
  todayWaitScore = 0;
  todayGrillScore = 0;
  todayBuildScore = 0;
  todayDrinkScore = 0;
  todayCustomers = 0;
  todayMeterTopping = 0;
  todayMeterDrink = 0;
}

double UserData::getCurrentPercentQuality(double customersTodayTotal) const {
  if (!(customersTodayTotal > 0)) return 0;
  const double m = customersTodayTotal;
  return roundHalfUp((todayWaitScore / m + todayBuildScore / m + todayGrillScore / m) / 3);
}

double UserData::getTodayWaitingAverage() const {
  return todayCustomers > 0 ? std::floor(todayWaitScore / todayCustomers) : 0;
}

double UserData::getTodayGrillAverage() const {
  return todayCustomers > 0 ? std::floor(todayGrillScore / todayCustomers) : 0;
}

double UserData::getTodayBuildAverage() const {
  return todayCustomers > 0 ? std::floor(todayBuildScore / todayCustomers) : 0;
}

double UserData::getTodayDrinkAverage() const {
  return todayCustomers > 0 ? std::floor(todayDrinkScore / todayCustomers) : 0;
}

double UserData::getTodayTotalAverage() const {
  return roundHalfUp((getTodayWaitingAverage() + getTodayBuildAverage() + getTodayGrillAverage()) / 3);
}

double UserData::saveScores() {
  totalScore += todayScore;
  totalTips += todayTips;
  totalMoneyEarned += todayTips;
  totalTickets += todayTickets;
  totalTicketsEarned += todayTickets;

  const double next = lastRankLimit + rankMultiplier * (myRank + 1);
  if (totalScore >= next) {
    myRank += 1;
    lastRankLimit = next;
    if (badges()) badges()->recordRank(myRank);
    unlockCustomerAndTopping(true);
  } else {
    unlockCustomerAndTopping(false);
  }
  currentDay += 1;
  clearScoresForToday();
  saveData();
  return myRank;
}

double UserData::getTotalPoints(bool includeToday) const {
  return includeToday ? totalScore + todayScore : totalScore;
}

double UserData::getPointsUntilNextRank(bool includeToday) const {
  const double left = lastRankLimit + rankMultiplier * (myRank + 1) - totalScore;
  return includeToday ? left - todayScore : left;
}

std::string UserData::getRankTitle(double fromRank) const {
  const double rank = fromRank >= 0 ? fromRank : myRank;
  if (rank >= 0 && rank < static_cast<double>(rankTitles.size()))
    return rankTitles[static_cast<size_t>(rank)];
  return rankTitles.back();
}

double UserData::getWeeklyWage() const { return baseWeeklyWage + wageIncreasePerRank * (myRank - 1); }

std::string UserData::getWeeklyWageText() const { return formatMoney(getWeeklyWage()); }

bool UserData::isPayday() const { return std::fmod(currentDay, 7) == 0; }

std::string UserData::getPaydayMessage(bool endOfDay) const {
  const double d = 7 - std::fmod(currentDay, 7);
  if (d == 7) return endOfDay ? "Payday! " + getWeeklyWageText() : "Payday Today!";
  if (d == 1) return "Payday in 1 Day!";
  return "Payday in " + api::StringUtility::numberToText(d) + " Days!";
}

std::string UserData::getTipsTodayText() const { return formatMoney(todayTips); }

double UserData::getTipsTotal(bool includeToday) const {
  return includeToday ? totalTips + todayTips : totalTips;
}

std::string UserData::getTipsTotalText(bool includeToday) const {
  return formatMoney(getTipsTotal(includeToday));
}

double UserData::getTicketsTotal(bool includeToday) const {
  const double tickets = includeToday ? totalTickets + todayTickets : totalTickets;
  return tickets < 0 ? 0 : tickets;
}

void UserData::useTicket(double amount) {
  totalTickets -= amount;
  if (totalTickets < 0) totalTickets = 0;
}

double UserData::getMeterAward(const std::string& whichType) const {
  if (whichType == "awesome") return 100;
  if (whichType == "great") return 50;
  if (whichType == "good") return 25;
  return 0;
}

std::string UserData::getMeterAwardText(const std::string& whichType) const {
  return formatMoney(getMeterAward(whichType));
}

void UserData::earnBlueRibbon() {
  lastRibbon = currentDay;
  if (badges()) badges()->recordRibbon();
}

bool UserData::hasRibbon() const {
  return lastRibbon > 0 && currentDay <= lastRibbon + ribbonDaysActive;
}

double UserData::getCustomerStars(int which) const { return entry(customerStars, which); }
double UserData::getCustomerSeal(int which) const { return entry(customerSeals, which); }
double UserData::getCustomerFirstDay(int which) const { return entry(customerFirstVisit, which); }
double UserData::getCustomerTotalOrders(int which) const { return entry(customerVisits, which); }

void UserData::earnCustomerStar(int whichCustomer, double whichStar) {
  if (double* stars = entryPtr(customerStars, whichCustomer)) *stars = whichStar;
}

void UserData::earnCustomerSeal(int whichCustomer, double whichSeal) {
  double* seal = entryPtr(customerSeals, whichCustomer);
  if (!seal) return;
  *seal = whichSeal;
  if (badges()) badges()->recordCustomerSeal(whichSeal);
}

bool UserData::alreadyEarnedCustomer(int which) const {
  return entry(customersUnlocked, which) == 1 && entry(customerFirstVisit, which) > 0;
}

}  // namespace varovaZadi
