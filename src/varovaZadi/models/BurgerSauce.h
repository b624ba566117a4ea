#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "varovaZadi/models/BurgerPart.h"
#include "varovaZadi/models/KitchenPieces.h"

namespace varovaZadi {

class GameModule;
class Burger;

// A sauce splat: it joins the burger the moment its bottle squirts, falls
// onto the stack faster and faster, splats and settles on the look of its
// offset from the piece below.
class BurgerSauce : public BurgerPart, public std::enable_shared_from_this<BurgerSauce> {
 public:
  static constexpr double startSpeed = 20;
  static constexpr double acceleration = 4;
  static constexpr double maxSpeed = 60;
  static constexpr int firstSplatFrame = 3;
  static constexpr int lastSplatFrame = 5;

  // A splat centred on the station point (x, y), added to the burger at once.
  static std::shared_ptr<BurgerSauce> create(GameModule& game, const std::string& tag, Burger& burger, double x,
                                             double y);
  ~BurgerSauce() override;

  void tweenSauce();
  void destroy() override;

  GameModule& gameObj;
  double clipHeight = 0;
  double currentSpeed = startSpeed;
  double targetX = 0;
  double targetY = 0;
  bool isMoving = true;
  bool placingOnBurger = true;
  bool onBurger = false;
  int targetSauceFrame = 11;

 private:
  explicit BurgerSauce(GameModule& game) : gameObj(game) {}
  void stopMotion();
  bool destroyed_ = false;
  pieces::Motion<BurgerSauce> motion_;
};

}  // namespace varovaZadi
