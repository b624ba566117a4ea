#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "varovaZadi/data/CustomerOrder.h"

namespace varovaZadi {

class OrderScreen;

class GameModule;

// One visiting customer, from its spawn until it leaves with its burger: who
// it is, what it orders, its figure, the lobby line it belongs to and its
// walk along it, and the two time stamps its waiting is graded by.
//
// Only the day's customer manager makes customers (`create`), and its three
// lines own them. A customer's walk step is its figure's per-frame handler;
// the figure and everything in it take no pointer input.
class Customer : public std::enable_shared_from_this<Customer> {
 public:
  static constexpr const char* ORDER_LINE = "orderline";
  static constexpr const char* LEAVE_LINE = "leaveline";
  static constexpr const char* WAIT_LINE = "waitline";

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
  std::string currentLine;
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
  void walkInToLine(bool waiting, size_t place);
  // Sets the figure at a counter station's customer place.
  void standAtCounter(const rt::DisplayObjectPtr& counterClip, double scale, double x, double y);
  // Ends the walk and takes up a pose.
  void stopWalking(const char* pose);
  // Where a place in a line stands.
  static double lineSlotX(const OrderScreen& lobby, bool waiting, double place);
  void showLogo(int frame);
  bool isFirstInOrderLine() const;
  double clock() const;

  bool walkStepOn_ = false;
};

}  // namespace varovaZadi
