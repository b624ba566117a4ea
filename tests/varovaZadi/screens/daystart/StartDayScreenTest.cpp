/*
 * Checks the screen that opens a day: its day number, the worker with the hat, the two lineup
 * customers on the street, and the handover to play. Most of the setup comes from the fixture,
 * which builds a day with this screen closed so that a test can open it itself; the day one test
 * instead lets the game's own setup open it. Customers are recognised by the definition name of
 * the head part built into their figure. Once the clip has played out, the screen is gone and its
 * figures are emptied, so tests keep their own pointers to what they examine afterwards.
 */
#include "DayStartFixture.h"

#include "runtime/display/Stage.h"
#include "support/ScreenShot.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/StartDayScreen.h"

namespace daystarttest {
namespace {

using varovaZadi::StartDayScreen;

class StartDay : public DayStart {
 protected:
  StartDayScreen& open() {
    game().showStartDayScreen();
    EXPECT_TRUE(game().startDayScreen);
    return *game().startDayScreen;
  }
  // The clip name of the customer built into a figure, from its head part.
  static std::string dressedAs(const rt::ClipPtr& figure) {
    auto part = figure ? figure->find<rt::Clip>("head.clip") : nullptr;
    return part && part->definition() ? part->definition()->name : "<none>";
  }
};

TEST_F(StartDay, ShowsTheDayTheWorkerWithTheHatAndTheFirstTwoOfTheLineup) {
  struct Case {
    const char* worker;
    const char* hat;
    double day;
  };
  for (const Case& c : {Case{"dwight", "visor", 4}, Case{"loretta", "sombrero", 17}}) {
    SCOPED_TRACE(c.worker);
    buildDay(c.day, c.worker);
    user().wearingHat = c.hat;
    // Set to another rate before the screen opens, so that the 30 found at the end must come from
    // opening it.
    h.headless.stage().setFrameRate(24);
    StartDayScreen& screen = open();
    const rt::Clip& clip = *screen.clip;
    EXPECT_TRUE(onTopOfOverlay(screen.clip));
    // Cast to a whole number first, as std::to_string of the double 4 would give "4.000000".
    const std::string day = std::to_string(static_cast<int>(c.day));
    for (const char* field : {"dayMC.clip.day_text", "dayMC.clip.day_shadow", "dayMC.novantuclip.day_text",
                              "dayMC.novantuclip.day_shadow"}) {
      EXPECT_EQ(textOf(clip, field), day) << field;
    }
    EXPECT_EQ(textOf(clip, "dayMC.novantuclip.return_txt"), "");
    EXPECT_FALSE(clip.findByPath("dayMC.clip")->visible());
    EXPECT_TRUE(clip.findByPath("dayMC.novantuclip")->visible());

    const bool male = std::string(c.worker) == "dwight";
    EXPECT_EQ(clip.findByPath("dwight")->visible(), male);
    EXPECT_EQ(clip.findByPath("loretta")->visible(), !male);
    ASSERT_TRUE(screen.hat.hatClipFront);
    EXPECT_EQ(screen.hat.hatClipFront->parent(), clip.findByPath(std::string(c.worker) + ".hair").get());
    // The name joins sex and hat: "newworkerhat_male_visor" for the first case,
    // "newworkerhat_female_sombrero" for the second.
    EXPECT_EQ(screen.hat.hatClipFront->definition()->name,
              std::string("newworkerhat_") + (male ? "male_" : "female_") + c.hat);

    const auto& lineup = game().customerManager->customerLineup;
    ASSERT_GE(lineup.size(), 2u);
    const auto& data = *game().customerData;
    // The first in the lineup crosses the street and the second stands in the other figure, hence
    // the size check before indexing.
    EXPECT_EQ(dressedAs(screen.customerCross), "customer_" + data.getCustomerClipName(lineup[0]) + "_head");
    EXPECT_EQ(dressedAs(screen.customerFg), "customer_" + data.getCustomerClipName(lineup[1]) + "_head");

    EXPECT_TRUE(musicFadesOut());
    EXPECT_EQ(played("startofday.wav"), 1);
    EXPECT_DOUBLE_EQ(h.headless.stage().frameRate(), 30);
    tearDownDay();
  }
}

TEST_F(StartDay, TheCrossingCustomerStopsAndCheersThenTheDayStartsBeforeTheScreenGoes) {
  buildDay(3);
  StartDayScreen& screen = open();
  rt::ClipPtr clip = screen.clip;
  rt::ClipPtr cross = screen.customerCross;
  // The waits follow the clip's timeline: up to 200 steps to the standing frame, then at most 20
  // more to the cheer. The figure's label is read on the very frame that changes it.
  ASSERT_TRUE(h.stepUntil([&] { return clip->currentFrame() == StartDayScreen::STAND_FRAME; }, 200));
  EXPECT_EQ(cross->currentLabel(), "stand");
  ASSERT_TRUE(h.stepUntil([&] { return clip->currentFrame() == StartDayScreen::OVERJOYED_FRAME; }, 20));
  EXPECT_EQ(cross->currentLabel(), "overjoyed");
  testsupport::saveShotIfAsked(h.headless, "start_of_day_cheer", 1024, 768);
  EXPECT_FALSE(game().hud->duringTransition());
  // Stops one frame short of the clip's total, with the screen still up, so that the single step
  // below isolates the frame that does the handover.
  ASSERT_TRUE(h.stepUntil([&] { return clip->currentFrame() == clip->totalFrames() - 1; }, 200));
  EXPECT_TRUE(game().startDayScreen);
  h.step();
  // The same frame starts the day's play and takes the screen away.
  EXPECT_TRUE(game().hud->duringTransition());
  EXPECT_FALSE(game().startDayScreen);
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_EQ(cross->find<rt::Clip>("head.clip"), nullptr);
}

TEST_F(StartDay, OnDayOneTheTutorialPairCrossAboveTheBuiltDisplay) {
  // Does not use buildDay, which would close the very screen looked for here: on day one setupGame
  // opens it without a show call.
  game().userData->createNewSlot(1, "Pim");
  game().removeSplashScreen();
  game().setupGame();
  ASSERT_TRUE(game().startDayScreen);
  StartDayScreen& screen = *game().startDayScreen;
  EXPECT_TRUE(onTopOfOverlay(screen.clip));
  ASSERT_TRUE(game().hud);
  const auto& lineup = game().customerManager->customerLineup;
  ASSERT_GE(lineup.size(), 2u);
  EXPECT_EQ(dressedAs(screen.customerCross),
            "customer_" + game().customerData->getCustomerClipName(lineup[0]) + "_head");
  testsupport::saveShotIfAsked(h.headless, "start_of_day", 1024, 768);
}

}  // namespace
}  // namespace daystarttest
