// Developer names that start a new slot at a later stage of the game.

#include <algorithm>
#include <cctype>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "varovaZadi/data/UserData.h"

namespace varovaZadi {

using api::Tracer;

namespace {

// Must stay in lower case, since it is searched for in a name that has been lowered first.
constexpr const char* kRankPrefix = "zovlupesk";
// No rank above this one unlocks or titles anything new.
constexpr int kHighestRank = 53;

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// non-ASCII bytes may have as plain char.
std::string lowerCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The rank named after the prefix: digits only, blanks around them ignored,
// "" reading as 0 and anything else as no rank. Large numbers stop at the
// highest rank, so that any name finishes at once.
std::optional<int> rankAfterPrefix(const std::string& lowerName, size_t prefixAt) {
  const size_t start = prefixAt + std::string_view(kRankPrefix).size();
  // A second prefix in the name ends the text that is read as the rank.
  const size_t next = lowerName.find(kRankPrefix, start);
  std::string text = lowerName.substr(start, next == std::string::npos ? std::string::npos : next - start);
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return 0;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  int rank = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at 54 inside the loop prevents overflow while the remaining characters are still
    // checked. "999" runs 9, 54, 54 and is returned as 53, whereas "999x" still gives no rank.
    rank = std::min(rank * 10 + (c - '0'), kHighestRank + 1);
  }
  return std::min(rank, kHighestRank);
}

}  // namespace

// The arguments come as seal then stars, but the record is filled in field order, stars before
// seal. Entry 0 is filled too, and a first day of index + 1 is never 0, so alreadyEarnedCustomer
// holds for each preset customer.
void UserData::cheatPresetCustomers(bool allButLast, int seal, int stars) {
  const size_t count = customers.size();
  const size_t end = allButLast && count > 0 ? count - 1 : count;
  for (size_t i = 0; i < end; ++i) customers[i] = {true, stars, seal, 99, static_cast<int>(i) + 1};
}

void UserData::cheatAllToppings() {
  std::fill(toppingsUnlocked.begin(), toppingsUnlocked.end(), 1);
  std::fill(toppingsRevealed.begin(), toppingsRevealed.end(), 1);
}

// Replays a career step by step, because unlocks are made by unlockCustomerAndTopping and the rank
// and day must be set before each call. A target of 0 or 1 stops after the first unlock, at rank 1
// and day 1.
void UserData::cheatLevelUp(int targetRank) {
  myRank = 1;
  totalScore = 0;
  lastRankLimit = 0;
  currentDay = 1;
  unlockCustomerAndTopping(false, true);
  if (targetRank > 1) {
    for (int r = 2; r <= targetRank; ++r) {
      myRank = r;
      currentDay = r;
      // Keeps the score just above the rank's threshold: rank 5 gives a limit of 2100 and a score
      // of 2101, leaving 899 points to rank 6.
      lastRankLimit = rankThreshold(r);
      totalScore = lastRankLimit + 1;
      // Only the target rank's own unlock is left unmarked as revealed.
      unlockCustomerAndTopping(true, r < targetRank);
    }
    // Twenty further days without a rank change, so a target of 5 ends on day 25.
    for (int day = 0; day < 20; ++day) {
      currentDay += 1;
      unlockCustomerAndTopping(false, true);
    }
    for (size_t n = 0; n < customers.size(); ++n)
      if (customers[n].unlocked) customers[n] = {true, 4, 3, 99, static_cast<int>(n) + 1};
  }
}

// The prefix is found anywhere in the name, in any case, and ends the method; the other names must
// match whole and in exact case. The presets index the record's lists directly, so those must
// already have their full size.
void UserData::checkForCheats(const std::string& playerName) {
  const std::string lowerName = lowerCase(playerName);
  if (const size_t at = lowerName.find(kRankPrefix); at != std::string::npos) {
    const auto target = rankAfterPrefix(lowerName, at);
    Tracer::log("Cheat Leveling up to Rank " +
                (target ? api::StringUtility::numberToText(*target) : std::string("NaN")));
    // A missing rank becomes 0, which cheatLevelUp treats like rank 1.
    cheatLevelUp(target.value_or(0));
    totalTips = 50000;
    totalTickets = 50;
    return;
  }

  const auto nearComplete = [this](int rank, int score) {
    myRank = rank;
    totalScore = score;
    lastRankLimit = rankThreshold(rank);
    currentDay = 999;
    totalTips = 999999;
    totalTickets = 999;
    cheatAllToppings();
  };
  if (playerName == "quindrelvo") {
    nearComplete(44, 149000);
    cheatPresetCustomers(true, 3, 4);
    // The customer numbered one below the roster's total gets a silver seal in place of gold. With
    // no roster the number is -1 and the step is skipped.
    if (const int silver = customerTotal() - 1; silver >= 0 && static_cast<size_t>(silver) < customers.size())
      customers[static_cast<size_t>(silver)].seal = 2;
  } else if (playerName == "trimowelka") {
    nearComplete(56, 189000);
    cheatPresetCustomers(false, 3, 4);
  } else if (playerName == "sivquemot") {
    nearComplete(44, 149000);
    cheatPresetCustomers(true, 1, 0);
  } else if (playerName == "mevoskirtan") {
    // Bonuses count from 1, so the list needs totalBonuses + 1 entries.
    for (int i = 1; i <= totalBonuses; ++i) bonusUpgrades[static_cast<size_t>(i)] = 1;
    currentDay = 2;
  } else if (playerName == "venqurbisol") {
    totalTips = 999999;
    cheatAllToppings();
    // Position 11 stays unlocked but not yet revealed.
    toppingsRevealed[11] = 0;
    currentDay = 2;
  } else if (playerName == "mandov3" || playerName == "mandov4") {
    for (size_t i = 0; i <= 14; ++i) toppingsUnlocked[i] = toppingsRevealed[i] = 1;
    currentDay = 8;
  } else if (playerName == "mandov52" || playerName == "mandov53") {
    cheatAllToppings();
    currentDay = 15;
  } else if (playerName == "quelvast") {
    totalTips = 50000;
    totalTickets = 50;
  }
}

}  // namespace varovaZadi
