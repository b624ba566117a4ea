/*
 * Fills in Belmiro's record: names, thumb colour and a two-patty order split by an extra BUN_HEEL,
 * with no first game assigned.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 53.
class CustomerBelmiro final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Belmiro";
    customerClipName = "Belmiro";
    thumbColor = "yelloworange";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    // Comes after the MUSTARD and before the second patty, so the sequence must keep it here.
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
