// The unlock schedule of customers and toppings, the customer pools, the
// newest and closing customers, and the toppings owned and revealed.

#include <algorithm>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/data/UserDataValues.h"

namespace varovaZadi {

using api::Tracer;
using namespace userdata;

namespace {

// The customer each rank brings, below rank 15; from 15 on it is 12 + rank.
int customerForRank(int rank) {
  // A rank without a row, such as 4, gives 0 and unlocks no customer. Rank 13 brings 26 and rank
  // 15 goes on with 27, so the two rules join without a gap.
  const std::pair<int, int> table[] = {{3, 20}, {5, 21}, {7, 22}, {8, 23}, {9, 24}, {11, 25}, {13, 26}};
  for (const auto& [r, customer] : table)
    if (rank == r) return customer;
  return 0;
}

// The topping position each even rank from 2 to 14 brings; -1 otherwise.
int toppingForRank(int rank) {
  if (rank < 2 || rank > 14 || rank % 2 != 0) return -1;
  // Rank 2 gives position 11 and rank 14 gives 17; position 10 is the one unlocked on day 1.
  return 10 + rank / 2;
}

}  // namespace

// Marked as revealed, the customer counts as met today with one visit. Otherwise the first day is
// left as it was, normally 0, and getNewestCustomer() reports the customer as new.
void UserData::unlockCustomer(int which, bool markAsRevealed) {
  CustomerRecord* customer = entryPtr(customers, which);
  if (!customer) return;
  customer->unlocked = true;
  if (markAsRevealed) {
    customer->firstDay = currentDay;
    customer->visits = 1;
  }
}

// A topping unlocked but not marked stays waiting for getToppingToReveal().
void UserData::unlockTopping(int position, bool markAsRevealed) {
  if (int* unlocked = entryPtr(toppingsUnlocked, position)) *unlocked = 1;
  if (markAsRevealed)
    if (int* revealed = entryPtr(toppingsRevealed, position)) *revealed = 1;
}

// The unlocks of day 1 come whatever the rank. After that a level-up follows the rank schedule,
// and a call without one brings at most one filler customer, except at rank 1, where nothing more
// happens.
void UserData::unlockCustomerAndTopping(bool leveledUp, bool markAsRevealed) {
  if (currentDay == 1) {
    unlockTopping(10, markAsRevealed);
    unlockCustomer(19, markAsRevealed);
    Tracer::log(">> Unlock Customer 19 and Mayo!");
  }
  if (leveledUp) {
    int customer = customerForRank(myRank);
    // The cap keeps the sum from overflowing for an extreme rank. Rank 20 gives customer 32;
    // numbers beyond the last customer are only logged.
    if (myRank >= 15) customer = 12 + std::min(myRank, 1000000);
    if (customer > 0) {
      if (customer <= customerTotal()) {
        unlockCustomer(customer, markAsRevealed);
        Tracer::log(">> Unlock Customer " + std::to_string(customer) + "!");
      } else {
        Tracer::log(">> Ran out of customers, there is no Customer " + std::to_string(customer) +
                    " to unlock here.");
      }
    }
    const int topping = toppingForRank(myRank);
    if (topping >= 0) {
      unlockTopping(topping, markAsRevealed);
      // Positions count from 0 and the log from 1: rank 4 unlocks position 12 and is logged as
      // topping 13.
      Tracer::log(">> Rank " + std::to_string(myRank) + ". Unlock Topping " + std::to_string(topping + 1) +
                  "! " + toppingNames[static_cast<size_t>(topping)]);
    }
  } else if (myRank != 1) {
    const int firstFiller = closerCustomers + initialCustomers + 1;
    for (int n = firstFiller; n < firstFiller + fillerCustomers; ++n) {
      // Passes over fillers already unlocked, so the first locked one is taken and the break below
      // ends the search.
      if (n >= static_cast<int>(customers.size()) || customers[static_cast<size_t>(n)].unlocked) continue;
      unlockCustomer(n, markAsRevealed);
      Tracer::log(">> Filler Customer " + std::to_string(n - 13) + " -- Unlock Customer " +
                  std::to_string(n) + "!");
      break;
    }
  }
}

// howmany is a minimum, not a limit: every eligible customer is returned, even if there are more.
// The result is shorter only when all unlocked regulars together are too few. Closers are never
// included.
std::vector<int> UserData::getCustomerPool(int howmany, bool onlyIfServed) {
  const int total = customerTotal();
  const int firstRegular = closerCustomers + 1;
  std::vector<int> pool;
  std::vector<int> others;
  for (int n = firstRegular; n <= total; ++n) {
    const CustomerRecord customer = entry(customers, n);
    if (!customer.unlocked) continue;
    const bool eligible = customer.seal < 3 && (!onlyIfServed || customer.visits > 0);
    (eligible ? pool : others).push_back(n);
  }
  if (static_cast<int>(pool.size()) < howmany) {
    Tracer::log("Not Enough Non-Gold Customers! Grab from the full pool.");
    while (static_cast<int>(pool.size()) < howmany && !others.empty()) {
      const double draw = links_.random.next();
      // With 4 others a draw of 0.6 gives 2.4 and so index 2, while a draw of 1.0 gives 4, one
      // past the end; the next line brings that back to 3.
      auto pick = static_cast<size_t>(std::clamp(draw, 0.0, 1.0) * static_cast<double>(others.size()));
      pick = std::min(pick, others.size() - 1);
      pool.push_back(others[pick]);
      // Removing the pick keeps a customer from being drawn twice and makes sure the loop ends.
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(pick));
    }
  }
  std::sort(pool.begin(), pool.end());
  return pool;
}

