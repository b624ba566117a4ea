#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "varovaZadi/screens/ParadeMarch.h"

namespace varovaZadi {

class GameModule;

// The parade of the customers the player has served, full screen on the
// overlay: the host with his baton, the mascot's float, the closers, then
// floats of particular customers between marching sets of customers grouped
// by award, the family and the workers' float. Each group comes in on the
// left once the lead of the one before has passed its mark; the last float
// leaving on the right (or the back button) fades the screen, and then it
// leads on: back to a fresh start-of-day panel when opened by its button,
// else on along the day-start chain.
class ParadeScreen {
 public:
  static constexpr double customerStartY = 270;
  static constexpr double carStartY = 336;
  static constexpr double customerScale = 0.21;

  ParadeScreen(GameModule& game, bool fromButton);
  ~ParadeScreen();
  ParadeScreen(const ParadeScreen&) = delete;
  ParadeScreen& operator=(const ParadeScreen&) = delete;

  void setupScreen();
  void updateScreen();
  void clickBackToGame();
  void destroy();

  // Who marches, from the slot and the roster.
  void setupCustomerGroups();
  void releaseNextGroup();
  // The figure's clip name: the worker record's first figure is always
  // built as "Dwight", every later one as "Loretta".
  std::string getCustomerClipName(int customer);
  void buildCustomer(int customer, rt::Clip& figure);
  static void clearCustomer(rt::Clip& figure);

  struct MovingPart {
    rt::ClipPtr clip;
    ParadePartKind kind;
    double width;
  };

  GameModule& gameObj;
  bool fromButton;
  rt::ClipPtr clip;
  std::shared_ptr<rt::DisplayObjectContainer> holder;
  std::optional<ParadeMarch> march;
  std::vector<MovingPart> movingParts;
  double startX = -20;
  bool didStart = false;
  bool didLennart = false;
  // The fade runs once, whoever starts it first.
  bool fadeStarted = false;

 private:
  void releaseWalkers(const ParadeRelease& group);
  void releaseFloat(const ParadeRelease& group);
  // Empties a walker, or a float's seats, of their part clips.
  static void strip(const MovingPart& part);
  rt::ClipPtr fader() const;
  void startFade();
  // Opens the next screen and asks the game module to remove this one.
  void leadOn();

  bool ended_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
