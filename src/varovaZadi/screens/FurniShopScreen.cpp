/*
 * Sells furniture from a list of tags copied out of the game data when the screen is built. The
 * list's length sets up the panels, and from then on a panel number is turned back into an item
 * through the pager, both when a panel is filled and when one of its buttons is pressed. A
 * purchase takes two presses: the first opens the panel's confirmation, the second buys, after
 * which the panels are refilled to show the new amount owned and what the remaining tips can buy.
 */
#include "varovaZadi/screens/FurniShopScreen.h"

#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

FurniShopScreen::FurniShopScreen(GameModule& game, Container screenContainer, const rt::PropertyBag&)
    : ShopScreen(game, std::move(screenContainer), FURNI_SHOP) {
  if (gameObj.gameData) workingArray = gameObj.gameData->getFurniStoreTags();
  setupScreen(static_cast<int>(workingArray.size()));
  onPanelPress("purchase_btn", [this](int p) { clickPurchase(p); });
  onPanelPress("confirm.yes_btn", [this](int p) { confirmPurchase(p); });
  onPanelPress("confirm.no_btn", [this](int p) { cancelPurchase(p); });
}

FurniShopScreen::~FurniShopScreen() { destroy(); }

const FurniData* FurniShopScreen::itemAt(int panel) const {
  // Null stands for a missing pager or game data as well as for a panel with no item, so callers
  // test the result before using it.
  if (!pager || !pager->holdsItem(panel) || !gameObj.gameData) return nullptr;
  return gameObj.gameData->getFurniFromTag(workingArray[static_cast<size_t>(pager->positionAt(panel))]);
}

bool FurniShopScreen::soldOut(const FurniData& item) const {
  const bool once = item.type == FurniData::TYPE_WALLPAPER || item.type == FurniData::TYPE_FLOORING;
  return once && gameObj.userData && gameObj.userData->getFurniAmount(item.tag, true) > 0;
}

void FurniShopScreen::fillPanel(int p, const rt::ClipPtr& panel) {
  const FurniData* item = itemAt(p);
  if (!item) {
    panel->setVisible(false);
    return;
  }
  panel->setVisible(true);
  const int owned = gameObj.userData ? gameObj.userData->getFurniAmount(item->tag, true) : 0;
  setText(panel, "title_txt", item->title);
  setText(panel, "info_txt", item->description);
  setText(panel, "effect_txt", item->effect);
  setText(panel, "own_txt", std::to_string(owned));
  setShown(panel, "purchasedbg", owned > 0);
  setText(panel, "price_txt", ShopPager::priceText(item->price));
  const bool affordable = item->price <= bankedTips();
  // At most one of the two buttons shows: at a price of 120 with 100 banked it is
  // needmoretips_btn, with 120 banked purchase_btn, and for an owned wallpaper neither.
  const bool forSale = !soldOut(*item);
  setShown(panel, "purchase_btn", forSale && affordable);
  setShown(panel, "needmoretips_btn", forSale && !affordable);
  if (auto thumb = partOf<rt::Clip>(panel, "thumb")) thumb->gotoAndStop(item->tag);
  if (lastPurchaseTag == item->tag) {
    if (auto fireworks = partOf<rt::Clip>(panel, "fireworks")) fireworks->gotoAndPlay(2);
    // Cleared once matched, so a later refill of the panel does not set the fireworks off again.
    lastPurchaseTag = "none";
  }
  setShown(panel, "confirm", false);
}

void FurniShopScreen::clickPurchase(int panel) {
  if (!itemAt(panel)) return;
  setShown(pager->panel(panel), "confirm", true);
}

void FurniShopScreen::cancelPurchase(int panel) {
  if (pager) setShown(pager->panel(panel), "confirm", false);
}

void FurniShopScreen::confirmPurchase(int panel) {
  UserData* user = gameObj.userData.get();
  const FurniData* item = itemAt(panel);
  if (!user || !item || soldOut(*item)) return;
  if (!completePurchase(user->purchaseFurniture(item->tag))) return;
  // Set before the refill, because fillPanel compares it with each item's tag to find the panel
  // that celebrates.
  lastPurchaseTag = item->tag;
  populatePanels();
}

}  // namespace varovaZadi
