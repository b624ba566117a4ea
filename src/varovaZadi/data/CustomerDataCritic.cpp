#include <array>
#include <cmath>

#include "api/utils/Tracer.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"

// The food critic orders a burger generated for the day. The generator is
// reseeded with the day number before every order, so everyone who asks on
// one day (the visiting critic, his ticket, the info menu, a mini-game) gets
// the same burger, and it never needs to be stored.

namespace varovaZadi {

namespace {

constexpr double kMultiplier = 16807;
constexpr double kModulus = 2147483647;
// Keeps every draw above 0 for any state between 0 and the modulus.
constexpr double kDrawOffset = 0.000000000233;
// Further toppings stop once this many entries stand in the order.
constexpr int kMostEntriesBeforeTop = 8;

constexpr std::array<const char*, 12> kToppingOptions = {
    CustomerOrder::TOMATO,    CustomerOrder::LETTUCE, CustomerOrder::ONION,   CustomerOrder::PICKLE,
    CustomerOrder::ONIONRING, CustomerOrder::BACON,   CustomerOrder::MUSHROOM, CustomerOrder::KETCHUP,
    CustomerOrder::MUSTARD,   CustomerOrder::MAYO,    CustomerOrder::BBQ,     CustomerOrder::SPECIAL};
constexpr std::array<const char*, 3> kCheeseOptions = {CustomerOrder::PEPPERJACK, CustomerOrder::SWISS,
                                                       CustomerOrder::CHEESE};

// floor(draw x count), kept inside the list: a damaged day number can put the
// generator in a state whose draws fall outside (0, 1).
size_t pickIndex(double draw, size_t count) {
  const double scaled = std::floor(draw * static_cast<double>(count));
  if (!(scaled >= 0)) return 0;
  if (scaled >= static_cast<double>(count)) return count - 1;
  return static_cast<size_t>(scaled);
}

std::vector<int> cookLevelsForRank(double rank) {
  if (rank >= 17) return {CustomerOrder::RARE, CustomerOrder::MEDIUM, CustomerOrder::WELLDONE};
  if (rank >= 9) return {CustomerOrder::RARE, CustomerOrder::MEDIUM};
  return {CustomerOrder::MEDIUM};
}

}  // namespace

double CustomerData::randomize(bool useSeed) {
  if (!useSeed) return random_.next();
  randomSeed = std::fmod(randomSeed * kMultiplier, kModulus);
  return randomSeed / kModulus + kDrawOffset;
}

CustomerOrder CustomerData::getFoodCriticOrder() {
  const UserData* user = player_;
  setRandomSeed(user ? user->currentDay : 1);
  const double rank = user ? user->getRank() : 1;

  std::vector<std::string> toppingsAvailable;
  for (const char* tag : kToppingOptions)
    if (ownsTopping(tag)) toppingsAvailable.push_back(tag);
  std::vector<std::string> cheesesAvailable;
  for (const char* tag : kCheeseOptions)
    if (ownsTopping(tag)) cheesesAvailable.push_back(tag);

  // Every draw below is taken whether or not its result is used, so the
  // sequence, and with it the order, depends only on the day, the rank and
  // the toppings owned.
  const auto pickFrom = [this](const std::vector<std::string>& list) -> std::string {
    const double draw = randomize();
    return list.empty() ? std::string() : list[pickIndex(draw, list.size())];
  };
  const std::string cheeseOfTheDay = pickFrom(cheesesAvailable);
  const std::vector<int> cookAvailable = cookLevelsForRank(rank);
  const int cookLevel = cookAvailable[pickIndex(randomize(), cookAvailable.size())];

  CustomerOrder order;
  int itemsAdded = 0;
  std::string lastTopping = "none";
  const auto addTopping = [&order, &itemsAdded](const std::string& tag) {
    order.addTopping(tag);
    ++itemsAdded;
  };
  const auto addPatty = [&order, &itemsAdded, cookLevel]() {
    order.addPatty(cookLevel);
    ++itemsAdded;
  };
  const auto addCheese = [&addTopping, &cheeseOfTheDay]() {
    if (!cheeseOfTheDay.empty()) addTopping(cheeseOfTheDay);
  };
  const auto drawTopping = [&](bool limited) {
    const std::string topping = pickFrom(toppingsAvailable);
    if (topping.empty() || topping == lastTopping) return;
    if (limited && itemsAdded >= kMostEntriesBeforeTop) return;
    addTopping(topping);
    lastTopping = topping;
  };

  addTopping(CustomerOrder::BUN_HEEL);
  const int firstToppings = std::ceil(randomize() * 2) > 1 ? 2 : 1;
  for (int i = 0; i < firstToppings; ++i) drawTopping(false);
  addPatty();
  if (randomize() > 0.5) addCheese();
  if (randomize() > 0.5) {
    addPatty();
    if (randomize() > 0.5) addCheese();
  }
  const size_t furtherToppings = pickIndex(randomize(), 6);
  for (size_t i = 0; i < furtherToppings; ++i) drawTopping(true);
  addTopping(CustomerOrder::BUN_TOP);

  api::Tracer::log("Got Food Critic Order: " + order.toText());
  return order;
}

}  // namespace varovaZadi
