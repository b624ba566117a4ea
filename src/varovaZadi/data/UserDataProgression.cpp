// Points, ranks, wage, the day's totals and averages, customers' records.

#include <algorithm>
#include <cmath>

#include "api/utils/StringUtility.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/data/UserDataValues.h"

namespace varovaZadi {

using namespace userdata;

namespace {

// Halves go up, as the quality meters round.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

}  // namespace

// The sum 2 + 3 + ... + r is r(r + 1)/2 - 1, so rank 3 needs 150 x 5 = 750 points. saveScores
// reaches the same figures by adding one step per rank.
int UserData::rankThreshold(int rank) {
  if (rank <= 1) return 0;
  // Wide enough for any rank a slot reads; the points stop at the largest
  // count rather than wrap.
  const long long r = std::min(rank, 100000);
  return static_cast<int>(std::min<long long>(rankMultiplier * (r * (r + 1) / 2 - 1), kLargestCount));
}

std::string UserData::formatMoney(int cents) {
  // Whole dollars round down, so that a debt shows as less than its dollars.
  const double dollars = std::floor(cents / 100.0);
  // Since the dollars were rounded down, the rest lies from 0 to 99 even for a debt: -50 cents
  // splits into -1 dollar and 50 cents.
  const double rest = cents - 100 * dollars;
  std::string centsText = api::StringUtility::numberToText(rest);
  // Keeps two digits, so 1205 cents ends in ".05" and not ".5".
  if (rest < 10) centsText = "0" + centsText;
  return "$" + api::StringUtility::addCommasToNumber(dollars) + "." + centsText;
}

// Leaves todayCustomers alone; the averages divide by that count, so addToCustomersToday has to be
// called as well.
void UserData::addToDailyScore(int wait, int grill, int build, int drink, int total, int tips, int tickets) {
  todayWaitScore += wait;
  todayGrillScore += grill;
  todayBuildScore += build;
  todayDrinkScore += drink;
  todayScore += total;
  todayTips += tips;
  todayTickets += tickets;
}

void UserData::earnExtraDailyTicket(int amount) { todayTickets += amount; }

void UserData::addToCustomersToday(int which) {
  // Counted before the look-up, so a number without a record still weighs in the day's averages.
  todayCustomers += 1;
  CustomerRecord* customer = entryPtr(customers, which);
  if (!customer) return;
  customer->unlocked = true;
  // The first day may be written again until a visit is recorded; after that it stays fixed.
  if (customer->firstDay == 0 || customer->visits == 0) customer->firstDay = currentDay;
}

void UserData::recordCustomerVisit(int which) {
  if (CustomerRecord* customer = entryPtr(customers, which)) customer->visits += 1;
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

// Divides by the caller's customer count rather than todayCustomers, and rounds only the final
// result. With 2 customers and sums of 180, 160 and 170, the averages 90, 80 and 85 give 85.
// Drinks don't count.
double UserData::getCurrentPercentQuality(int customersTodayTotal) const {
  if (customersTodayTotal <= 0) return 0;
  const double m = customersTodayTotal;
  return roundHalfUp((todayWaitScore / m + todayBuildScore / m + todayGrillScore / m) / 3);
}

double UserData::getTodayWaitingAverage() const {
  return todayCustomers > 0 ? std::floor(static_cast<double>(todayWaitScore) / todayCustomers) : 0;
}

double UserData::getTodayGrillAverage() const {
  return todayCustomers > 0 ? std::floor(static_cast<double>(todayGrillScore) / todayCustomers) : 0;
}

double UserData::getTodayBuildAverage() const {
  return todayCustomers > 0 ? std::floor(static_cast<double>(todayBuildScore) / todayCustomers) : 0;
}

double UserData::getTodayDrinkAverage() const {
  return todayCustomers > 0 ? std::floor(static_cast<double>(todayDrinkScore) / todayCustomers) : 0;
}

// Unlike getCurrentPercentQuality, this averages figures already rounded down, so the two can
// differ by a point on the same sums.
double UserData::getTodayTotalAverage() const {
  return roundHalfUp((getTodayWaitingAverage() + getTodayBuildAverage() + getTodayGrillAverage()) / 3);
}

// Closes the day, and the order matters: totals take in the day's sums before the rank test,
// unlocks run while currentDay is still the day played, and the sums are cleared before the save.
// Calling it again adds no points but still advances the day.
int UserData::saveScores() {
  totalScore += todayScore;
  totalTips += todayTips;
  totalMoneyEarned += todayTips;
  totalTickets += todayTickets;
  totalTicketsEarned += todayTickets;

  // At rank 1 the next limit is 0 + 150 x 2 = 300, and reaching it exactly is enough. At most one
  // rank is gained per call; surplus points stay in totalScore and count at the next day's end.
  const int next = lastRankLimit + rankMultiplier * (myRank + 1);
  if (totalScore >= next) {
    myRank += 1;
    lastRankLimit = next;
    if (badges()) badges()->recordRank(myRank);
    // Runs after myRank and lastRankLimit have moved, so the unlock sees the new rank.
    unlockCustomerAndTopping(true);
  } else {
    unlockCustomerAndTopping(false);
  }
  currentDay += 1;
  clearScoresForToday();
  saveData();
  return myRank;
}

int UserData::getTotalPoints(bool includeToday) const {
  return includeToday ? totalScore + todayScore : totalScore;
}

// Goes to zero or below once today's points pass the limit, because the rank itself rises only in
// saveScores.
int UserData::getPointsUntilNextRank(bool includeToday) const {
  const int left = lastRankLimit + rankMultiplier * (myRank + 1) - totalScore;
  return includeToday ? left - todayScore : left;
}

// Any negative argument stands for the current rank, while 0 is looked up as a rank of its own.
std::string UserData::getRankTitle(int fromRank) const {
  const int rank = fromRank >= 0 ? fromRank : myRank;
  if (rank >= 0 && static_cast<size_t>(rank) < rankTitles.size())
    return rankTitles[static_cast<size_t>(rank)];
  return rankTitles.back();
}

// Rank 1 earns $100.00 and rank 5 earns 10000 + 500 x 4 cents, or $120.00.
int UserData::getWeeklyWage() const { return baseWeeklyWage + wageIncreasePerRank * (myRank - 1); }

std::string UserData::getWeeklyWageText() const { return formatMoney(getWeeklyWage()); }

bool UserData::isPayday() const { return currentDay % 7 == 0; }

std::string UserData::getPaydayMessage(bool endOfDay) const {
  // Day 9 gives 7 - 2 = 5 days to go. On a payday the remainder is 0, so the result is 7 and means
  // today, not a week ahead.
  const int d = 7 - currentDay % 7;
  if (d == 7) return endOfDay ? "Payday! " + getWeeklyWageText() : "Payday Today!";
  if (d == 1) return "Payday in 1 Day!";
  return "Payday in " + api::StringUtility::numberToText(d) + " Days!";
}

std::string UserData::getTipsTodayText() const { return formatMoney(todayTips); }

int UserData::getTipsTotal(bool includeToday) const {
  return includeToday ? totalTips + todayTips : totalTips;
}

std::string UserData::getTipsTotalText(bool includeToday) const {
  return formatMoney(getTipsTotal(includeToday));
}

int UserData::getTicketsTotal(bool includeToday) const {
  const int tickets = includeToday ? totalTickets + todayTickets : totalTickets;
  return tickets < 0 ? 0 : tickets;
}

// A shortfall is absorbed without notice: using 5 of 3 tickets leaves 0. Callers that care must
// compare with getTicketsTotal first, without today's tickets, which can't be spent here.
void UserData::useTicket(int amount) {
  totalTickets -= amount;
  if (totalTickets < 0) totalTickets = 0;
}

// Awards are in cents; an unknown type earns 0 instead of failing.
int UserData::getMeterAward(const std::string& whichType) const {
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

// A ribbon earned on day 10 holds through day 13. A lastRibbon of 0 means none was earned, and
// without that test the first days of a new game would show one.
bool UserData::hasRibbon() const {
  return lastRibbon > 0 && currentDay <= lastRibbon + ribbonDaysActive;
}

int UserData::getCustomerStars(int which) const { return entry(customers, which).stars; }
int UserData::getCustomerSeal(int which) const { return entry(customers, which).seal; }
int UserData::getCustomerFirstDay(int which) const { return entry(customers, which).firstDay; }
int UserData::getCustomerTotalOrders(int which) const { return entry(customers, which).visits; }

// Overwrites rather than keeping the higher value, so a lower star count replaces a better one.
void UserData::earnCustomerStar(int whichCustomer, int whichStar) {
  if (CustomerRecord* customer = entryPtr(customers, whichCustomer)) customer->stars = whichStar;
}

void UserData::earnCustomerSeal(int whichCustomer, int whichSeal) {
  CustomerRecord* customer = entryPtr(customers, whichCustomer);
  if (!customer) return;
  customer->seal = whichSeal;
  // Reported on each call, even when the customer already held that seal; an unknown customer
  // returns earlier and reports nothing.
  if (badges()) badges()->recordCustomerSeal(whichSeal);
}

bool UserData::alreadyEarnedCustomer(int which) const {
  const CustomerRecord customer = entry(customers, which);
  // Both tests are needed, as a customer can be unlocked with a first day of 0 before ever being
  // served.
  return customer.unlocked && customer.firstDay > 0;
}

}  // namespace varovaZadi
