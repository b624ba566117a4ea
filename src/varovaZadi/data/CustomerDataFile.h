#pragma once

#include <string>

#include "varovaZadi/data/CustomerOrder.h"

namespace varovaZadi {

// One named customer of the roster: one row of the roster's table. The bare
// record, all defaults and no order, stands for no customer. Records never
// change once the roster is set up.
struct CustomerDataFile {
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
