#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "varovaZadi/data/CustomerOrder.h"
#include "varovaZadi/models/BurgerPart.h"

namespace varovaZadi {

class GameModule;
class Ticket;

// The burger being built on the build station's counter and, once its top
// bun has landed, the tray that carries it to the customer with its ticket.
// It keeps its pieces bottom first, decides where a piece released over it
// lands, and gives the reference a landed piece picks its alignment look by.
//
// Positions given to and returned by the drop tests are the build station's
// points for a new piece and burger points (origin at the base, y negative
// upward) for the top piece.
class Burger {
 public:
  // Where a piece released over the burger goes.
  struct Landing {
    bool accepted = false;
    double x = 0;
    double y = 0;
  };

  static constexpr double stackingBufferY = 20;
  static constexpr double stackCenterX = 52;
  static constexpr double trayTargetX = -145;
  static constexpr double trayTargetY = -12;
  static constexpr double trayTweenSpeed = 2;
  static constexpr double burgerBounceDistY = 10;

  // Puts the holder into the container at (x, y).
  Burger(GameModule& game, const rt::ContainerPtr& container, double x, double y);
  ~Burger();
  Burger(const Burger&) = delete;
  Burger& operator=(const Burger&) = delete;

  void addPart(std::shared_ptr<BurgerPart> part);
  void removePart(const BurgerPart* part);
  // The height of the stack: every piece's spacing, and the padding of all
  // but the bottom one.
  double getNextHeight() const;
  // The x of the centre of the highest piece below the top one that can
  // guide a landing piece (no cheese, bacon or sauce); the centre line when
  // there is none.
  double getTopCenterX() const;
  bool isTopOfStack(const BurgerPart* part) const;
  bool hasTopBun() const;
  int getPartsTotal() const { return static_cast<int>(parts.size()); }

  // A new piece of width w released with its top-left at (x, y).
  Landing testNewPiece(double x, double y, double w, const std::string& type, double padding) const;
  // The top piece, held in the burger's clip, released at burger (x, y);
  // lastY is where it was picked up.
  Landing testTopPart(const BurgerPart& part, double x, double y, double lastY) const;
  // The look of an aligned topping (1 to 12, 7 being the held look) or of
  // a sauce splat (6 to 16) for the offset of its centre from the guide.
  static int alignmentFrame(double offset, bool isSauce);
  // The look for a piece landing now.
  int alignmentFrameFor(const BurgerPart& part) const;

  void addTray();
  // A ticket may be dropped on the tray: it has settled, is not leaving,
  // and no ticket is attached or on its way into it.
  bool canTakeTicket() const;
  // Keeps the tray for a ticket gliding into it; false when it cannot take one.
  bool reserveTray(Ticket* ticket);
  void attachTicket(Ticket* ticket);
  void startDeliveringTray();
  // Into the holder of the station it is served at, at that scale and place.
  void moveInto(const rt::ContainerPtr& holder, double scale, double x, double y);
  // The ordered items the burger got right, each once, in burger order.
  std::vector<std::string> getToppingNames(const OrderList& order) const;
  void destroy();

  GameModule& gameObj;
  rt::ContainerPtr container;
  std::shared_ptr<rt::Sprite> holderClip;
  std::shared_ptr<rt::Sprite> clip;
  double targetX;
  double targetY;
  std::vector<std::shared_ptr<BurgerPart>> parts;
  rt::ClipPtr trayClip;
  double trayStartX;
  double burgerTargetY = 0;
  bool animatingTrayIn = false;
  bool animatingTrayOut = false;
  Ticket* attachedTicket = nullptr;
  // The ticket gliding into the tray, which holds it for that ticket alone.
  Ticket* incomingTicket = nullptr;

 private:
  void startMotion();
  void stopMotion();
  void moveTray();
  bool destroyed_ = false;
  bool motionRunning_ = false;
  bool burgerSettled_ = false;
};

}  // namespace varovaZadi
