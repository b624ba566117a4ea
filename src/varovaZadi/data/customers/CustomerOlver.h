/*
 * Sets Olver's inherited fields and builds a double burger with the special topping near both ends
 * of the stack.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 14.
class CustomerOlver final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Olver";
    customerClipName = "Olver";
    customerFirstGame = "Vantu's Morvessa";
    thumbColor = "yelloworange";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addPatty(4);
    // The mushroom is added between the two patty calls, which is what keeps the patties apart;
    // moving it would leave them touching.
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
