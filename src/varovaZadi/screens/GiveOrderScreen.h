#pragma once

#include <memory>

#include "runtime/display/Sprite.h"
#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

class Customer;

// Stands in for the give-order station until it is built: a layer for the
// customer being served, where the customer model puts its figure, and one
// for the burger that slid out on its tray. It shows the burger for a moment
// and sends the player back to the build station, or to the lobby after the
// day's last customer. Leaving it does what leaving the real station does:
// the build station is reset with a new burger and the customer goes.
class GiveOrderScreen : public StationStandIn {
 public:
  explicit GiveOrderScreen(GameModule& game);

  void activateScreen() override;
  void deactivateScreen() override;
  void updateScreen() override;

  double customerX = 245, customerY = 109, customerScale = 1;
  // Where the burger's tray is shown while the order is handed over.
  double trayScale = 0.67;
  double trayX = 120;
  double trayY = 294;
  std::shared_ptr<Customer> currentCustomer;
  bool isPresentingOrder = false;
  // Frames the burger is shown before the player is sent on, in place of the
  // presentation.
  static constexpr int PRESENTATION_FRAMES = 60;
  int presentationTimer = 0;
};

}  // namespace varovaZadi
