/*
 * Opens the info menu over a running day and checks what it stops, shows and changes, and that the
 * day afterwards either goes on or is dropped for the title. A test first calls newSlot and edits
 * the user data, then startDay builds the lobby from it; openMenu waits until the menu has eased
 * in, and backToGame until it is gone. Parts of the menu are looked up by path below its clip, so
 * shown gives false and text a marker when there is no menu. Reading music() may itself step
 * frames, since it waits for a fade to end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/assets/SmartButton.h"
#include "runtime/display/StagePath.h"
#include "runtime/platform/LocalStore.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/screens/OrderScreen.h"
#include "varovaZadi/screens/TakeOrderScreen.h"
#include "varovaZadi/screens/menu/MenuDay.h"

using varovaZadi::GameModule;

namespace {

class InfoMenu : public menutest::MenuDay {};

// A worker without a front hat clip gives an empty name, so a comparison fails with a readable
// message and no null is followed.
std::string hatOn(const varovaZadi::WorkerHat& hat) { return hat.hatClipFront ? hat.hatClipFront->symbolName() : ""; }

TEST_F(InfoMenu, PausesTheDayOutOfTheDisplayAndReturnsToItAsItStood) {
  newSlot();
  startDay();
  GameModule& g = game();
  // Someone on the way in, so that there is something to stand still.
  ASSERT_TRUE(h.stepUntil([&] { return !g.customerManager->orderline.empty(); }, 600));
  EXPECT_EQ(music(), "order");

  // Two quick taps open one menu.
  ASSERT_TRUE(h.driver().click("menu_btn"));
  // The result of the second click is left unchecked, as it may find nothing to press. What counts
  // is that one menu is open afterwards.
  h.driver().click("menu_btn");
  ASSERT_TRUE(h.stepUntil([&] { return menu() != nullptr; }, 10));
  EXPECT_EQ(h.open(GameModule::MAIN_MENU), 1);
  EXPECT_TRUE(g.isPaused);
  EXPECT_TRUE(g.isShowingMenu);
  EXPECT_EQ(g.gameStage->parent(), nullptr) << "the day is out of the display, not merely covered";
  EXPECT_EQ(music(), "none");
  EXPECT_EQ(h.menus().screenTitle(GameModule::MAIN_MENU), "INFO");
  for (const char* page : {"customers", "medals", "help", "credits"}) EXPECT_FALSE(shown(page)) << page;
  EXPECT_TRUE(shown("info"));

  // The clock and the walker's position are noted with the menu already open, and must be exactly
  // equal 90 frames later, with no tolerance.
  const double clock = g.controls->gameplayTimer;
  const auto walker = g.customerManager->orderline.front();
  const double x = walker->clip->x();
  h.step(90);
  EXPECT_EQ(g.controls->gameplayTimer, clock);
  EXPECT_EQ(walker->clip->x(), x);

  ASSERT_TRUE(backToGame());
  EXPECT_FALSE(g.isPaused);
  EXPECT_FALSE(g.isShowingMenu);
  ASSERT_EQ(g.gameStage->parent(), g.resizerClip.get());
  // The stage has to return directly below the overlay. Added back on top, it would cover the
  // overlay although its parent was right.
  EXPECT_EQ(g.resizerClip->getChildIndex(g.gameStage.get()) + 1, g.resizerClip->getChildIndex(g.gameOverlay.get()));
  EXPECT_EQ(music(), "order");
  // A few frames are run because an unpaused flag alone does not prove that the clock moves again.
  h.step(5);
  EXPECT_GT(g.controls->gameplayTimer, clock);
}

TEST_F(InfoMenu, TheReturnRestartsTheMusicOfTheStationShownAndTheLobbysFurnitureMusic) {
  newSlot();
  // The tips are there to pay for the jukebox, which is bought and placed before startDay so that
  // the lobby has it from its first frame.
  user().totalTips = 1000000;
  ASSERT_TRUE(user().purchaseFurniture("furni_jukebox"));
  ASSERT_TRUE(user().placeFurniInLobby("furni_jukebox", 0, 1));
  startDay();
  GameModule& g = game();
  const varovaZadi::SoundManager& sound = *g.soundManager;
  struct Case {
    const char* station;
    const char* music;
  } cases[] = {{"order", "order"}, {"grill", "grill"}, {"build", "build"}, {"order", "order"}};
  // The day begins at the order station, so the first round needs no click. The last round comes
  // back from the build station, where the jukebox was silent, and shows that it is heard again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.station);
    if (g.hud->currentStationName() != c.station) {
      ASSERT_TRUE(h.driver().click(std::string(c.station) + "_btn"));
      ASSERT_TRUE(arrived(c.station));
    }
    const bool lobby = std::string(c.station) == "order";
    if (lobby) {
      EXPECT_GT(sound.track_jukebox->volume(), 0);
    }
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(music(), "none");
    // The jukebox plays on a track of its own, so the station's music being "none" says nothing
    // about it and its volume is checked separately.
    EXPECT_EQ(sound.track_jukebox->volume(), 0);
    ASSERT_TRUE(backToGame());
    EXPECT_EQ(music(), c.music);
    // This holds both ways: the jukebox must sound again in the lobby and must stay silent on
    // return to the grill or build station.
    EXPECT_EQ(sound.track_jukebox->volume() > 0, lobby);
  }

  // At the counter, taking an order, the lobby's music goes on.
  ASSERT_TRUE(h.stepUntil([&] { return h.driver().expect("takeorder_btn", "visible"); }, 3000));
  ASSERT_TRUE(h.driver().click("takeorder_btn"));
  ASSERT_TRUE(arrived("takeOrder"));
  ASSERT_TRUE(openMenu());
  ASSERT_TRUE(backToGame());
  EXPECT_EQ(music(), "order");
}

TEST_F(InfoMenu, BackInTheLobbyTheWaitingCustomerDancesToTheJukeboxAgain) {
  newSlot();
  user().totalTips = 1000000;
  ASSERT_TRUE(user().purchaseFurniture("furni_jukebox"));
  ASSERT_TRUE(user().placeFurniInLobby("furni_jukebox", 0, 1));  // in reach of the first who waits
  startDay();
  GameModule& g = game();
  ASSERT_TRUE(h.stepUntil([&] { return h.driver().expect("takeorder_btn", "visible"); }, 3000));
  ASSERT_TRUE(h.driver().click("takeorder_btn"));
  ASSERT_TRUE(arrived("takeOrder"));
  // Nothing is clicked here: the dictation itself leads back to the lobby when the order is
  // complete.
  ASSERT_TRUE(arrived("order"));
  // A reference to the live line, not a copy, so the waits below see customers join it.
  const auto& waiting = g.customerManager->waitline;
  // The customer must have stopped walking before the player leaves, so that one standing customer
  // is there to be given a dance on the way back in.
  ASSERT_TRUE(h.stepUntil([&] { return waiting.size() == 1 && !waiting.front()->isWalking; }, 600));
  // The lobby hands out what the waiting do each time the player comes in.
  ASSERT_TRUE(h.driver().click("grill_btn"));
  ASSERT_TRUE(arrived("grill"));
  ASSERT_TRUE(h.driver().click("order_btn"));
  ASSERT_TRUE(arrived("order"));
  // The label is read afresh on each call, and any label with "dance" in it will do, whichever
  // dance was handed out.
  const auto dancing = [&] { return waiting.front()->clip->currentLabel().find("dance") != std::string::npos; };
  ASSERT_TRUE(h.stepUntil(dancing, 30));

  ASSERT_TRUE(openMenu());
  ASSERT_TRUE(backToGame());
  EXPECT_GT(g.soundManager->track_jukebox->volume(), 0);
  EXPECT_TRUE(h.stepUntil(dancing, 30)) << waiting.front()->clip->currentLabel();
}

TEST_F(InfoMenu, TheHatArrowsWrapThroughTheOwnedHatsAndTheWorkersWearTheChoiceAfterwards) {
  newSlot();
  // The visor is free; two more are bought.
  user().bonusUpgrades[8] = 1;   // wintercap
  user().bonusUpgrades[18] = 1;  // crown
  startDay();
  ASSERT_TRUE(openMenu());
  // The tally is the worn hat's place among the owned hats, then their number: the visor is first
  // of three.
  EXPECT_EQ(text("info.hat_tally_txt"), "1/3");
  EXPECT_TRUE(shown("info.hat_left_btn"));
  // The same container is kept through all the taps, so its child count shows whether a new hat
  // replaces the old one or piles up on it.
  auto hair = part<rt::DisplayObjectContainer>("info.dwight.hair");
  ASSERT_TRUE(hair);
  ASSERT_EQ(hair->numChildren(), 1);
  EXPECT_EQ(hair->getChildAt(0)->symbolName(), "newworkerhat_male_visor");

  ASSERT_TRUE(tap("info.hat_left_btn"));  // from the first to the last
  EXPECT_EQ(text("info.hat_tally_txt"), "3/3");
  EXPECT_EQ(user().wearingHat, "crown");
  ASSERT_EQ(hair->numChildren(), 1) << "the hat before is taken off";
  EXPECT_EQ(hair->getChildAt(0)->symbolName(), "newworkerhat_male_crown");
  ASSERT_TRUE(tap("info.hat_right_btn"));  // from the last to the first
  EXPECT_EQ(user().wearingHat, "visor");
  ASSERT_TRUE(tap("info.hat_right_btn"));
  EXPECT_EQ(text("info.hat_tally_txt"), "2/3");
  EXPECT_EQ(user().wearingHat, "wintercap");
  ASSERT_TRUE(backToGame());
  GameModule& g = game();
  // The menu only showed its own worker; these are the workers of three screens that were built
  // before the hat was changed.
  EXPECT_EQ(hatOn(g.orderScreen->hat), "newworkerhat_male_wintercap");
  EXPECT_EQ(hatOn(g.takeOrderScreen->hat), "newworkerhat_male_wintercap");
  EXPECT_EQ(hatOn(g.giveOrderScreen->hat), "newworkerhat_male_wintercap");
}

TEST_F(InfoMenu, TheHatTallyShowsHatsOwnedAndAWornHatNotAmongThem) {
  struct Case {
    const char* worn;
    bool ownsMore;
    const char* tally;
    bool arrows;
    const char* afterRight;
  } cases[] = {
      {"visor", false, "1/1", false, nullptr},
      {"piratehat", true, "0/2", true, "visor"},  // worn, yet not bought in this slot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worn);
    newSlot();
    if (c.ownsMore) user().bonusUpgrades[13] = 1;  // captainhat
    user().wearingHat = c.worn;
    startDay();
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(text("info.hat_tally_txt"), c.tally);
    // With a single hat that is already worn there is nothing to switch to, and both arrows are
    // hidden.
    EXPECT_EQ(shown("info.hat_left_btn"), c.arrows);
    EXPECT_EQ(shown("info.hat_right_btn"), c.arrows);
    if (c.afterRight) {
      ASSERT_TRUE(tap("info.hat_right_btn"));
      EXPECT_EQ(user().wearingHat, c.afterRight);
      EXPECT_EQ(text("info.hat_tally_txt"), "1/2");
    }
    // Each round quits to the title, because startDay in the next one begins by removing the
    // splash screen.
    ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickQuit"));
    ASSERT_TRUE(h.stepUntil([&] { return h.driver().expect("yes_btn", "visible"); }, 10));
    ASSERT_TRUE(h.driver().click("yes_btn"));
    ASSERT_TRUE(h.stepUntil([&] { return game().splashScreen != nullptr; }, 30));
  }
}

TEST_F(InfoMenu, TheInfoPageShowsTheDaysFigures) {
  newSlot();
  // This replaces the day 2 set by newSlot, to bring a thousands separator into the title.
  user().currentDay = 1024;
  user().totalTips = 123456;
  user().todayTips = 250;
  user().todayScore = 1200;
  user().totalScore = 900000;
  startDay();
  ASSERT_TRUE(openMenu());
  EXPECT_EQ(text("info.day.inside.day_txt"), "Day 1,024");
  EXPECT_EQ(text("info.tips.today_txt"), "$2.50");
  // The totals shown include today's figures: 123456 and 250 cents make 123706, or $1,237.06, and
  // 900000 and 1200 points make 901,200.
  EXPECT_EQ(text("info.tips.total_txt"), "$1,237.06");
  EXPECT_EQ(text("info.tips.payday_txt"), user().getPaydayMessage());
  EXPECT_EQ(text("info.points.today_txt"), "1,200");
  EXPECT_EQ(text("info.points.total_txt"), "901,200");
  // Past the next rank's limit: never below 0.
  EXPECT_EQ(text("info.points.nextrank.nextrank_txt"), "0");
  EXPECT_FALSE(shown("info.loretta"));
  EXPECT_TRUE(shown("info.dwight"));
}

TEST_F(InfoMenu, QuitAsksFirstNoGoesOnAndYesDropsTheDayForTheTitle) {
  newSlot();
  startDay();
  GameModule& g = game();
  // The cast relies on the harness keeping its stores in memory, which is what gives access to the
  // flush count. The name ends in 1, the slot that newSlot creates.
  auto& slot = static_cast<rt::MemoryStore&>(h.platform.stores.open(user().saveSlotPrefix + "1"));
  // Counted after the day has started, so that saves made while setting it up do not matter.
  const int flushes = slot.flushCount();
  ASSERT_TRUE(openMenu());
  // Another section than the first is opened, so that answering no can be seen to keep it and not
  // fall back to the info page.
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickHelp"));
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickQuit"));
  EXPECT_TRUE(shown("confirmquit"));
  EXPECT_FALSE(h.driver().expect("btn_clickBackToGame", "enabled"));
  EXPECT_FALSE(h.driver().expect("btn_clickInfo", "enabled"));
  ASSERT_TRUE(h.driver().click("no_btn"));
  EXPECT_FALSE(shown("confirmquit"));
  EXPECT_TRUE(h.driver().expect("btn_clickBackToGame", "enabled"));
  EXPECT_TRUE(shown("help")) << "the section shown stays";
  EXPECT_EQ(h.menus().screenTitle(GameModule::MAIN_MENU), "HELP");

  // A change made during the day gives the quit something it could save; the unchanged flush count
  // then shows that it did not.
  user().todayTips = 777;
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickQuit"));
  ASSERT_TRUE(h.driver().click("yes_btn"));
  ASSERT_TRUE(h.stepUntil([&] { return g.splashScreen != nullptr; }, 30));
  EXPECT_EQ(h.open(GameModule::MAIN_MENU), 0);
  EXPECT_FALSE(g.hud);
  EXPECT_FALSE(g.isPaused);
  // The open menu had taken the stage out of the display, so quitting has to put it back even
  // though the day is gone.
  EXPECT_EQ(g.gameStage->parent(), g.resizerClip.get());
  EXPECT_EQ(slot.flushCount(), flushes) << "nothing of the day is saved";
}

TEST_F(InfoMenu, APressOnTheShownSectionOnlyClicks) {
  newSlot();
  startDay();
  ASSERT_TRUE(openMenu());
  auto fader = part<rt::Clip>("fader");
  ASSERT_TRUE(fader);
  // The fader must have finished its opening run first, or its frame would change for reasons
  // unrelated to the press.
  ASSERT_TRUE(h.stepUntil([&] { return !fader->isPlaying(); }, 30));
  const int frame = fader->currentFrame();
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickInfo"));
  EXPECT_EQ(fader->currentFrame(), frame);
  EXPECT_FALSE(fader->isPlaying());
  // The counterpart: a press on a different section does start the fader, which shows that the
  // still fader above was no accident of timing.
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickCredits"));
  EXPECT_TRUE(fader->isPlaying());
  EXPECT_EQ(h.menus().screenTitle(GameModule::MAIN_MENU), "CREDITS");
  EXPECT_TRUE(shown("credits"));
  EXPECT_FALSE(shown("info"));
}

}  // namespace
