#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/BuildSurface.h"
#include "varovaZadi/screens/ScreenListeners.h"
#include "varovaZadi/screens/Station.h"

namespace varovaZadi {

class GameModule;
class Burger;
class BurgerTopping;
class SauceBottle;

// The build station: topping trays, sauce bottles, the burger on the counter
// and, while it is shown, the grill's cooked stack. When the top bun lands
// the trays, bottles and stack slide away and the tray comes in under the
// burger; after the give-order station has served it, the station is reset
// for the next burger.
//
// It keeps every topping and bottle it makes, flying or not, and ends them
// when it is destroyed.
class BuildScreen : public Station, public StationSoundRestorer, public BuildSurface {
 public:
  static constexpr double cookedStackTargetX = 120;
  static constexpr double cookedStackTargetY = 285;
  static constexpr double stackTweenSpeed = 2;
  static constexpr double bottlesTweenSpeed = 2;
  static constexpr double toppingStackTweenSpeed = 2;
  // Where the pieces slide to while the tray comes in.
  static constexpr double bottlesAwayX = 330;
  static constexpr double sideTrayHomeOffset = art::kitchen::build::SIDE_TRAY_HOME;
  static constexpr double sideTrayAwayOffset = -160;
  static constexpr double stackAwayDrop = 60;

  explicit BuildScreen(GameModule& game);
  ~BuildScreen() override;

  void attachScreen() override;
  void activateScreen() override;
  void deactivateScreen() override;
  void updateScreen() override;
  void initStationUpgrades() override {}
  void destroy() override;
  void restoreSoundAfterAd() override {}

  void addTray() override;
  void restoreAfterTray();
  // A press on one of the tray buttons, named by the tray's tag and "_btn".
  void clickToppingButton(const std::string& buttonName);
  // "lettuce" of "lettuce_btn"; empty for a name too short to be one.
  static std::string toppingOfButton(const std::string& buttonName);
  void grabTopping(const std::string& tag);
  void removeNewTopping(const BurgerTopping* piece) override;
  void keepTopping(const std::shared_ptr<BurgerTopping>& piece) override;
  void toppingPlaced(const BurgerTopping* piece) override;
  void forgetTopping(const BurgerTopping* piece);

  // The tray a topping is taken from and flies back to: its own tray, or
  // its bin in the side tray.
  rt::ClipPtr trayOf(const std::string& tag) const override;
  // Where a piece of that kind flies back to, in the station's points: the
  // centre of its bin, the centre of the top-bun tray, or the top-left of
  // its cheese tray.
  rt::Point returnPointOf(const std::string& tag) const override;
  // The cooked stack's y while the tray is in, lowered out of the way.
  double stackAwayY() const;
  rt::ClipPtr sideTray() const;
  rt::ClipPtr bottleLayer() const;
  rt::ContainerPtr holder() const override;
  Burger* burger() const override { return currentBurger.get(); }
  rt::ContainerPtr stationClip() const override { return clip; }

  GameModule& gameObj;
  rt::ClipPtr clip;
  std::shared_ptr<Burger> currentBurger;
  std::shared_ptr<BurgerTopping> newTopping;
  bool animateForTray = false;
  std::vector<std::shared_ptr<SauceBottle>> bottles;
  // Pieces flying back to their trays from the burger.
  std::vector<std::shared_ptr<BurgerTopping>> returningToppings;

 private:
  void makeBurger();
  void dropBurger();
  void setUpTrays();
  void slideAway();

  ScreenListeners listeners_{this};
  bool destroyed_ = false;
};

}  // namespace varovaZadi
