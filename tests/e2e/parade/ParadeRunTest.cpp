#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/display/StagePath.h"
#include "runtime/platform/LocalStore.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/screens/ParadeScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

// The keys of the floats seen on the street while the parade runs, until
// it has gone.
std::set<std::string> watchTheParade(GameHarness& h, int limit = 4000) {
  std::set<std::string> floats;
  h.stepUntil(
      [&] {
        if (!h.game->paradeScreen) return true;
        for (const auto& part : h.game->paradeScreen->movingParts) {
          const std::string name = part.clip->definition() ? part.clip->definition()->name : "";
          if (name.starts_with("parade_car_")) floats.insert(name.substr(std::string("parade_car_").size()));
        }
        return false;
      },
      limit);
  return floats;
}

bool paradeTipShown(GameHarness& h) {
  auto container = h.menus().screenContainer(GameModule::START_DAY_PANEL);
  auto panel = container && container->numChildren() > 0 ? std::dynamic_pointer_cast<rt::Clip>(container->getChildAt(0)) : nullptr;
  auto tip = panel ? panel->find<rt::DisplayObject>("paradetip") : nullptr;
  return tip && tip->visible();
}

}  // namespace

// A slot past the mascot's arrival, played by pointer from the start-of-day
// panel: "View Parade" runs the parade until the player leaves it and brings
// back a fresh panel that no longer calls for it; "Continue >" runs it
// whole as the first step of the day-start chain, which then goes on into
// the day. The slot learns of both with its next write, the day's tally,
// and the next day's chain leaves the parade out.
TEST(ParadeRun, TheButtonAndTheChainRunTheParadeAndTheSlotRemembersIt) {
  GameHarness h(1280, 720);
  GameModule& game = *h.game;
  varovaZadi::UserData& user = *game.userData;
  user.createNewSlot(1, "Pim");
  game.removeSplashScreen();
  user.currentDay = 10;
  std::fill(user.toppingsRevealed.begin(), user.toppingsRevealed.end(), 1);
  const auto who = [&](const char* name) -> varovaZadi::CustomerRecord& {
    return user.customers.at(static_cast<size_t>(game.customerData->getCustomerIndex(name)));
  };
  who("VantuBrisko").unlocked = true;
  for (const char* served : {"Cyril", "Henrietta", "Quillo", "Tammet"}) {
    who(served).unlocked = true;
    who(served).visits = 3;
  }
  who("Quillo").seal = 3;  // a closer: marches with the closers, not in a set
  user.saveData();
  auto& slot = static_cast<rt::MemoryStore&>(h.platform.stores.open(user.saveSlotPrefix + "1"));

  game.setupGame();
  ASSERT_EQ(h.open(GameModule::START_DAY_PANEL), 1);
  EXPECT_TRUE(h.stepUntil([&] { return paradeTipShown(h); }, 60)) << "two floats have riders nobody has watched";

  // From the button, cut short by its back button once the mascot's float
  // is on its way: a fresh panel.
  ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickParade"));
  ASSERT_TRUE(h.stepUntil([&] { return static_cast<bool>(game.paradeScreen); }, 120));
  EXPECT_TRUE(game.paradeScreen->fromButton);
  EXPECT_EQ(h.open(GameModule::START_DAY_PANEL), 0);
  ASSERT_TRUE(h.stepUntil([&] { return game.paradeScreen->march->whichOrder >= 1; }, 600));
  auto back = game.paradeScreen->clip->find<rt::DisplayObject>("backtogame_btn");
  ASSERT_TRUE(back);
  ASSERT_TRUE(h.driver().click(rt::StagePath::of(*back)));
  watchTheParade(h, 200);
  ASSERT_FALSE(game.paradeScreen) << "the fade ends the parade at once";
  ASSERT_EQ(h.open(GameModule::START_DAY_PANEL), 1);
  EXPECT_EQ(user.seenFloatsInParade, 2);
  EXPECT_FALSE(user.didShowParade);
  h.step(15);
  EXPECT_FALSE(paradeTipShown(h)) << "the fresh panel has nothing new to show";

  // From the chain: the parade first, watched to its end, then the day.
  ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return static_cast<bool>(game.paradeScreen); }, 120));
  EXPECT_FALSE(game.paradeScreen->fromButton);
  EXPECT_TRUE(user.didShowParade);
  EXPECT_EQ(watchTheParade(h), (std::set<std::string>{"vantubrisko", "corvanti", "morvessa", "tolvenna"}));
  ASSERT_FALSE(game.paradeScreen);
  EXPECT_FALSE(game.paydayScreen);
  ASSERT_TRUE(h.stepUntil([&] { return game.controls && game.controls->gameplayTimer > 0; }, 2000));

  // Nothing is written in the middle of a day.
  EXPECT_EQ(slot.get("shownparade")->asBool(), false);
  EXPECT_EQ(slot.get("floatsparade")->asNumber(), 0);

  // The day ends, as the lobby ends it, and its tally writes the slot.
  game.startEndOfDay();
  ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }, 2000));
  EXPECT_EQ(slot.get("shownparade")->asBool(), true);
  EXPECT_EQ(slot.get("floatsparade")->asNumber(), 2);

  // The next day's chain leaves the parade out.
  ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 0; }, 120));
  h.step(2);
  EXPECT_FALSE(game.paradeScreen);
}
