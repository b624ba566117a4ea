#pragma once

#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/OverlayScreenStandIn.h"

namespace varovaZadi {

// Stands in for the new-customer reveal until it is built: it leads on to
// the topping reveal when one is waiting, else to the start of the day.
class NewCustomerScreen : public OverlayScreenStandIn {
 public:
  static constexpr int LAST_FRAME = 30;
  explicit NewCustomerScreen(GameModule& game) : OverlayScreenStandIn(game, "newCustomerScreen", LAST_FRAME) {}

 protected:
  void reachedEnd() override {
    showToppingRevealOrStartDay();
    gameObj.removeNewCustomerScreen();
  }
};

}  // namespace varovaZadi
