/*
 * Lists the upgrades on offer and sells them, on top of the paging and payment it gets from
 * ShopScreen. The constructor takes the list of available bonuses once; fillPanel draws a panel
 * from its position in that list, and clickPurchase buys, marks the position and redraws the
 * panels.
 */
#include "varovaZadi/screens/UpgradeScreen.h"

#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

UpgradeScreen::UpgradeScreen(GameModule& game, Container screenContainer, const rt::PropertyBag&)
    : ShopScreen(game, std::move(screenContainer), UPGRADE_SHOP) {
  if (gameObj.userData) workingArray = gameObj.userData->getAvailableBonuses();
  // Runs parallel to workingArray, one mark per position. The list does not shrink after a
  // purchase, so positions stay valid for the whole visit.
  purchasedToday.assign(workingArray.size(), 0);
  setupScreen(static_cast<int>(workingArray.size()));
  onPanelPress("purchase_btn", [this](int p) { clickPurchase(p); });
}

UpgradeScreen::~UpgradeScreen() { destroy(); }

void UpgradeScreen::fillPanel(int p, const rt::ClipPtr& panel) {
  const size_t i = static_cast<size_t>(pager->positionAt(p));
  // holdsItem is tested before workingArray is indexed, since a panel on a partly filled set may
  // have no item; such a panel is hidden.
  const Upgrade* upgrade =
      pager->holdsItem(p) && gameObj.gameData ? gameObj.gameData->getUpgradeFromBonusIndex(workingArray[i]) : nullptr;
  if (!upgrade) {
    panel->setVisible(false);
    return;
  }
  panel->setVisible(true);
  if (purchasedToday[i] == 1) {
    setShown(panel, "cover", true);
    return;
  }
  setShown(panel, "cover", false);
  setText(panel, "title_txt", upgrade->title);
  setText(panel, "info_txt", upgrade->description);
  setText(panel, "effect_txt", upgrade->effect);
  setText(panel, "price_txt", ShopPager::priceText(upgrade->price));
  // An upgrade owned already, in this visit or not, is never sold again.
  const bool owned = gameObj.userData && gameObj.userData->hasBonus(workingArray[i]);
  setShown(panel, "purchase_btn", upgrade->price <= bankedTips() && !owned);
  if (auto thumb = partOf<rt::Clip>(panel, "thumb")) thumb->gotoAndStop(upgrade->tag);
}

void UpgradeScreen::clickPurchase(int panel) {
  UserData* user = gameObj.userData.get();
  if (!pager || !user || !pager->holdsItem(panel)) return;
  const size_t i = static_cast<size_t>(pager->positionAt(panel));
  // Tested again here because the press handler is public and does not rely on the button being
  // hidden.
  if (purchasedToday[i] == 1 || user->hasBonus(workingArray[i])) return;
  if (!completePurchase(user->purchaseBonus(workingArray[i]))) return;
  purchasedToday[i] = 1;
  populatePanels();
}

}  // namespace varovaZadi
