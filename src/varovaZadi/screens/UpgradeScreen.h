#pragma once

#include <vector>

#include "runtime/display/PropertyBag.h"
#include "varovaZadi/screens/ShopScreen.h"

namespace varovaZadi {

// The upgrade shop between days: every upgrade not yet bought, six to a
// set, each sold for banked tips at one press. A panel bought in this visit
// keeps its place under a cover until the shop closes.
class UpgradeScreen : public ShopScreen {
 public:
  UpgradeScreen(GameModule& game, Container screenContainer, const rt::PropertyBag& params = {});
  ~UpgradeScreen() override;

  // A press on panel p's buy button.
  void clickPurchase(int panel);

  // The offered upgrades' bonus numbers, taken when the shop opens.
  std::vector<int> workingArray;
  // 1 where the offered upgrade at that place was bought in this visit.
  std::vector<int> purchasedToday;

 protected:
  void fillPanel(int p, const rt::ClipPtr& panel) override;
};

}  // namespace varovaZadi
