#include <gtest/gtest.h>

#include <string>

#include "api/assets/MenuScreen.h"
#include "runtime/display/Stage.h"
#include "support/DayBot.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/GameHUD.h"

using testsupport::DayBot;
using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

// Every page of the menu over a day showing a hint card and a ticket on its
// rail, at a small and a wide window: whatever the day shows stays under
// the menu, where no press reaches it. With
// TOLVENNA_SHOT_DIR set each page is written there to look at.
TEST(MenuLook, EveryPageCoversTheDayAtEveryWindow) {
  struct Size {
    int w, h;
  } sizes[] = {{640, 480}, {1920, 1080}};
  for (const Size& size : sizes) {
    const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
    SCOPED_TRACE(tag);
    GameHarness h(size.w, size.h, false);
    h.platform.addSound("buttonclick.wav", 100);
    h.launch();
    DayBot bot(h);
    GameModule& game = bot.game();
    game.userData->createNewSlot(1, "Pim", "loretta");
    game.userData->customers.at(12).unlocked = true;
    game.userData->customers.at(12).visits = 3;
    game.userData->customers.at(12).stars = 4;
    game.userData->currentDay = 2;
    game.removeSplashScreen();
    game.setupGame();
    ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
    ASSERT_TRUE(bot.settled("order", 900));
    ASSERT_TRUE(bot.takeOrder());
    game.hud->showContextTraining("ribbon");
    ASSERT_TRUE(game.hud->trainingClip);
    ASSERT_TRUE(bot.driver().click("menu_btn"));
    const auto settled = [&] {
      api::MenuScreen* frame = h.menus().frame(GameModule::MAIN_MENU);
      return frame && !frame->isEasing() && bot.driver().expect("mainmenuMC.fader", "stopped");
    };
    ASSERT_TRUE(bot.waitFor("the menu", settled, 90));
    const struct {
      const char* button;
      const char* shot;
    } pages[] = {{nullptr, "info"},        {"clickCustomers", "customers"}, {"clickMedals", "badges"},
                 {"clickHelp", "help"},    {"clickCredits", "credits"},     {"clickQuit", "quit"}};
    for (const auto& page : pages) {
      SCOPED_TRACE(page.shot);
      if (page.button) {
        ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, page.button));
      }
      ASSERT_TRUE(bot.waitFor("the page", settled, 90));
      h.step(12);
      bot.shootIfAsked("menu_" + std::string(page.shot) + "_" + tag);
      // Presses across the page never reach the day below.
      for (double x = 40; x < 640; x += 80) {
        for (double y = 60; y < 380; y += 60) {
          rt::DisplayObject* hit = h.headless.stage().hitTarget(bot.design(x, y));
          EXPECT_TRUE(hit == nullptr || !game.hud->clip->contains(hit)) << x << "," << y << ": " << hit->name();
        }
      }
    }
  }
}

}  // namespace
