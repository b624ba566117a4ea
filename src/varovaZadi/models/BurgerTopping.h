#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "varovaZadi/models/BurgerPart.h"
#include "varovaZadi/models/KitchenPieces.h"

namespace varovaZadi {

class GameModule;
class BuildSurface;
class Burger;

// One topping piece at the build station: taken from its tray, dragged,
// dropped on the burger or flown back to its tray; once on the burger the
// top piece may be picked up and moved again.
class BurgerTopping : public BurgerPart, public std::enable_shared_from_this<BurgerTopping> {
 public:
  // One kind of topping, with the stack values as drawn at full size.
  struct Kind {
    const char* tag;
    bool onSideTray;
    bool alignFrames;
    double spacing;
    double padding;
    bool draggable;
  };
  static const std::array<Kind, 12> toppingTypes;
  static const Kind* kindOf(const std::string& tag);
  // A table value at the build station's scale, rounded halves up.
  static double scaled(double value);
  static bool isCheese(const std::string& tag);
  static constexpr int heldFrame = 7;
  static constexpr double tweenSpeed = 2;
  static constexpr double stackingBufferY = 20;

  // A piece centred on (x, y) in the container; with dragging it is taken
  // up at once.
  static std::shared_ptr<BurgerTopping> create(GameModule& game, const std::string& tag,
                                               const rt::ContainerPtr& container, double x, double y, bool dragging);
  ~BurgerTopping() override;

  void clickTopping();
  void releaseTopping();
  void tweenTopping();
  bool isCheese() const { return isCheese(type); }
  void destroy() override;
  bool isDestroyed() const { return destroyed_; }

  GameModule& gameObj;
  double clipHeight = 0;
  bool hasAlignFrames = false;
  bool usesSideTray = false;
  bool canDrag = true;
  bool onBurger = false;
  bool isDragging = false;
  bool isMoving = false;
  bool placingOnBurger = false;
  bool returningToTray = false;
  double targetX = 0;
  double targetY = 0;
  double lastX = 0;
  double lastY = 0;

 private:
  explicit BurgerTopping(GameModule& game) : gameObj(game) {}
  void flyBackToTray(BuildSurface& build);
  void arrive();
  void startMotion();
  void stopMotion();
  void listenForRelease(bool on);
  void moveClipInto(const rt::ContainerPtr& target);
  void playSound(const char* name) const;

  bool destroyed_ = false;
  pieces::Motion<BurgerTopping> motion_;
};

}  // namespace varovaZadi
