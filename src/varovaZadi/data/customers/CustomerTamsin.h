/*
 * Fills Tamsin's inherited profile and builds a double burger with vegetables between the patties.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 44.
class CustomerTamsin final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Tamsin";
    customerClipName = "Tamsin";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "lime";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addPatty(4);
    // Mayo is added on both sides of the onion above the second patty, so the top half reads mayo,
    // onion, mayo and needs both calls.
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
