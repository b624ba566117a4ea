#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/GameHarness.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

// A player's road through both shops, by pointer presses on named controls.
struct ShopRun {
  // Waits until the shop's set stands still, then presses a control in it.
  bool press(const std::string& shop, const std::string& control) {
    const std::string panels = "<" + shop + ">.panels";
    std::string why;
    if (!h.driver().waitFor(panels, "stopped", 90, &why)) {
      ADD_FAILURE() << panels << ": " << why;
      return false;
    }
    const std::string path = "<" + shop + ">." + control;
    if (!h.driver().waitFor(path, "enabled", 30, &why)) {
      ADD_FAILURE() << path << ": " << why;
      return false;
    }
    return h.driver().click(path);
  }
  // Pages on to the set holding `tag` and buys one of it.
  bool buy(const std::string& tag) {
    const auto tags = game.gameData->getFurniStoreTags();
    const int i = static_cast<int>(std::find(tags.begin(), tags.end(), tag) - tags.begin());
    for (int set = 1; set < i / 6 + 1; ++set) {
      if (!press("furniShopMC", "next_btn")) return false;
    }
    const std::string panel = "panel" + std::to_string(i % 6 + 1);
    return press("furniShopMC", panel + ".purchase_btn") && press("furniShopMC", panel + ".confirm.yes_btn");
  }
  bool leave(const char* shop) {
    return h.clickButton(shop, "clickBackToGame") &&
           h.stepUntil([&] { return h.open(shop) == 0 && h.open(GameModule::START_DAY_PANEL) == 1; }, 60);
  }

  GameHarness h{1280, 720};
  GameModule& game = *h.game;
  varovaZadi::UserData& user = *game.userData;
};

// From the tally of day 1 to the start-of-day panel of day 2, into the
// furniture shop for a poster and a table and back, then into the upgrade
// shop for the doorbell and back; the slot on disk holds all three.
TEST(ShopRun, BuysAPosterATableAndAnUpgradeBetweenTheDays) {
  ShopRun run;
  auto& user = run.user;
  user.createNewSlot(1, "Pim");
  run.game.removeSplashScreen();
  user.todayScore = 300;
  user.todayTips = 40000;
  user.todayCustomers = 4;
  run.game.menuScreens->showScreen(GameModule::END_OF_DAY);
  ASSERT_TRUE(run.h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
  ASSERT_TRUE(run.h.stepUntil([&] { return run.h.open(GameModule::START_DAY_PANEL) == 1; }, 2000));
  ASSERT_EQ(user.currentDay, 2);
  const int banked = user.totalTips;
  ASSERT_GE(banked, 40000);

  const std::string poster = "poster_american", table = "furni_small_table";
  ASSERT_TRUE(run.h.clickButton(GameModule::START_DAY_PANEL, "clickFurniShop"));
  ASSERT_TRUE(run.h.stepUntil([&] { return run.h.open(GameModule::FURNI_SHOP_SCREEN) == 1; }, 120));
  ASSERT_TRUE(run.buy(poster));
  {
    std::string why;
    EXPECT_TRUE(run.h.driver().waitFor("<furniShopMC>.panel1.own_txt", "=1", 1, &why)) << why;
  }
  ASSERT_TRUE(run.buy(table));
  testsupport::saveShotIfAsked(run.h.headless, "shop_run_furniture", 1280, 720);
  ASSERT_TRUE(run.leave(GameModule::FURNI_SHOP_SCREEN));

  ASSERT_TRUE(run.h.clickButton(GameModule::START_DAY_PANEL, "clickUpgradeShop"));
  ASSERT_TRUE(run.h.stepUntil([&] { return run.h.open(GameModule::UPGRADE_SCREEN) == 1; }, 120));
  ASSERT_TRUE(run.press("upgradeShopMC", "panel1.purchase_btn"));
  EXPECT_TRUE(run.h.driver().waitFor("<upgradeShopMC>.panel1.cover", "visible", 1));
  testsupport::saveShotIfAsked(run.h.headless, "shop_run_upgrades", 1280, 720);
  ASSERT_TRUE(run.leave(GameModule::UPGRADE_SCREEN));

  const int spent = run.game.gameData->getFurniFromTag(poster)->price +
                    run.game.gameData->getFurniFromTag(table)->price +
                    run.game.gameData->getUpgradeFromBonusIndex(1)->price;
  EXPECT_EQ(user.totalTips, banked - spent);
  // What the slot on disk holds.
  user.loadData(1);
  EXPECT_EQ(user.getFurniAmount(poster), 1);
  EXPECT_EQ(user.getFurniAmount(table), 1);
  EXPECT_TRUE(user.hasBonus("doorbell"));
  EXPECT_EQ(user.totalTips, banked - spent);
  EXPECT_TRUE(user.hasVisitedFurniShop);
}

}  // namespace
