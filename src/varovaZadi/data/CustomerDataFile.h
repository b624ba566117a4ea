#pragma once

#include <memory>
#include <string>

#include "varovaZadi/data/CustomerOrder.h"

namespace varovaZadi {

// One named customer of the roster. Each customer is a small class that
// fills the record in initCustomerData; records are made through create so
// that the fill always runs, and they never change afterwards.
class CustomerDataFile {
 public:
  virtual ~CustomerDataFile() = default;

  // A complete record of the given roster class.
  template <class Record> static std::unique_ptr<CustomerDataFile> create() {
    std::unique_ptr<CustomerDataFile> record = std::make_unique<Record>();
    record->initCustomerData();
    return record;
  }

  // Fills the record; the bare record keeps its defaults.
  virtual void initCustomerData() {}

  std::string customerName = "Placeholder";
  // The customer's word in the names of its figure's parts and photo.
  std::string customerClipName = "Placeholder";
  std::string customerFirstGame = "Vantu's Corvanti";
  // Frame label of the photo's background.
  std::string thumbColor = "lime";
  bool isCloser = false;
  // The favourite order, before it is matched to the toppings owned.
  CustomerOrder customerOrder;
};

}  // namespace varovaZadi
