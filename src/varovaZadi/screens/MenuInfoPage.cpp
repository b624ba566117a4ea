/*
 * Writes the player's day, money, points and rank onto the page and lets the arrows change the
 * worker's hat. fill() reads the user data, then collectHats() lists the owned hats and finds the
 * worn one. A press goes through changeHat(), which stores the choice in the user data before the
 * figures here and at the counter are dressed from it. hatsOwned and currentHatIndex must stay in
 * step, the index being -1 when the worn hat is not in the list.
 */
#include "varovaZadi/screens/MenuInfoPage.h"

#include <algorithm>

#include "api/utils/StringUtility.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/GameModuleParts.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/CounterBackdrop.h"
#include "varovaZadi/screens/MenuRules.h"

namespace varovaZadi {

using api::StringUtility;

MenuInfoPage::MenuInfoPage(GameModule& game, rt::ClipPtr pageClip) : MenuPage(game, std::move(pageClip)) { fill(); }

void MenuInfoPage::fill() {
  const UserData* user = gameObj.userData.get();
  if (!user || !clip) return;
  setText("day.inside.day_txt", "Day " + StringUtility::addCommasToNumber(user->getDay()));
  setText("tips.today_txt", UserData::formatMoney(user->getTipsToday()));
  setText("tips.total_txt", UserData::formatMoney(user->getTipsTotal(true)));
  setText("tips.wage_txt", UserData::formatMoney(user->getWeeklyWage()));
  setText("tips.payday_txt", user->getPaydayMessage());
  setText("points.today_txt", StringUtility::addCommasToNumber(user->getTodayTotalScore()));
  setText("points.total_txt", StringUtility::addCommasToNumber(user->getTotalPoints(true)));
  setText("points.rank_title", user->getRankTitle());

  // fill() can be called again, so the rank picture of the last call is released before a new one
  // is made.
  releasePicture(rankText);
  auto points = part<rt::DisplayObjectContainer>("points");
  if (points && gameObj.gameData) {
    rankText = gameObj.gameData->getTextSheet("large", user->getRank());
    if (rankText) {
      // Centres the picture on x 105 whatever its width: one 60 wide starts at 75.
      rankText->setPosition(105 - rankText->width() / 2, 158);
      points->addChild(rankText);
    }
  }
  setText("points.nextrank.nextrank_txt",
          StringUtility::addCommasToNumber(std::max(0, user->getPointsUntilNextRank(true))));
  if (auto fireworks = part<rt::Clip>("points.fireworks")) fireworks->gotoAndStop(1);

  const bool dwight = user->whichCharacter == "dwight";
  // Hides the figure that is not the player's; any value other than "dwight" leaves loretta on
  // show.
  show(dwight ? "loretta" : "dwight", false);
  for (const char* figure : {"dwight", "loretta"}) {
    if (auto f = part<rt::Clip>(figure)) f->gotoAndPlay("stand");
  }

  // Removed before being added, or a second fill() would make one press change the hat twice.
  listeners_.off(part("hat_left_btn"));
  listeners_.off(part("hat_right_btn"));
  listeners_.on(part("hat_left_btn"), rt::events::kClick, [this] { clickHatLeft(); });
  listeners_.on(part("hat_right_btn"), rt::events::kClick, [this] { clickHatRight(); });
  collectHats();

  releasePicture(backdropBitmap);
  backdropBitmap = addCounterBackdrop(gameObj, part<rt::DisplayObjectContainer>("backdrop_holder"), -20);
  if (!backdropBitmap) {
    // No lobby to copy: the page keeps an empty picture of its own.
    backdropBitmap = std::make_shared<rt::Bitmap>(nullptr, true);
  }
}

void MenuInfoPage::collectHats() {
  const UserData* user = gameObj.userData.get();
  hatsOwned.clear();
  if (!user) return;
  if (gameObj.gameData) {
    for (const Hat& h : gameObj.gameData->hats) {
      // The order follows the game's hat list, not the order of purchase, and so sets what the
      // arrows step through.
      if (user->hasBonus(h.shopID)) hatsOwned.push_back(h.tag);
    }
  }
  const auto worn = std::find(hatsOwned.begin(), hatsOwned.end(), user->wearingHat);
  currentHatIndex = worn == hatsOwned.end() ? -1 : static_cast<int>(worn - hatsOwned.begin());
  writeTally();
  // With one hat or none there is nothing to change to.
  if (hatsOwned.size() <= 1) {
    show("hat_left_btn", false);
    show("hat_right_btn", false);
  }
  setupHat();
}

void MenuInfoPage::writeTally() {
  setText("hat_tally_txt", menu::hatTally(currentHatIndex, static_cast<int>(hatsOwned.size())));
}

void MenuInfoPage::clickHatRight() {
  playClick();
  changeHat(1);
}

void MenuInfoPage::clickHatLeft() {
  playClick();
  changeHat(-1);
}

void MenuInfoPage::changeHat(int direction) {
  UserData* user = gameObj.userData.get();
  const int next = menu::wrapHatIndex(currentHatIndex, direction, static_cast<int>(hatsOwned.size()));
  // A negative index means no hat can be chosen, so nothing is stored.
  if (!user || next < 0) return;
  // Must come before the setupHat() calls, which take the hat from the user data.
  user->wearingHat = hatsOwned[next];
  currentHatIndex = next;
  writeTally();
  setupHat();
  // The workers of the day wear it as soon as the day resumes; the slot
  // keeps it with its next save.
  if (gameObj.orderScreen) gameObj.orderScreen->setupHat();
  if (gameObj.takeOrderScreen) gameObj.takeOrderScreen->setupHat();
  if (gameObj.giveOrderScreen) gameObj.giveOrderScreen->setupHat();
}

void MenuInfoPage::setupHat() {
  if (clip && gameObj.userData) hat.setupHat(*clip, *gameObj.userData);
}

void MenuInfoPage::teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  releasePicture(rankText);
  // The hat and both pictures are taken off here, and tornDown_ keeps the destructor from doing it
  // again.
  hat.remove();
  listeners_.clear();
  releasePicture(backdropBitmap);
}

}  // namespace varovaZadi
