#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"

namespace varovaZadi {

class GameModule;

// A sauce bottle at the build station. Picked up it tilts as it nears the
// burger, upside down over it; let go over the stack it squirts a splat,
// dips, rises and flies home.
class SauceBottle : public std::enable_shared_from_this<SauceBottle> {
 public:
  // A sauce with the x it stands at on the plain stage.
  struct Spot {
    const char* tag;
    double listedX;
  };
  static const std::array<Spot, 5> bottleSpots;
  static constexpr double spotY = 380;
  static constexpr double tweenSpeed = 2;
  static constexpr double stackingBufferY = 20;
  static constexpr double squirtDropHeight = 20;

  // A bottle at its home in the container.
  static std::shared_ptr<SauceBottle> create(GameModule& game, const std::string& tag,
                                             const rt::ContainerPtr& container);
  ~SauceBottle();
  SauceBottle(const SauceBottle&) = delete;
  SauceBottle& operator=(const SauceBottle&) = delete;

  // Its home x on a stage whose right edge is at `offscreenRight`.
  static double homeX(const std::string& tag, double offscreenRight);
  // The turn in degrees at x: upright at home, upside down from the
  // burger's right side leftward.
  static double tiltAt(double x, double home);

  void clickBottle();
  void releaseBottle();
  void animateBottle();
  void squirtSauce();
  void destroy();

  GameModule& gameObj;
  std::string type;
  rt::ClipPtr clip;
  rt::ContainerPtr container;
  double spotX = 0;
  double spotY_ = spotY;
  bool isDragging = false;
  bool isMoving = false;
  bool returningToSpot = false;
  bool droppingToSquirt = false;
  bool raisingFromSquirt = false;
  double targetX = 0;
  double targetY = 0;

 private:
  SauceBottle(GameModule& game, std::string tag) : gameObj(game), type(std::move(tag)) {}
  void flyHome();
  void startAnimating();
  void listenForRelease(bool on);
  bool destroyed_ = false;
  bool animating_ = false;
};

}  // namespace varovaZadi
