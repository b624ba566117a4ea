/*
 * Writes Mae's profile into the inherited fields, then builds a nine-layer order around one patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 46.
class CustomerMae final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Mae";
    customerClipName = "Mae";
    customerFirstGame = "Vantu's Kelvara";
    thumbColor = "yelloworange";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::BACON);
    // Lettuce is added twice with onion between the two calls; call order is layer order, so
    // merging or moving them would give a different burger.
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
