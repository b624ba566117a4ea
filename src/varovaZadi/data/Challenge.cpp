/*
 * Turns a challenge's type and its loose key-value parameters into typed fields, then counts
 * progress towards a target. The constructor stores the parameters first and then runs two passes
 * over them: one for the keys its kind uses, one for the keys shared by all kinds. The tally
 * methods change the count and report whether the target is reached.
 */
#include "varovaZadi/data/Challenge.h"

#include <cmath>
#include <cstring>

namespace varovaZadi {

Challenge::Challenge(std::string type, ChallengeParams p)
    : challengeType(std::move(type)), params(std::move(p)) {
  setupKind();
  setupTitles();
}

const rt::StoreValue* Challenge::param(const std::string& key) const {
  auto it = params.find(key);
  return it == params.end() ? nullptr : &it->second;
}

double Challenge::numberParam(const std::string& key, double fallback) const {
  const rt::StoreValue* v = param(key);
  // A value of another type counts as missing and gives the fallback; text is not converted to a
  // number.
  return v && v->isNumber() ? *v->asNumber() : fallback;
}

std::string Challenge::textParam(const std::string& key, const std::string& fallback) const {
  const rt::StoreValue* v = param(key);
  return v && v->isText() ? *v->asText() : fallback;
}

// Unlike the number and text readers, this passes on a value of any type unchecked, so its users
// must test what they got.
rt::StoreValue Challenge::listOrTextParam(const std::string& key, const char* fallback) const {
  const rt::StoreValue* v = param(key);
  if (v) return *v;  // a list value is a copy the record owns
  return fallback ? rt::StoreValue(fallback) : rt::StoreValue();
}

void Challenge::setupKind() {
  const auto is = [this](const char* kind) { return challengeType == kind; };
  const bool knownKind =
      is(RANK) || is(UPGRADES) || is(FURNITURE) || is(SEALS) || is(USETOPPING) || is(SCORE) ||
      is(RIBBON) || is(SERVICEQUALITY) || is(SERVECUSTOMERS) || is(PAYDAY) || is(UNLOCKTOPPING) ||
      is(HAT) || is(METER) || is(MINIGAME) || is(PRIZE) || is(MULTIPRIZE);
  if (!knownKind) return;  // "rewardfurni" and unknown kinds read only the common keys

  // Passing the field as its own fallback keeps its present value when the key is missing.
  targetAmount = numberParam("targetAmount", targetAmount);
  if (is(UPGRADES) || is(FURNITURE)) upgrades = listOrTextParam("upgrades", "any");
  if (is(SEALS)) sealType = textParam("sealType", sealType);
  if (is(USETOPPING)) topping = textParam("topping", topping);
  if (is(SCORE)) {
    customer = textParam("customer", "any");
    score = numberParam("score", score);
    scoreType = textParam("scoreType", scoreType);
  }
  if (is(SERVICEQUALITY)) percentQuality = numberParam("percentQuality", percentQuality);
  if (is(SERVECUSTOMERS)) customers = listOrTextParam("customers", "all");
  if (is(UNLOCKTOPPING)) toppings = listOrTextParam("toppings", "all");
  if (is(HAT)) hat = textParam("hat", hat);
  if (is(METER)) {
    machine = textParam("machine", "any");
    // A missing scoreType becomes "any" here, while the score kind above keeps the field's own
    // value.
    scoreType = textParam("scoreType", "any");
  }
}

void Challenge::setupTitles() {
  title = textParam("title", title);
  description = textParam("description", description);
  rewardMoney = numberParam("rewardMoney", 0);
  tickets = numberParam("tickets", 0);
  const rt::StoreValue* show = param("showTally");
  showTally = show && show->truthy();
  if (const rt::StoreValue* id = param("zibboID"); id && id->isText()) zibboAchievementID = *id->asText();
  zibboAchievementPoints = numberParam("zibboPoints", 0);
}

int Challenge::getProgressPercent() const {
  // Avoids dividing by zero; a challenge without a target shows no progress.
  if (targetAmount == 0) return 0;
  if (tally >= targetAmount) return 100;
  // Rounds down, so 2 of 3 gives 66 and 199 of 200 gives 99 rather than a finished-looking 100. A
  // negative tally shows as 0.
  const double percent = std::floor(tally / targetAmount * 100);
  return percent < 0 ? 0 : static_cast<int>(percent);
}

bool Challenge::setTally(double amount) {
  tally = amount;
  return tally >= targetAmount;
}

// Returns true on every call at or past the target, not just the one that crosses it.
bool Challenge::addToTally(double amount) {
  tally += amount;
  return tally >= targetAmount;
}

void Challenge::clearTally(bool forceClear) {
  if (forceClear) tally = 0;
}

}  // namespace varovaZadi
