/*
 * Checks which screens GameModule holds at start-up and after screens are shown, removed or
 * replaced. Most tests call the show and remove methods directly and then look at the owned
 * screens, the open menu labels, the pause flags and the layers' children. Two rules run through
 * them: showing a screen that is already there keeps the one in place, and removing one that is
 * absent changes nothing. The last test swaps the menu host for a recorder to read the parameters
 * a panel is opened with.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameScreen.h"
#include "varovaZadi/screens/SplashScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

// Records what is opened, with the parameters, and closes nothing of its own.
class RecordingMenus : public varovaZadi::MenuScreenHost {
 public:
  void showScreen(const std::string& label, const rt::PropertyBag& params) override {
    shown.push_back(label);
    lastParams = params;
  }
  void removeScreen(const std::string& label) override { removed.push_back(label); }
  // Nothing counts as open here, whatever was shown before.
  int openCount(const std::string&) const override { return 0; }
  std::vector<std::string> registeredLabels() const override { return {}; }
  void setScreenTitle(const std::string&, const std::string&) override {}
  void enableButtons(const std::string&) override {}

  std::vector<std::string> shown, removed;
  // Holds the parameters of the latest showScreen alone, so a test has to read them before the
  // next screen is shown.
  rt::PropertyBag lastParams;
};

// True when none of the ten is held. The list is kept by hand: an object of the day that is
// missing from it could be left over without a test failing.
bool noDayObjects(const GameModule& g) {
  return !g.controls && !g.customerManager && !g.ticketManager && !g.hud && !g.orderScreen && !g.grillScreen &&
         !g.buildScreen && !g.drinkScreen && !g.takeOrderScreen && !g.giveOrderScreen;
}

}  // namespace

TEST(GameModuleStartUp, EndsOnTheTitleWithoutItsIrisAndTheLayersInOrder) {
  GameHarness h;
  GameModule& game = *h.game;
  ASSERT_TRUE(game.splashScreen);
  EXPECT_FALSE(game.splashScreen->useIris);
  EXPECT_EQ(game.userData->whichSlot, 0);
  EXPECT_FALSE(game.isPaused);
  std::vector<std::string> labels = game.menuScreens->registeredLabels();
  // Sorted because the order of registration is not under test; the expected list is alphabetical.
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels, (std::vector<std::string>{"EndOfDay", "FurniShopScreen", "MainMenu", "SlotSelect",
                                              "StartDayPanel", "UpgradeScreen"}));
  EXPECT_TRUE(game.soundManager);
  EXPECT_EQ(game.currentLabel(), "init");
  EXPECT_FALSE(game.isPlaying());

  // Resizer, then the three layers and the border on top.
  ASSERT_EQ(game.getChildAt(0), game.resizerClip);
  ASSERT_EQ(game.resizerClip->numChildren(), 4);
  EXPECT_EQ(game.resizerClip->getChildAt(0), game.gameStage);
  EXPECT_EQ(game.resizerClip->getChildAt(1), game.gameOverlay);
  EXPECT_EQ(game.resizerClip->getChildAt(2), game.badgeOverlay);
  EXPECT_EQ(game.resizerClip->getChildAt(3)->name(), "border_overlay");
  // The layer itself takes no pointer events, but what lies on it does.
  EXPECT_FALSE(game.gameStage->mouseEnabled());
  EXPECT_TRUE(game.gameStage->mouseChildren());
}

TEST(GameModuleScreens, ShowSplashWhileShownStillClosesMenusAndClearsThePause) {
  GameHarness h;
  GameModule& game = *h.game;
  // Kept to compare identity: a title made anew would pass a mere check that one is there.
  varovaZadi::SplashScreen* first = game.splashScreen.get();
  game.menuScreens->showScreen(GameModule::END_OF_DAY);
  game.showMenuScreen();
  ASSERT_TRUE(game.isPaused);
  game.showSplashScreen();
  EXPECT_EQ(game.splashScreen.get(), first);
  EXPECT_EQ(h.open(GameModule::END_OF_DAY), 0);
  EXPECT_EQ(h.open(GameModule::MAIN_MENU), 0);
  EXPECT_FALSE(game.isPaused);
  EXPECT_FALSE(game.wasPaused);
  EXPECT_FALSE(game.isShowingMenu);
}

TEST(GameModuleScreens, RemovingTheMenuRestoresThePauseRememberedWhenItOpened) {
  GameHarness h;
  GameModule& game = *h.game;
  game.removeMenuScreen();  // never opened: the remembered value is false
  EXPECT_FALSE(game.isPaused);
  game.isPaused = true;
  game.showMenuScreen();
  // Cleared by hand while the menu is up, so the true expected after the removal can only come
  // from the value remembered at opening.
  game.isPaused = false;
  game.removeMenuScreen();
  EXPECT_TRUE(game.isPaused);
  game.removeMenuScreen();  // no menu open: the same value again
  EXPECT_TRUE(game.isPaused);
}

TEST(GameModuleScreens, RemoveWithoutItsScreenDoesNothingAndShowMakesOnlyOne) {
  GameHarness h;
  GameModule& game = *h.game;
  game.removeIntroScreen();
  game.removeParadeScreen();
  game.removeSplashScreen();
  game.removeSplashScreen();
  EXPECT_FALSE(game.splashScreen);
  game.showParadeScreen(true);
  auto* parade = game.paradeScreen.get();
  // The different argument makes no new parade; the same object stays and the overlay still has
  // one child.
  game.showParadeScreen(false);
  EXPECT_EQ(game.paradeScreen.get(), parade);
  EXPECT_EQ(game.gameOverlay->numChildren(), 1);
}

TEST(GameModuleScreens, MiniGameWhileOneIsShownKeepsTheDayAndTheTally) {
  GameHarness h;
  GameModule& game = *h.game;
  game.userData->createNewSlot(1, "Pim");
  game.userData->currentDay = 2;
  game.setupGame();
  // Made directly on its holder, because showMiniGameScreen would take the day down first. This
  // way the day, the tally and a mini game stand together when the call below comes.
  game.miniGameScreen.make("");
  game.menuScreens->showScreen(GameModule::END_OF_DAY);
  game.showMiniGameScreen("slots");
  EXPECT_TRUE(game.hud);
  // Still empty, so the request for "slots" did not reach the screen already shown.
  EXPECT_EQ(game.miniGameScreen->forceGame, "");
  EXPECT_EQ(h.open(GameModule::END_OF_DAY), 1);

  // Without one shown, the day and the tally go and the game asked for is made.
  game.removeMiniGameScreen();
  game.showMiniGameScreen("slots");
  EXPECT_TRUE(noDayObjects(game));
  EXPECT_EQ(h.open(GameModule::END_OF_DAY), 0);
  ASSERT_TRUE(game.miniGameScreen);
  EXPECT_EQ(game.miniGameScreen->forceGame, "slots");
}

TEST(GameModuleScreens, QuitToTitleFromTheStartOfDayPanelLeavesNothingOfTheDay) {
  GameHarness h;
  GameModule& game = *h.game;
  game.userData->createNewSlot(2, "Pim");
  game.userData->currentDay = 4;
  // The title has to be gone before the panel is pressed: the wait further down ends as soon as a
  // title is there, and the old one would end it at once.
  game.removeSplashScreen();
  game.setupGame();
  ASSERT_EQ(h.open(GameModule::START_DAY_PANEL), 1);
  ASSERT_TRUE(h.press(GameModule::START_DAY_PANEL, "clickQuit"));
  // The panel plays its closing run before it acts on the press.
  ASSERT_TRUE(h.stepUntil([&] { return static_cast<bool>(game.splashScreen); }, 60));
  EXPECT_TRUE(noDayObjects(game));
  for (const std::string& label : game.menuScreens->registeredLabels()) EXPECT_EQ(h.open(label), 0) << label;
  ASSERT_TRUE(game.splashScreen);
  // Coming back from a day the title opens with its iris, unlike at start-up.
  EXPECT_TRUE(game.splashScreen->useIris);
  h.step(2);  // what the panel's press left for the end of the tick goes cleanly
  // The title's own clip, if it has one, is the one child the layer may still hold.
  EXPECT_EQ(game.gameStage->numChildren(), game.splashScreen->clip ? 1 : 0);
}

TEST(GameModuleScreens, StartOfDayPanelAdvertRequestsFollowTheDay) {
  struct Case {
    bool played;
    double day;
    bool showAd;
    bool hasClickaway;
  };
  // An advert is asked for once a level has been played and the day is 4 or later. Played but
  // earlier, on day 2 or 3, the panel gets showClickaway instead; unplayed, it gets neither, even
  // on day 9.
  const Case cases[] = {{false, 2, false, false}, {false, 9, false, false}, {true, 2, false, true},
                        {true, 3, false, true},   {true, 4, true, false},   {true, 12, true, false}};
  GameHarness h;
  GameModule& game = *h.game;
  auto menus = std::make_unique<RecordingMenus>();
  // Taken before the move below, which leaves `menus` empty; the recorder then lives as long as
  // the game holds it. As it opens no real panel, the rows can follow one another in a single
  // game.
  RecordingMenus& recorded = *menus;
  game.menuScreens = std::move(menus);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "played " << c.played << " day " << c.day);
    game.userData->playedALevel = c.played;
    game.userData->currentDay = c.day;
    game.showStartDayPanel();
    ASSERT_EQ(recorded.shown.back(), GameModule::START_DAY_PANEL);
    // showAd is passed in every row, also when false, whereas showClickaway is left out altogether
    // where it does not apply.
    EXPECT_TRUE(recorded.lastParams.has("showAd"));
    EXPECT_EQ(recorded.lastParams.flag("showAd"), c.showAd);
    EXPECT_EQ(recorded.lastParams.has("showClickaway"), c.hasClickaway);
  }
}
