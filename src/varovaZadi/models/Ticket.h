#pragma once

#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "varovaZadi/data/CustomerOrder.h"

namespace varovaZadi {

class GameModule;
class Burger;

// One order ticket: the player's written copy of a customer's order, its
// state and its picture at once. It drops onto the hanger when the order is
// taken and fills line by line as the customer dictates; then it is frozen
// into one picture and the player carries it between the hanger, the rail
// along the top of the screen and, at last, the finished burger's tray.
//
// Positions are points of the display's `ticket_holder` layer, which lies on
// the stage's origin, and of the tray's own clip once the ticket is on it.
// The clip's origin is the top centre of the paper, where it hangs.
//
// The ticket moves on every shown frame, paused or not. It takes presses as
// a whole; the release that ends a drag is heard on the whole game.
class Ticket {
 public:
  // Fixed geometry (stage points, scales on both axes).
  static constexpr double hangerY = 58;
  static constexpr double hangerScale = 1;
  static constexpr double lineY = 20;
  static constexpr double lineScale = 0.25;
  static constexpr double trayX = 43;
  static constexpr double trayY = 18;
  static constexpr double trayScale = 0.3;
  static constexpr double minGrabScale = 0.25;
  static constexpr double maxGrabScale = 1;
  static constexpr double minGrabY = 15;
  static constexpr double maxGrabY = 180;
  static constexpr double maxGrabBoundsY = 320;
  static constexpr double trayBoundsLeftX = 78;
  static constexpr double trayBoundsRightX = 270;
  static constexpr double trayBoundsTopY = 260;
  // Within this distance of the tray's spot a dragged ticket shrinks toward it.
  static constexpr double trayShrinkDistance = 150;
  // Left of the hanger by this much still counts as a drop on the hanger.
  static constexpr double hangerZoneWidth = 90;
  // How far left of the rail's end a ticket sent there with no place lands at most.
  static constexpr int lineScatter = 30;
  static constexpr double tweenSpeed = 2;
  static constexpr double startingY = -242;
  // The nine lines of a ticket, one per entry of an order.
  static constexpr int LINES = 9;

  Ticket(GameModule& game, int customerType, int ticketNumber);
  ~Ticket();
  Ticket(const Ticket&) = delete;
  Ticket& operator=(const Ticket&) = delete;

  // Shows order line `index` as the customer dictates it.
  void drawTicketDetails(int index);
  // Freezes the ticket into one picture and makes it movable.
  void finishDrawingTicket();

  void moveToHanger();
  // To the rail at `x` (clamped to the rail), or near its right end.
  void moveToLine();
  void moveToLine(double x);
  // Into the current burger's tray, kept where it is on the screen.
  void moveToTray();

  // A press on the ticket, and the release that ends its drag.
  void clickTicket();
  void releaseTicket();
  // One frame of the glide or the drag.
  void updateTicketPosition();
  // The tutorial lets a ticket be taken only at the steps that ask for it.
  bool canClickInTraining() const;
  // Whether a press now picks the ticket up.
  bool pressTakesUp() const;

  // The cook clock of a patty line at cook level 2, 4 or 6: its hand turned
  // to the level, its face shown from 12 o'clock to one eighth past the hand.
  // The take-order station's speech bubble shows the same clock.
  static void drawTicketClock(const rt::ClipPtr& clock, int cookLevel);
  // The number as it is printed: at least two digits.
  static std::string numberText(int ticketNumber);

  // The scale of a dragged ticket standing at (x, y): by its height, by its
  // nearness to the hanger, and shrunk near the tray's spot when the tray
  // can take it (`trayDistance` is negative when it cannot).
  double dragScale(double x, double y, double trayDistance) const;
  // Whether a release at (x, y) falls on the hanger, or on the tray's zone.
  bool inHangerZone(double x) const { return x > hangerX - hangerZoneWidth; }
  static bool inTrayZone(double x, double y) {
    return x >= trayBoundsLeftX && x <= trayBoundsRightX && y >= trayBoundsTopY;
  }

  void destroy();

  GameModule& gameObj;
  int customerType;
  int ticketNumber;
  OrderList order;
  rt::ClipPtr clip;
  // The layer the ticket lives in: the display's `ticket_holder`, then the
  // burger's tray.
  std::weak_ptr<rt::DisplayObjectContainer> container;
  double targetX = 0;
  double targetY = 0;
  double targetScale = 1;
  bool isDragging = false;
  bool isMoving = false;
  bool isDrawingOrder = true;
  bool isOnTray = false;
  bool isDestroyed = false;

  // Derived from the screen's edges (`setupBounds`).
  double hangerX = 558;
  double lineStartX = 22;
  double lineEndX = 433;
  double minGrabZoomX = 458;
  double minGrabX = 22;
  double maxGrabX = 640;

  // The frozen picture; none while the order is dictated.
  std::shared_ptr<rt::Bitmap> image;

 private:
  void setupBounds();
  void startMoving(double x, double y, double scale);
  void glide();
  void arriveOnTray();
  // The drag: the ticket's origin follows the pointer within the drag
  // rectangle, and its size follows where it is.
  void followPointer();
  void startFrameWork();
  void stopFrameWorkWhenIdle();
  // The burger whose tray may take this ticket now; none at any other time.
  Burger* trayBurger() const;
  // How far the ticket stands from the spot in that tray it would glide to;
  // negative when no tray can take it.
  double trayDistance() const;
  // Keeps that tray for this ticket alone; false when there is none.
  bool reserveTray();
  void playSound(const std::string& name) const;

  rt::ContainerPtr ticketLayer() const;
  // Where the paper was pressed, in the ticket's own points.
  rt::Point grabPoint_;
  Burger* trayOwner_ = nullptr;
  bool frameWork_ = false;
  bool listeningForRelease_ = false;
};

}  // namespace varovaZadi
