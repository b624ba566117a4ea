/*
 * Loads Lurra's details into the inherited fields and builds a one-patty order with the vegetables
 * under the meat.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 30.
class CustomerLurra final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Lurra";
    customerClipName = "Lurra";
    // No first game is assigned here, so customerFirstGame keeps whatever value it held before the
    // call.
    thumbColor = "yelloworange";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
