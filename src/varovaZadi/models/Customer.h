#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "varovaZadi/data/CustomerOrder.h"
#include "varovaZadi/models/LobbyLine.h"

namespace varovaZadi {

class GameModule;
struct CounterPlace;

// One visiting customer, from its spawn until it leaves with its burger: who
// it is, what it orders, its figure, the lobby line it belongs to and its
// walk along it, and the two time stamps its waiting is graded by.
//
// Only the day's customer manager makes customers (`create`), and its three
// lines own them; a customer changes lines by asking the manager. A
// customer's walk step is its figure's per-frame handler; the figure and
// everything in it take no pointer input.
class Customer : public std::enable_shared_from_this<Customer> {
 public:
  static constexpr LobbyLine ORDER_LINE = LobbyLine::Order;
  static constexpr LobbyLine LEAVE_LINE = LobbyLine::Leave;
  static constexpr LobbyLine WAIT_LINE = LobbyLine::Wait;

  // A new customer of that roster number, already walking into the back of
  // the order line.
  static std::shared_ptr<Customer> create(GameModule& game, int number);
  Customer(GameModule& game, int number);
  ~Customer();
  Customer(const Customer&) = delete;
  Customer& operator=(const Customer&) = delete;

  void moveToTakeOrder();
  void moveToLeaveLine();
  void moveToWaitLine();
  void moveToReceiveOrder();
  // The walk step, once a frame while the customer walks.
  void walkCustomer();
  void shiftInOrderLine(double x);
  void shiftInWaitLine(double x);
  // Back into its line's holder at its slot, when an arcade took it away.
  void resetContainer();
  // The highest cook level among the order's patties; 0 without one.
  int getLongestPattyTime() const;
  void destroy();

  // Whether the walk step runs.
  bool isWalkStepOn() const { return walkStepOn_; }

  GameModule& gameObj;
  int customerType = 1;
  std::string customerName = "Some Guy";
  bool isCloser = false;
  OrderList order;
  rt::ClipPtr clip;
  double timeEntered = 0;
  double timeOrderTaken = 0;
  // The line it belongs to; the manager's lines hold it there.
  LobbyLine currentLine = LobbyLine::Order;
  bool isWalking = false;
  double walkSpeed = 4;
  int walkDir = -1;
  double targetX = 0;

 private:
  void enterOrderLine();
  void startWalkStep();
  void stopWalkStep();
  // Puts the figure behind the others in a layer of a station's clip.
  void joinLayer(const rt::DisplayObjectPtr& stationClip, const char* layer);
  // Sets the figure walking in from the lobby's right edge, in the layer of
  // the waiting line or the order line, bound for the given place in it.
  void walkInToLine(LobbyLine line, size_t place);
  // Sets the figure at a counter station's customer place.
  void standAtCounter(const CounterPlace& place);
  // Ends the walk and takes up a pose.
  void stopWalking(const char* pose);
  void showLogo(int frame);
  bool isFirstInOrderLine() const;
  double clock() const;

  bool walkStepOn_ = false;
};

}  // namespace varovaZadi
