#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameScreen.h"

namespace testsupport {

// A visit to the prize arcade from a day's tally, as the end-to-end runs
// play it: a new slot on that day with one ticket, "Continue >" on the
// tally, and Play; then, once the game is over, on to the next day's panel.
class ArcadeDay {
 public:
  explicit ArcadeDay(int tallyDay, int width = 1280, int height = 720) : h(width, height) {
    user.createNewSlot(1, "Pim");
    game.removeSplashScreen();
    user.currentDay = tallyDay;
    user.todayScore = 200;
    user.todayTips = 900;
    user.todayCustomers = 2;
    user.totalTickets = 1;
    user.saveData();
  }

  // The arcade screen's label now; empty when it is not open.
  std::string label() const {
    return game.miniGameScreen && game.miniGameScreen->clip ? game.miniGameScreen->clip->currentLabel() : "";
  }
  // From the tally to the arcade's offer of `type`, then Play pressed.
  bool play(const std::string& type) {
    game.menuScreens->showScreen(varovaZadi::GameModule::END_OF_DAY);
    if (!h.clickButton(varovaZadi::GameModule::END_OF_DAY, "clickContinue")) return false;
    if (!h.stepUntil([&] { return label() == "waiting"; }, 900)) return false;
    EXPECT_EQ(game.miniGameScreen->whichGame, type);
    if (game.miniGameScreen->whichGame != type || !h.driver().click("miniGameScreen.play_btn")) return false;
    return h.stepUntil([&] { return game.miniGameScreen && game.miniGameScreen->miniGame; }, 400);
  }
  // The game being played, as its own class; null once it is gone.
  template <class Game>
  Game* playing() const {
    return game.miniGameScreen ? dynamic_cast<Game*>(game.miniGameScreen->miniGame.get()) : nullptr;
  }
  bool prizeShown(int limit = 400) {
    return h.stepUntil([&] { return label() == "showprize"; }, limit);
  }
  // The title the prize panel gives the piece won.
  std::string prizeTitle() const {
    auto title = game.miniGameScreen ? game.miniGameScreen->clip->find<rt::TextField>("prizepanel.furnipanel.title_txt")
                                     : nullptr;
    return title ? title->text() : "";
  }
  // After the next day's panel: the slot on disk holds the piece won, the
  // ticket spent, and the play and the prize counted for the game.
  void expectPrizeKept(int index, const std::string& tag) {
    user.loadData(1);
    EXPECT_TRUE(user.alreadyOwnsFurniture(tag)) << tag;
    EXPECT_EQ(user.totalTickets, 0);
    EXPECT_EQ(user.minigamesPlayed[static_cast<size_t>(index)], 1);
    EXPECT_EQ(user.minigamePrizes[static_cast<size_t>(index)], 1);
  }
  // On to the next day's start-of-day panel, the arcade gone.
  bool nextDay() {
    return h.stepUntil([&] { return h.open(varovaZadi::GameModule::START_DAY_PANEL) == 1; }, 600) &&
           !game.miniGameScreen;
  }

  GameHarness h;
  varovaZadi::GameModule& game = *h.game;
  varovaZadi::UserData& user = *game.userData;
};

}  // namespace testsupport
