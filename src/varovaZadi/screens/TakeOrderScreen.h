#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "varovaZadi/models/Counter.h"
#include "varovaZadi/screens/Station.h"
#include "varovaZadi/screens/WorkerHat.h"

namespace varovaZadi {

class GameModule;
class Customer;
class Ticket;

// The counter, the station "takeOrder", seen from behind the worker: the
// customer at the front of the order line dictates the order one speech
// bubble a line, each bubble writing the same line onto a new ticket; then
// the station sends the player back to the lobby, where the customer walks
// off to wait and the ticket is finished, ready to be carried. The seal the
// customer has earned sets the pace. The station also shows the customer's
// name, stars and seal, a sky that follows the time of day, and the hints
// for the food critic and for closers the first time they come.
class TakeOrderScreen : public Station, public Counter {
 public:
  explicit TakeOrderScreen(GameModule& game);
  ~TakeOrderScreen() override;

  void attachScreen() override;
  void activateScreen() override;
  void deactivateScreen() override;
  // The dictation, while the station is shown and an order is being placed.
  void updateScreen() override;
  // Draws the room behind the counter for the day.
  void initStationUpgrades() override;
  void destroy() override;
  void setupHat();

  void initializeOrder();
  void finishPlacingOrder();
  void createLobbyBackdropBitmap();

  // The frame of `bg` for a share of the day gone by.
  static int skyFrame(double dayShare);
  // The frames between bubbles for an award seal (0 none to 3 gold).
  int spacingForSeal(int seal) const;

  GameModule& gameObj;
  rt::ClipPtr clip;

  // Where the customer stands at the counter, which its figure reads.
  double customerScale = 1.14, customerX = 280, customerY = 95;
  CounterPlace customerPlace() const override { return {clip, customerScale, customerX, customerY}; }
  std::shared_ptr<Customer> currentCustomer;
  std::shared_ptr<Ticket> currentTicket;

  bool isPlacingOrder = false;
  // One step per order line, each the index of its line.
  std::vector<int> stepArray;
  int whichStep = -1;
  int stepTimer = 0;
  int useTimingSpacing = 15;
  int shorterTimingSpacing = 15;
  int timingSpacing = 40;
  int seal0Spacing = 40, seal1Spacing = 30, seal2Spacing = 20, seal3Spacing = 10;

  std::shared_ptr<rt::Bitmap> backdropBitmap;
  WorkerHat hat;

 private:
  void showCustomerCard();
  void showStep(int line);
  void playWorkers(const std::string& label);
  void showFirstTimeHint();
  void releaseBackdrop();

  bool destroyed_ = false;
};

}  // namespace varovaZadi
