#pragma once

namespace varovaZadi {

// What the display shows when a customer comes in: the door-chime alert,
// which the display itself decides whether to show.
class CustomerAlert {
 public:
  virtual ~CustomerAlert() = default;
  virtual void showCustomerAlert() = 0;
};

}  // namespace varovaZadi
