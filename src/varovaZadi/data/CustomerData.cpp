/*
 * Keeps the customer records in one vector indexed by customer number and derives names and orders
 * from them. Today's order goes from getCustomerOrder() through getCustomerOrderData(), which
 * either generates the critic's burger or lets getAvailableOrder() filter the stored favourite by
 * what the player owns. The topping sentence and the searches by topping start from that same
 * order, so their answers change with the player, and setPlayer() must come first for anything to
 * count as owned.
 */
#include "varovaZadi/data/CustomerData.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "varovaZadi/data/UserData.h"

namespace varovaZadi {

using api::Tracer;

namespace {

// Number 8 stands for whichever worker the player did not choose.
constexpr const char* kEitherWorker = "DwightOrLoretta";

// Any other text counts as the opposite side, including the empty one used when no player is set,
// so otherWorker() then answers Dwight.
bool choseTheDwightSide(const std::string& character) {
  return character == "dwight" || character == "gordo" || character == "ruggero" ||
         character == "lennart";
}

bool holdsTag(const OrderList& order, const std::string& tag) {
  return std::any_of(order.begin(), order.end(),
                     [&tag](const OrderEntry& entry) { return entry.tag == tag; });
}

}  // namespace

CustomerData::CustomerData(rt::Random& random) : random_(random) { setupCustomerData(); }

void CustomerData::setupCustomerData() {
  // assign drops earlier contents, so a repeated call does not double the roster, and puts the
  // bare record at index 0, which moves the table's first record to index 1. References handed out
  // by record() do not survive this call.
  customerDataFiles.assign(1, CustomerDataFile{});
  const std::vector<CustomerDataFile>& table = customersIncluded();
  customerDataFiles.insert(customerDataFiles.end(), table.begin(), table.end());
}

int CustomerData::getCustomerTotal() const { return static_cast<int>(customerDataFiles.size()) - 1; }

const CustomerDataFile& CustomerData::record(int n) const {
  if (n < 0 || n >= static_cast<int>(customerDataFiles.size())) {
    Tracer::error("Unknown customer number: " + api::StringUtility::numberToText(n));
    return customerDataFiles.front();
  }
  return customerDataFiles[static_cast<size_t>(n)];
}

bool CustomerData::ownsTopping(const std::string& tag) const {
  return player_ && player_->hasTopping(tag);
}

std::string CustomerData::otherWorker() const {
  const std::string character = player_ ? player_->whichCharacter : "";
  return choseTheDwightSide(character) ? "Loretta" : "Dwight";
}

OrderList CustomerData::getCustomerOrder(int n) {
  return getCustomerOrderData(n).getOrderAsArray();
}

OrderList CustomerData::getCustomerCompleteOrder(int n) {
  if (n == FOOD_CRITIC) return getFoodCriticOrder().getOrderAsArray();
  return record(n).customerOrder.getOrderAsArray();
}

CustomerOrder CustomerData::getCustomerOrderData(int n) {
  if (n == FOOD_CRITIC) return getFoodCriticOrder();
  return getAvailableOrder(n);
}

CustomerOrder CustomerData::getAvailableOrder(int n) const {
  CustomerOrder available;
  for (const OrderEntry& entry : record(n).customerOrder.entries()) {
    if (entry.isPatty()) {
      // Patties skip the ownership check; every other entry, the buns included, needs an owned tag
      // or, for the two fancy cheeses, a substitute.
      available.addPatty(*entry.cookLevel);
    } else if (entry.tag == CustomerOrder::SWISS || entry.tag == CustomerOrder::PEPPERJACK) {
      // A fancy cheese the player lacks keeps its layer as plain cheese.
      available.addTopping(ownsTopping(entry.tag) ? entry.tag : CustomerOrder::CHEESE);
    } else if (ownsTopping(entry.tag)) {
      // A layer that is not owned is left out and its neighbours close up: patty, onion, pickle
      // without the onion becomes patty, pickle.
      available.addTopping(entry.tag);
    }
  }
  return available;
}

int CustomerData::getCustomerIndex(const std::string& nameOrClip) const {
  for (size_t n = 1; n < customerDataFiles.size(); ++n) {
    const CustomerDataFile& file = customerDataFiles[n];
    if (file.customerName == nameOrClip || file.customerClipName == nameOrClip)
      return static_cast<int>(n);
  }
  return -1;
}

std::string CustomerData::getCustomerName(int n) const {
  const CustomerDataFile& file = record(n);
  return file.customerName == kEitherWorker ? otherWorker() : file.customerName;
}

std::string CustomerData::getCustomerClipName(int n) const {
  const CustomerDataFile& file = record(n);
  return file.customerName == kEitherWorker ? otherWorker() : file.customerClipName;
}

std::string CustomerData::getCustomerFirstGame(int n) const { return record(n).customerFirstGame; }

std::string CustomerData::getCustomerColor(int n) const { return record(n).thumbColor; }

bool CustomerData::isCloser(int n) const { return record(n).isCloser; }

std::string CustomerData::getCustomerToppingString(int n) {
  std::vector<std::string> names;
  for (const OrderEntry& entry : getCustomerOrder(n)) {
    if (entry.tag == CustomerOrder::BUN_HEEL || entry.tag == CustomerOrder::BUN_TOP ||
        entry.tag == CustomerOrder::PATTY)
      continue;
    const auto& tags = UserData::toppingIndexes;
    const auto found = std::find(tags.begin(), tags.end(), entry.tag);
    if (found == tags.end()) continue;
    const std::string name = UserData::toppingNames[static_cast<size_t>(found - tags.begin())];
    // Repeats are dropped by shown name, so two layers of onion are named once.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // With three names, i = 1 adds ", " and i = 2, the last, adds " and ". Two names get only "
    // and ", a single one no separator.
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

bool CustomerData::customersHaveTopping(int customer, const std::string& tag) {
  return holdsTag(getCustomerOrder(customer), tag);
}

bool CustomerData::customersHaveTopping(const std::vector<int>& customers, const std::string& tag) {
  // Stops at the first match, building one order per customer asked; an empty list gives false.
  return std::any_of(customers.begin(), customers.end(),
                     [this, &tag](int customer) { return customersHaveTopping(customer, tag); });
}

int CustomerData::getCustomerWithTopping(const std::string& tag, const std::vector<int>& pool) {
  for (int customer : pool)
    if (customersHaveTopping(customer, tag)) return customer;
  return -1;
}

}  // namespace varovaZadi
