#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "support/DayBot.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/IntroScreen.h"

using testsupport::DayBot;
using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

// A new player's first day, by pointer alone: from the title through a new
// slot and the intro, the tutorial's 25 steps one after another, a press
// the tutorial refuses on the way, the day's second customer served
// without help, and the end-of-day screen. On the plain stage and a wide
// one, whose edges the teacher's cards keep to.
class TutorialDayBot : public ::testing::TestWithParam<std::pair<int, int>> {};

// The title, a new slot, a worker and the whole intro, to the first day's
// lobby.
void openFirstDay(DayBot& bot) {
  GameModule& game = bot.game();
  rt::StageDriver& driver = bot.driver();
  ASSERT_TRUE(driver.waitFor("play_btn", "visible", 300));
  ASSERT_TRUE(driver.click("play_btn"));
  ASSERT_TRUE(driver.waitFor("slot1MC.new_btn", "visible", 120));
  ASSERT_TRUE(driver.waitFor("<slotSelectMC>.slots", "stopped", 120));
  ASSERT_TRUE(driver.click("slot1MC.new_btn"));
  ASSERT_TRUE(driver.waitFor("<slotSelectMC>.character", "stopped", 120));
  ASSERT_TRUE(driver.click("loretta_panel.select_btn"));
  ASSERT_TRUE(bot.waitFor("the intro", [&] { return game.introScreen != nullptr; }, 120));
  ASSERT_TRUE(bot.waitFor("the intro's end", [&] { return game.introScreen == nullptr; },
                          varovaZadi::IntroScreen::LAST_FRAME + 30));
  ASSERT_TRUE(bot.settled("order", 900));
}

