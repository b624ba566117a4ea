#pragma once

#include <memory>

#include "clips/kitchen/GrillLayout.h"
#include "runtime/display/Clip.h"

namespace varovaZadi {

class GameModule;

// A timer tab taken from the grill: it follows the pointer until released,
// sticks a cooking timer onto the patty it is dropped on, or else flies
// home and reloads its tab.
class CookingTimer : public std::enable_shared_from_this<CookingTimer> {
 public:
  static constexpr double speed = 2;
  // Back to the tab it came from.
  static constexpr double returnX2 = art::kitchen::grill::TAB_X_2, returnY2 = art::kitchen::grill::TAB_Y;
  static constexpr double returnX4 = art::kitchen::grill::TAB_X_4, returnY4 = art::kitchen::grill::TAB_Y;
  static constexpr double returnX6 = art::kitchen::grill::TAB_X_6, returnY6 = art::kitchen::grill::TAB_Y;

  // A new tab of a type (2, 4 or 6) in the container, its top-left at (x, y),
  // already following the pointer.
  static std::shared_ptr<CookingTimer> create(GameModule& game, const rt::ContainerPtr& container, int type,
                                              double x, double y);
  ~CookingTimer();
  CookingTimer(const CookingTimer&) = delete;
  CookingTimer& operator=(const CookingTimer&) = delete;

  void releaseTimer();
  void moveTimer();
  void destroy();
  // The grill tab the timer came from.
  static const char* tabName(int type);

  GameModule& gameObj;
  int type = 2;
  double targetX = 0;
  double targetY = 0;
  rt::ClipPtr clip;
  rt::ContainerPtr container;
  bool isDragging = false;
  bool isMoving = false;

 private:
  CookingTimer(GameModule& game, int timerType) : gameObj(game), type(timerType) {}
  void listen(bool release, bool motion);
  bool destroyed_ = false;
};

}  // namespace varovaZadi
