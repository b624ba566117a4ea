/*
 * Fills in Big Gusto's record, with a first game and a three-patty order in which CHEESE follows
 * each patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 25.
class CustomerBigGusto final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Big Gusto";
    // The clip name has no space, unlike customerName above, so the two strings can't be swapped
    // or built from one another unchanged.
    customerClipName = "BigGusto";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "lightred";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