// An unlocked regular with first day 0 has not been met and wins at once, lowest number first.
// Otherwise the latest first day wins, and on a tie the lower number stays because the comparison
// is strict. 0 means no regular is unlocked.
int UserData::getNewestCustomer() const {
  const int total = customerTotal();
  int newest = 0;
  int latestDay = -1;
  for (int n = closerCustomers + 1; n <= total; ++n) {
    const CustomerRecord customer = entry(customers, n);
    if (!customer.unlocked) continue;
    const int first = customer.firstDay;
    if (first == 0) return n;
    if (first > latestDay) {
      latestDay = first;
      newest = n;
    }
  }
  return newest;
}

int UserData::getCloserCustomer() const {
  const int day = currentDay % closerCustomers;
  // The closers take turns by day, numbered from 1. When the day is a multiple of their number the
  // remainder is 0, which stands for the last of them.
  return day == 0 ? closerCustomers : day;
}

bool UserData::isEveryoneGold() const {
  const int total = customerTotal();
  // The closers and the customer with the highest number are left out of the test.
  for (int n = closerCustomers + 1; n <= total - 1; ++n)
    if (getCustomerSeal(n) != 3) return false;
  return true;
}

// Stays at 0 once the day has come, instead of going negative.
int UserData::getDaysUntilVantu() const { return std::max(0, vantuReturnsOnDay - currentDay); }

// The position found here is also the index into toppingsUnlocked, toppingsRevealed and
// toppingNames, so all of them must keep the same order.
int UserData::toppingPosition(const std::string& tag) const {
  for (size_t i = 0; i < toppingIndexes.size(); ++i)
    if (tag == toppingIndexes[i]) return static_cast<int>(i);
  return -1;
}

// Gives one topping at a time, in list order. It returns the same tag until
// rememberRevealedTopping() has marked it, and only then moves on to the next.
std::string UserData::getToppingToReveal() const {
  for (size_t i = 0; i < toppingIndexes.size(); ++i) {
    const auto pos = static_cast<long long>(i);
    if (entry(toppingsUnlocked, pos) == 1 && entry(toppingsRevealed, pos) != 1) return toppingIndexes[i];
  }
  return "none";
}

void UserData::rememberRevealedTopping(const std::string& whichTopping) {
  if (int* revealed = entryPtr(toppingsRevealed, toppingPosition(whichTopping))) *revealed = 1;
}

bool UserData::hasTopping(const std::string& whichType) const {
  // These two sizes have no entry in the unlock list and are available from the start.
  if (whichType == "small" || whichType == "large") return true;
  const int position = toppingPosition(whichType);
  return position >= 0 && hasTopping(position);
}

bool UserData::hasTopping(int whichNumber) const { return entry(toppingsUnlocked, whichNumber) == 1; }

}  // namespace varovaZadi