TEST_P(TutorialDayBot, ANewPlayerIsLedThroughTheFirstDayToItsEnd) {
  const auto [width, height] = GetParam();
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  GameHarness h(width, height, false);
  h.platform.addSound("buttonclick.wav", 100);
  h.launch();
  DayBot bot(h);
  GameModule& game = bot.game();
  rt::StageDriver& driver = bot.driver();

  ASSERT_NO_FATAL_FAILURE(openFirstDay(bot));
  ASSERT_EQ(game.userData->getDay(), 1);
  ASSERT_TRUE(game.training);
  rt::ClipPtr teacher = game.hud->trainingClip;
  ASSERT_TRUE(teacher);
  const auto at = [&](int step) {
    const bool there = game.training && game.trainingStep == step && teacher->currentFrame() == step;
    if (there) bot.shootIfAsked("day1_step" + std::to_string(step) + "_" + size);
    return there;
  };
  // The day's opening fade ends no step.
  ASSERT_TRUE(at(1));
  // What the step allows is what a player, or a program, sees as pressable.
  const auto pressable = [&](const std::string& path) { return driver.expect(path, "enabled"); };
  EXPECT_TRUE(pressable("grill_btn"));
  EXPECT_FALSE(pressable("build_btn")) << "the tutorial asks for the grill";

  // Step 1 asks for the grill: the build button clicks and does nothing.
  const auto clicks = [&] {
    const auto names = h.platform.mixer.playedNames();
    return std::count(names.begin(), names.end(), "buttonclick.wav");
  };
  const auto clicksBefore = clicks();
  ASSERT_TRUE(driver.click("build_btn"));
  EXPECT_EQ(clicks(), clicksBefore + 1) << "the refused press clicks like any other";
  EXPECT_FALSE(game.hud->duringTransition());
  EXPECT_EQ(game.hud->currentStationName(), "order");
  ASSERT_TRUE(at(1));

  // 1 to 3: the three stations.
  ASSERT_TRUE(bot.goTo("grill"));
  ASSERT_TRUE(at(2));
  ASSERT_TRUE(bot.goTo("build"));
  ASSERT_TRUE(at(3));
  ASSERT_TRUE(bot.goTo("order"));
  ASSERT_TRUE(at(4));

  // 4 to 6: Dottie comes to the counter and dictates her order.
  ASSERT_TRUE(bot.customerAtCounter(900));
  ASSERT_TRUE(at(5));
  ASSERT_TRUE(driver.click(bot.takeOrderButton()));
  ASSERT_TRUE(at(6));
  ASSERT_TRUE(bot.settled("takeOrder", 60));
  ASSERT_TRUE(bot.settled("order", 2000));
  ASSERT_TRUE(at(7));
  ASSERT_EQ(game.ticketManager->tickets.size(), 1u);
  std::shared_ptr<varovaZadi::Ticket> ticket = game.ticketManager->tickets.front();
  EXPECT_EQ(ticket->customerType, 11);
  const varovaZadi::OrderList dottie = {{"bun_heel", {}}, {"patty", 4},     {"cheese", {}},
                                        {"lettuce", {}},  {"mustard", {}}, {"bun_top", {}}};
  ASSERT_EQ(ticket->order, dottie);
  EXPECT_TRUE(pressable(ticket->clip->name()));

  // 7 to 9: the ticket up to the rail, over to the grill, back on the hanger.
  ASSERT_TRUE(bot.carryTicket(*ticket, bot.rail()));
  ASSERT_TRUE(at(8));
  ASSERT_TRUE(bot.goTo("grill"));
  ASSERT_TRUE(at(9));
  ASSERT_TRUE(bot.carryTicket(*ticket, bot.hanger()));
  ASSERT_TRUE(at(10));
  EXPECT_TRUE(pressable("rawstack"));
  EXPECT_FALSE(pressable("boost_btn")) << "the booster waits for a day of its own";

  // 10 to 15: one patty, laid wherever the player likes on the tutorial's
  // slot, looked at, waited on, flipped, waited on, and stacked.
  auto patty = bot.layPatty(0, 0);
  ASSERT_TRUE(patty);
  EXPECT_EQ(game.grillScreen->grillArray[2][1], patty) << "the tutorial's slot";
  ASSERT_TRUE(at(11));
  bot.tap(bot.centreOf(*patty->clip));
  ASSERT_TRUE(patty->hudclip);
  ASSERT_TRUE(at(12));
  // Pressing it while it cooks only warns.
  EXPECT_FALSE(pressable(patty->clip->name()));
  bot.tap(bot.centreOf(*patty->clip));
  EXPECT_EQ(teacher->child<rt::Clip>("warningMC")->currentLabel(), "waitgrill");
  ASSERT_TRUE(at(12));
  ASSERT_TRUE(bot.waitFor("the first side", [&] { return at(13); }, 1000));
  EXPECT_TRUE(pressable(patty->clip->name())) << "now it can be flipped";
  ASSERT_TRUE(bot.flip(*patty));
  ASSERT_TRUE(at(14));
  ASSERT_TRUE(bot.waitFor("the second side", [&] { return at(15); }, 1000));
  ASSERT_TRUE(bot.toCookedStack(*patty));
  ASSERT_TRUE(at(16));

  // 16 to 23: the burger, in Dottie's order, and the ticket onto its tray.
  ASSERT_TRUE(bot.goTo("build"));
  ASSERT_TRUE(at(17));
  int step = 17;
  for (const auto& entry : ticket->order) {
    const std::string control = entry.tag == "patty" ? patty->clip->name() : "build." + entry.tag + "_btn";
    if (entry.tag != "mustard") {
      EXPECT_TRUE(pressable(control)) << entry.tag;
    }
    EXPECT_EQ(pressable("build.bun_top_btn"), entry.tag == "bun_top") << "the top bun waits for its step";
    ASSERT_TRUE(bot.addToBurger(entry.tag, patty)) << entry.tag;
    ASSERT_TRUE(at(++step)) << "after " << entry.tag;
  }
  ASSERT_TRUE(bot.waitFor("the tray", [&] { return bot.burger().trayClip && !bot.burger().animatingTrayIn; }, 120));
  ASSERT_TRUE(at(23));
  ASSERT_TRUE(bot.serve(*ticket));
  ASSERT_TRUE(at(24));
  if (std::getenv("TOLVENNA_SHOT_DIR")) {
    h.step(90);
    bot.shootIfAsked("day1_giveorder_" + size);
  }

  // 24 and 25: back to the build station after the hand-over, then the lobby.
  ASSERT_TRUE(bot.settled("build", 900));
  ASSERT_TRUE(at(25));
  EXPECT_FALSE(game.giveOrderScreen->grade.customerReaction.empty());
  ASSERT_TRUE(bot.goTo("order"));
  EXPECT_FALSE(game.training);
  EXPECT_EQ(game.trainingStep, 26);
  EXPECT_EQ(teacher->currentFrame(), 26);
  EXPECT_EQ(game.customerManager->totalCustomers, 2) << "Oskar comes as the tutorial ends";

  // Oskar, the day's second customer, without the teacher's help.
  auto second = bot.takeOrder();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->customerType, 12);
  ASSERT_TRUE(bot.makeAndServe(*second));

  // Everyone served: the day ends on its tally.
  ASSERT_TRUE(bot.settled("order", 900));
  ASSERT_TRUE(bot.waitFor("the end of the day", [&] { return h.open(GameModule::END_OF_DAY) > 0; }, 600));
  EXPECT_FALSE(game.hud);
  EXPECT_EQ(game.userData->getDay(), 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialDayBot, ::testing::Values(std::make_pair(640, 480), std::make_pair(1280, 720)));

