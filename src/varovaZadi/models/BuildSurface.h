#pragma once

#include <memory>
#include <string>

#include "clips/kitchen/BuildLayout.h"
#include "runtime/display/Clip.h"

namespace varovaZadi {

class Burger;
class BurgerTopping;

// What the build station's pieces (toppings, sauce bottles and splats,
// patties from the cooked stack, the ticket dropped on the tray) need of the
// station: the burger on its counter, its clip and layers, and the trays
// toppings are taken from and fly back to.
class BuildSurface {
 public:
  static constexpr double burgerX = 250;
  static constexpr double burgerY = 322;
  static constexpr double stackCenterX = 52;
  static constexpr double toppingScale = art::kitchen::build::PIECE_SCALE;

  virtual ~BuildSurface() = default;

  // The burger being built, or none.
  virtual Burger* burger() const = 0;
  // The station's clip, in whose points the burger's base and the trays
  // stand; the layer held pieces are dragged in.
  virtual rt::ContainerPtr stationClip() const = 0;
  virtual rt::ContainerPtr holder() const = 0;

  // The tray a topping is taken from and flies back to, and the point it
  // flies back to in the station's points.
  virtual rt::ClipPtr trayOf(const std::string& tag) const = 0;
  virtual rt::Point returnPointOf(const std::string& tag) const = 0;
  // That piece is the topping just taken no more (it is on the burger).
  virtual void toppingPlaced(const BurgerTopping* piece) = 0;
  // A topping that has left the burger flies back in no list of the burger's.
  virtual void keepTopping(const std::shared_ptr<BurgerTopping>& piece) = 0;
  // A topping back on its tray ends.
  virtual void removeNewTopping(const BurgerTopping* piece) = 0;
  // The top bun has landed: the tray comes in.
  virtual void addTray() = 0;
};

}  // namespace varovaZadi
