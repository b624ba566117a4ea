#pragma once

#include <string>
#include <vector>

#include "runtime/display/PropertyBag.h"
#include "varovaZadi/screens/ShopScreen.h"

namespace varovaZadi {

struct FurniData;

// The furniture shop between days: every lobby item the store sells, six to
// a set, each bought for banked tips after a yes or no on its panel. Panels
// show how many of the item the player owns, placed pieces included; a
// wallpaper or flooring is sold only once.
class FurniShopScreen : public ShopScreen {
 public:
  FurniShopScreen(GameModule& game, Container screenContainer, const rt::PropertyBag& params = {});
  ~FurniShopScreen() override;

  // Panel p's buy button opens its confirmation; its no closes it again.
  void clickPurchase(int panel);
  void cancelPurchase(int panel);
  // Panel p's yes: buys one of its item.
  void confirmPurchase(int panel);

  // The offered items' tags, taken when the shop opens.
  std::vector<std::string> workingArray;
  // The tag just bought, until its panel has set its fireworks off.
  std::string lastPurchaseTag = "none";

 protected:
  void fillPanel(int p, const rt::ClipPtr& panel) override;

 private:
  const FurniData* itemAt(int panel) const;
  // A wallpaper or flooring once owned is not for sale any more.
  bool soldOut(const FurniData& item) const;
};

}  // namespace varovaZadi