// A player who dawdles over the grill: the patty cooks on while they wait
// to look at it and to flip it, so each waiting step may find its mark
// passed before it begins. Every pace still leads to the tutorial's end.
class SlowTutorial : public ::testing::TestWithParam<int> {};

TEST_P(SlowTutorial, APlayerWhoWaitsAtTheGrillStillFinishesTheTutorial) {
  const int dawdle = GetParam();
  GameHarness h(640, 480, false);
  h.launch();
  DayBot bot(h);
  GameModule& game = bot.game();
  rt::StageDriver& driver = bot.driver();
  ASSERT_NO_FATAL_FAILURE(openFirstDay(bot));
  const auto at = [&](int step) { return game.training && game.trainingStep == step; };

  ASSERT_TRUE(bot.goTo("grill"));
  ASSERT_TRUE(bot.goTo("build"));
  ASSERT_TRUE(bot.goTo("order"));
  ASSERT_TRUE(bot.customerAtCounter(900));
  ASSERT_TRUE(driver.click(bot.takeOrderButton()));
  ASSERT_TRUE(bot.settled("takeOrder", 60));
  ASSERT_TRUE(bot.settled("order", 2000));
  std::shared_ptr<varovaZadi::Ticket> ticket = game.ticketManager->tickets.front();
  ASSERT_TRUE(bot.carryTicket(*ticket, bot.rail()));
  ASSERT_TRUE(bot.goTo("grill"));
  ASSERT_TRUE(bot.carryTicket(*ticket, bot.hanger()));
  auto patty = bot.layPatty(0, 0);
  ASSERT_TRUE(patty);
  ASSERT_TRUE(at(11));

  h.step(dawdle);
  bot.tap(bot.centreOf(*patty->clip));
  ASSERT_TRUE(bot.waitFor("the first side", [&] { return at(13); }, 1000)) << "step " << game.trainingStep;
  h.step(dawdle);
  ASSERT_TRUE(bot.flip(*patty));
  ASSERT_TRUE(bot.waitFor("the second side", [&] { return at(15); }, 1000)) << "step " << game.trainingStep;
  ASSERT_TRUE(bot.toCookedStack(*patty));
  ASSERT_TRUE(at(16));

  ASSERT_TRUE(bot.goTo("build"));
  for (const auto& entry : ticket->order) ASSERT_TRUE(bot.addToBurger(entry.tag, patty)) << entry.tag;
  ASSERT_TRUE(bot.waitFor("the tray", [&] { return bot.burger().trayClip && !bot.burger().animatingTrayIn; }, 120));
  ASSERT_TRUE(bot.serve(*ticket));
  ASSERT_TRUE(bot.settled("build", 900));
  ASSERT_TRUE(bot.goTo("order"));
  EXPECT_FALSE(game.training);
  EXPECT_EQ(game.trainingStep, 26);
}

INSTANTIATE_TEST_SUITE_P(Frames, SlowTutorial, ::testing::Values(0, 300, 450, 900));

}  // namespace
