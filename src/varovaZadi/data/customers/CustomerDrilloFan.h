/*
 * Fills in the record for Drillo Fan!, with an order that alternates ONIONRING and ONION around a
 * single patty and no first game set.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 60.
class CustomerDrilloFan final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Drillo Fan!";
    // Drops both the space and the exclamation mark of customerName, so the two strings must be
    // kept separately.
    customerClipName = "DrilloFan";
    thumbColor = "purple";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
