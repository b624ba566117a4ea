/*
 * Turns game events into badge progress, pays out the badges reached and shows their notices one
 * at a time. Each record method picks the badges whose type and criterion fit the event, updates
 * the tally where that type uses one, and leaves the decision to checkEarned. That method pays
 * into the user data, saves, and puts the badge in the queue. The queue's head stays in place
 * while its notice is up; dropdownFinished removes it and starts the next. A badge's number is its
 * index in badges, and the user data and the queue use the same number.
 */
#include "varovaZadi/managers/ChallengeManager.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ChallengeTable.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/BadgeNotice.h"
#include "varovaZadi/managers/SoundManager.h"

namespace varovaZadi {

namespace {

// The texts of a criterion that is a list; a single text gives none.
std::vector<std::string> listed(const rt::StoreValue& value) {
  std::vector<std::string> words;
  if (const rt::StoreValue::List* list = value.asList())
    for (const rt::StoreValue& entry : *list)
      if (entry.isText()) words.push_back(*entry.asText());
  return words;
}

bool isText(const rt::StoreValue& value, const std::string& text) { return value.isText() && *value.asText() == text; }

bool lists(const rt::StoreValue& value, const std::string& word) {
  const std::vector<std::string> words = listed(value);
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

ChallengeManager::ChallengeManager(GameModule& game) : gameObj(game) {
  badges.reserve(BADGE_COUNT);
  // Later loops run to BADGE_COUNT and index badges unchecked, so the table must give at least
  // that many rows. Their order fixes each badge's number.
  for (const BadgeRow& row : badgeTable()) badges.emplace_back(row.type, paramsOf(row));
}

ChallengeManager::~ChallengeManager() = default;

void ChallengeManager::resetAllTallies() {
  for (Challenge& badge : badges) badge.clearTally(true);
}

void ChallengeManager::populateMedalProgress(const std::vector<double>& progress) {
  // A progress list shorter than the badges leaves those past its end with the tallies they had,
  // so resetAllTallies has to come first if nothing may carry over.
  const size_t n = std::min(progress.size(), badges.size());
  for (size_t i = 0; i < n; ++i) badges[i].setTally(std::isfinite(progress[i]) ? progress[i] : 0);
}

std::vector<double> ChallengeManager::getMedalProgressArray() const {
  std::vector<double> tallies;
  tallies.reserve(badges.size());
  for (const Challenge& badge : badges) tallies.push_back(badge.tally);
  return tallies;
}

template <class Counts>
void ChallengeManager::countEach(const char* kind, Counts counts) {
  for (int i = 0; i < BADGE_COUNT; ++i) {
    Challenge& badge = badges[static_cast<size_t>(i)];
    // A badge already held is still counted here; checkEarned is what stops a second payment.
    if (badge.challengeType == kind && counts(badge)) checkEarned(i, badge.addToTally());
  }
}

void ChallengeManager::recordRank(int rank) {
  for (int i = 0; i < BADGE_COUNT; ++i) {
    const Challenge& badge = badges[static_cast<size_t>(i)];
    // Ranks use no tally: rank 5 offers every rank badge with a target of 5 or less, and those
    // already held drop out in checkEarned.
    if (badge.challengeType == Challenge::RANK && badge.targetAmount <= rank) checkEarned(i, true);
  }
}

void ChallengeManager::recordCustomerSeal(int seal) {
  // Seals 1 to 3 pick a name; the empty entry only fills index 0, which the range check turns
  // away.
  static const char* const sealTypes[] = {"", "bronze", "silver", "gold"};
  if (seal < 1 || seal > 3) return;
  const std::string sealType = sealTypes[seal];
  countEach(Challenge::SEALS, [&](const Challenge& badge) { return badge.sealType == sealType; });
}

void ChallengeManager::recordRibbon() {
  countEach(Challenge::RIBBON, [](const Challenge&) { return true; });
}

void ChallengeManager::recordPayDay() {
  countEach(Challenge::PAYDAY, [](const Challenge&) { return true; });
}

void ChallengeManager::recordServiceQuality(double percent) {
  // The badge's quality is a minimum: one asking for 90 also counts a 95.
  countEach(Challenge::SERVICEQUALITY, [&](const Challenge& badge) { return badge.percentQuality <= percent; });
}

void ChallengeManager::recordUpgrade(const std::string& tag) {
  countEach(Challenge::UPGRADES,
            [&](const Challenge& badge) { return isText(badge.upgrades, "any") || lists(badge.upgrades, tag); });
}

void ChallengeManager::recordFurniture(const std::string& tag, const std::string& type, bool reward) {
  if (reward) return;
  countEach(Challenge::FURNITURE, [&](const Challenge& badge) {
    // Unlike for upgrades, a single text may also name a type, and then each piece of that type
    // counts.
    return isText(badge.upgrades, "any") || isText(badge.upgrades, type) || lists(badge.upgrades, tag);
  });
}

void ChallengeManager::recordUnlockTopping() {
  const UserData* user = gameObj.userData.get();
  if (!user) return;
  for (int i = 0; i < BADGE_COUNT; ++i) {
    Challenge& badge = badges[static_cast<size_t>(i)];
    if (badge.challengeType != Challenge::UNLOCKTOPPING) continue;
    std::vector<std::string> tags = listed(badge.toppings);
    if (isText(badge.toppings, "all")) tags.assign(UserData::toppingIndexes.begin(), UserData::toppingIndexes.end());
    const auto count = std::count_if(tags.begin(), tags.end(), [&](const std::string& t) { return user->hasTopping(t); });
    // The tally is counted afresh from the user data, so repeating the call adds nothing. The goal
    // is the number of tags, not targetAmount.
    badge.setTally(static_cast<double>(count));
    checkEarned(i, count >= static_cast<long>(tags.size()));
  }
}

void ChallengeManager::recordPlayingMinigame() {
  const UserData* user = gameObj.userData.get();
  if (!user) return;
  // Counts games played at least once: one game played five times still gives 1.
  const auto played = std::count_if(user->minigamesPlayed.begin(), user->minigamesPlayed.end(), [](int n) { return n > 0; });
  for (int i = 0; i < BADGE_COUNT; ++i) {
    Challenge& badge = badges[static_cast<size_t>(i)];
    if (badge.challengeType == Challenge::MINIGAME) checkEarned(i, badge.setTally(static_cast<double>(played)));
  }
}

void ChallengeManager::recordEarningPrize() {
  countEach(Challenge::PRIZE, [](const Challenge&) { return true; });
  const UserData* user = gameObj.userData.get();
  if (!user) return;
  for (int i = 0; i < BADGE_COUNT; ++i) {
    Challenge& badge = badges[static_cast<size_t>(i)];
    if (badge.challengeType != Challenge::MULTIPRIZE) continue;
    // Each game counts up to an equal share of the target.
    const int cap = static_cast<int>(std::floor(badge.targetAmount / UserData::numberOfMinigames + 0.5));
    // With seven games and a target of 21 the cap would be 3, so ten prizes from one game would
    // add only 3.
    int sum = 0;
    for (int prizes : user->minigamePrizes) sum += std::min(cap, prizes);
    checkEarned(i, badge.setTally(sum));
  }
}

int ChallengeManager::customerNumber(const std::string& name) const {
  return gameObj.customerData ? gameObj.customerData->getCustomerIndex(name) : -1;
}

void ChallengeManager::recordServeOrder(const std::string& customerName, double waitScore, double grillScore,
                                        double buildScore, double drinkScore, double points,
                                        const std::vector<std::string>& rightItems, const std::string& hat) {
  // The drink score stays out of the average: 100, 90 and 81 give 271 / 3, floored to 90.
  const double overall = std::floor((waitScore + grillScore + buildScore) / 3);
  const auto scoreOf = [&](const std::string& type) {
    if (type == "Waiting") return waitScore;
    if (type == "Grilling") return grillScore;
    if (type == "Building") return buildScore;
    if (type == "Drinks") return drinkScore;
    if (type == "Overall") return overall;
    if (type == "Points") return points;
    // An unknown score type gives -1, which fails a badge score of 0 or more.
    return -1.0;
  };
  const int served = customerNumber(customerName);
  const UserData* user = gameObj.userData.get();
  for (int i = 0; i < BADGE_COUNT; ++i) {
    Challenge& badge = badges[static_cast<size_t>(i)];
    const std::string& kind = badge.challengeType;
    if (kind == Challenge::USETOPPING) {
      if (std::find(rightItems.begin(), rightItems.end(), badge.topping) != rightItems.end())
        checkEarned(i, badge.addToTally());
    } else if (kind == Challenge::HAT) {
      if (badge.hat == hat) checkEarned(i, badge.addToTally());
    } else if (kind == Challenge::SCORE) {
      if (scoreOf(badge.scoreType) >= badge.score && (badge.customer == "any" || badge.customer == customerName))
        checkEarned(i, badge.addToTally());
    } else if (kind == Challenge::SERVECUSTOMERS && user) {
      std::vector<int> numbers;
      if (isText(badge.customers, "all")) {
        const int total = gameObj.customerData ? gameObj.customerData->getCustomerTotal() : 0;
        // Roster numbers start at 1, so the total itself is included.
        for (int n = 1; n <= total; ++n) numbers.push_back(n);
      } else {
        for (const std::string& name : listed(badge.customers)) numbers.push_back(customerNumber(name));
      }
      // Only an order by one of the badge's own customers updates its tally.
      if (served < 0 || std::find(numbers.begin(), numbers.end(), served) == numbers.end()) continue;
      // The visit counts must already include this order, or a first visit is missed until a later
      // order. A number below 0 is never visited but still adds to the goal.
      const auto visited = std::count_if(numbers.begin(), numbers.end(), [&](int n) {
        return n >= 0 && static_cast<size_t>(n) < user->customers.size() && user->customers[static_cast<size_t>(n)].visits > 0;
      });
      badge.setTally(static_cast<double>(visited));
      checkEarned(i, visited >= static_cast<long>(numbers.size()));
    }
  }
}

// Pays and saves before the notice is queued, so the reward does not depend on a notice appearing.
// The hasBadge test keeps a tally that stays at or beyond its target from paying again.
void ChallengeManager::checkEarned(int which, bool reached) {
  UserData* user = gameObj.userData.get();
  if (!reached || !user || user->hasBadge(which)) return;
  const Challenge& badge = badges[static_cast<size_t>(which)];
  user->earnBadge(which, badge.title, static_cast<int>(badge.rewardMoney), static_cast<int>(badge.tickets));
  user->saveAfterBadge();
  showEarningBadge(which);
}

void ChallengeManager::showEarningBadge(int which) {
  api::Tracer::info("EARN BADGE #" + std::to_string(which) + ". ADD TO QUEUE!");
  badgeQueue.push_back(which);
  showNextBadge();
}

void ChallengeManager::showNextBadge() {
  // While a notice is up the queue just grows; dropdownFinished calls here again once it has gone.
  if (badgeDropdown || badgeQueue.empty()) return;
  const int which = badgeQueue.front();
  const BadgeNotice::Motion motion{dropdownHeight, dropdownSpeed, dropdownOnScreenWait};
  badgeDropdown = BadgeNotice::show(badges[static_cast<size_t>(which)], which, dropdownX, motion, gameObj.badgeOverlay,
                                    [this] { dropdownFinished(); });
  if (!badgeDropdown) {
    // A notice that cannot be built gives up its place, or it would block the badges behind it.
    // Those wait for the next call.
    badgeQueue.pop_front();
    return;
  }
  if (gameObj.soundManager) gameObj.soundManager->playSound("getstar.wav");
}

void ChallengeManager::dropdownFinished() {
  // The notice is still running its last frame: keep it alive to the end of it.
  std::shared_ptr<BadgeNotice> leaving = std::move(badgeDropdown);
  if (!badgeQueue.empty()) badgeQueue.pop_front();
  // The move above left badgeDropdown empty; otherwise this call would stop at its first test.
  showNextBadge();
}

const Challenge* ChallengeManager::badgeAt(int which) const {
  // A number outside 0 to 69, the default -1 included, gives null, which the getters turn into
  // empty text or 0.
  return which >= 0 && which < BADGE_COUNT ? &badges[static_cast<size_t>(which)] : nullptr;
}

std::string ChallengeManager::getChallengeTitle(int which) const {
  const Challenge* badge = badgeAt(which);
  return badge ? badge->title : "";
}

std::string ChallengeManager::getChallengeDescription(int which) const {
  const Challenge* badge = badgeAt(which);
  return badge ? badge->description : "";
}

int ChallengeManager::getChallengeRewardAmount(int which) const {
  const Challenge* badge = badgeAt(which);
  return badge ? static_cast<int>(badge->rewardMoney) : 0;
}

int ChallengeManager::getChallengeTicketAmount(int which) const {
  const Challenge* badge = badgeAt(which);
  return badge ? static_cast<int>(badge->tickets) : 0;
}

std::string ChallengeManager::getBadgeTallyString(int which) const {
  const Challenge* badge = badgeAt(which);
  // A tally of 3 with a target of 10 reads "(3/10)"; at the target or past it there is no text.
  if (!badge || !badge->showTally || badge->tally >= badge->targetAmount) return "";
  const auto whole = [](double n) { return std::to_string(static_cast<long long>(n)); };
  return "(" + whole(badge->tally) + "/" + whole(badge->targetAmount) + ")";
}

}  // namespace varovaZadi
