#pragma once

#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

class Customer;

// Stands in for the give-order station until it is built: it takes the
// burger that slid out on its tray, and as soon as the display is free it
// sends the player back to the build station, or to the lobby after the
// day's last customer. Leaving it does what leaving the real station does:
// the build station is reset with a new burger and the customer goes.
class GiveOrderScreen : public StationStandIn {
 public:
  explicit GiveOrderScreen(GameModule& game);

  void activateScreen() override;
  void deactivateScreen() override;
  void updateScreen() override;

  // Where the burger's tray is shown while the order is handed over.
  double trayScale = 0.67;
  double trayX = 120;
  double trayY = 294;
  Customer* currentCustomer = nullptr;
  bool isPresentingOrder = false;
};

}  // namespace varovaZadi
