/*
 * Fills in Captain Halsa's record: names, first game, thumb colour and a one-patty order with
 * LETTUCE below the patty and four toppings above it.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 54.
class CustomerCaptainHalsa final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Captain Halsa";
    // Written without the space that customerName has; keep the two apart when changing either.
    customerClipName = "CaptainHalsa";
    customerFirstGame = "Vantu's Kelvara";
    thumbColor = "yelloworange";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
