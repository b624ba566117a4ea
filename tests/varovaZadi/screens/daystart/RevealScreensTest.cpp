/*
 * Plays the reveal screens for a new customer and a new topping, from opening until their clip
 * leaves the display list, and checks which screen follows. A test builds a day with the fixture,
 * then sets by hand what is due: showNewCustomerNum for a customer, the unlocked and revealed
 * lists for toppings. The customer screen hands over to the topping screen if a topping waits and
 * otherwise to the start of the day, while the topping screen leads to the start of the day. Due
 * state must be set before the show call that reads it.
 */
#include "DayStartFixture.h"

#include "support/ScreenShot.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/screens/NewCustomerScreen.h"
#include "varovaZadi/screens/NewToppingScreen.h"
#include "varovaZadi/screens/StartDayScreen.h"

namespace daystarttest {
namespace {

using varovaZadi::NewCustomerScreen;
using varovaZadi::NewToppingScreen;

class Reveals : public DayStart {
 protected:
  // Unlocks the toppings at these positions of the topping list, not shown yet.
  void waiting(std::initializer_list<int> positions) {
    // A topping waits when it is unlocked but not yet revealed, so both lists are written. The
    // checked access throws on a position outside the list instead of writing past its end.
    for (int p : positions) {
      user().toppingsUnlocked.at(static_cast<size_t>(p)) = 1;
      user().toppingsRevealed.at(static_cast<size_t>(p)) = 0;
    }
  }
  // Gives up after 300 steps. The fatal assertion leaves this helper only, so the calling test
  // carries on with its next checks. Callers pass a pointer of their own, because the screen
  // object is gone once the clip has lost its parent.
  void runToEnd(const rt::ClipPtr& clip) {
    ASSERT_TRUE(h.stepUntil([&] { return clip->parent() == nullptr; }, 300));
  }
};

TEST_F(Reveals, NewCustomerShowsTheOverjoyedFigureAndLeadsToTheToppingOrTheDay) {
  struct Case {
    bool toppingWaits;
    bool toppingNext;
  };
  // The first case leaves topping 11 waiting and must end on the topping screen; the second leaves
  // none and must go straight to the start of the day.
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.toppingWaits);
    buildDay(5);
    if (c.toppingWaits) waiting({11});
    // The number comes from the day's own lineup and is set before the screen opens, which then
    // has to show that customer's name and head.
    const int n = game().customerManager->customerLineup.at(0);
    game().customerManager->showNewCustomerNum = n;
    game().showNewCustomerScreen();
    ASSERT_TRUE(game().newCustomerScreen);
    NewCustomerScreen& screen = *game().newCustomerScreen;
    // Held separately from the screen, since the reference above is no longer valid once the game
    // drops the screen, while the clip is still examined after that.
    rt::ClipPtr clip = screen.clip;
    EXPECT_TRUE(onTopOfOverlay(clip));
    EXPECT_TRUE(musicFadesOut());
    EXPECT_EQ(played("customer_overjoyed.wav"), 1);
    const auto& data = *game().customerData;
    EXPECT_EQ(textOf(*clip, "circleMC.customername"), data.getCustomerName(n));
    rt::ClipPtr figure = screen.customerClip;
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->parent(), clip->findByPath("circleMC").get());
    EXPECT_EQ(figure->currentLabel(), "overjoyed");
    EXPECT_DOUBLE_EQ(figure->scaleX(), NewCustomerScreen::FIGURE_SCALE);
    EXPECT_DOUBLE_EQ(figure->x(), NewCustomerScreen::FIGURE_X);
    EXPECT_DOUBLE_EQ(figure->y(), NewCustomerScreen::FIGURE_Y);
    EXPECT_EQ(figure->find<rt::Clip>("head.clip")->definition()->name,
              "customer_" + data.getCustomerClipName(n) + "_head");

    runToEnd(clip);
    EXPECT_FALSE(game().newCustomerScreen);
    EXPECT_EQ(static_cast<bool>(game().newToppingScreen), c.toppingNext);
    EXPECT_EQ(static_cast<bool>(game().startDayScreen), !c.toppingNext);
    // The end of the screen also takes the figure apart: it is off the circle and its head part is
    // no longer inside it.
    EXPECT_EQ(figure->parent(), nullptr);
    EXPECT_EQ(figure->find<rt::Clip>("head.clip"), nullptr);
    // Also empties the list of played sounds, without which the cheer would count twice in the
    // second case.
    tearDownDay();
  }
}

TEST_F(Reveals, OneToppingADayInListOrderCountedByTheBadgesAtTheReveal) {
  buildDay(6);
  waiting({17, 12});  // onion rings and barbecue sauce: the sauce comes first in the list
  struct Step {
    const char* tag;
    const char* name;
  };
  for (const Step& s : {Step{"bbq", "BBQ Sauce"}, Step{"onionring", "Onion Ring"}}) {
    SCOPED_TRACE(s.tag);
    // Cleared every round, so that the comparison below proves a single call made by this reveal
    // and no other.
    badges.calls.clear();
    game().showNewToppingScreen();
    ASSERT_TRUE(game().newToppingScreen);
    NewToppingScreen& screen = *game().newToppingScreen;
    rt::ClipPtr clip = screen.clip;
    EXPECT_EQ(screen.topping, s.tag);
    EXPECT_EQ(badges.calls, std::vector<std::string>{"recordUnlockTopping"});
    EXPECT_EQ(textOf(*clip, "circleMC.customername"), s.name);
    auto picture = clip->find<rt::Clip>("circleMC.topping");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->visible());
    EXPECT_EQ(clip->find<rt::Clip>("circleMC.topping.inside")->currentLabel(), s.tag);
    EXPECT_TRUE(musicFadesOut());
    EXPECT_TRUE(onTopOfOverlay(clip));
    testsupport::saveShotIfAsked(h.headless, std::string("new_topping_") + s.tag, 1024, 768);
    runToEnd(clip);
    EXPECT_FALSE(game().newToppingScreen);
    EXPECT_TRUE(game().startDayScreen);
    // The day's screen has opened although the onion ring still waits after the first round. It is
    // removed by hand so that the next round can open the second reveal.
    game().removeStartDayScreen();
    h.step();
  }
  // Both toppings now count as revealed, and the answer for an empty queue is the text "none".
  EXPECT_EQ(user().getToppingToReveal(), "none");
}

TEST_F(Reveals, EveryToppingTheRevealCanMeetHasItsPictureAndOtherwiseThePictureHides) {
  buildDay(6);
  struct Case {
    int position;
    bool pictured;
  };
  // Positions 10 to 17 have a picture labelled with their tag; position 2 stands for a topping
  // without one, whose name is still shown.
  for (const Case& c : {Case{10, true}, Case{11, true}, Case{12, true}, Case{13, true}, Case{14, true}, Case{15, true},
                        Case{16, true}, Case{17, true}, Case{2, false}}) {
    const std::string tag = varovaZadi::UserData::toppingIndexes[static_cast<size_t>(c.position)];
    SCOPED_TRACE(tag);
    // Marks the whole list as revealed first, so that the position under test is the one topping
    // waiting and none earlier in the list can take its place.
    for (size_t i = 0; i < user().toppingsRevealed.size(); ++i) user().toppingsRevealed[i] = 1;
    waiting({c.position});
    game().showNewToppingScreen();
    ASSERT_TRUE(game().newToppingScreen);
    const rt::Clip& clip = *game().newToppingScreen->clip;
    EXPECT_EQ(clip.findByPath("circleMC.topping")->visible(), c.pictured);
    if (c.pictured) {
      EXPECT_EQ(clip.find<rt::Clip>("circleMC.topping.inside")->currentLabel(), tag);
    }
    EXPECT_EQ(textOf(clip, "circleMC.customername"), varovaZadi::UserData::toppingNames[static_cast<size_t>(c.position)]);
    // The topping counts as revealed while its screen is still up, so closing the screen early
    // does not leave it waiting.
    EXPECT_EQ(user().toppingsRevealed[static_cast<size_t>(c.position)], 1);
    game().removeNewToppingScreen();
    h.step();
  }
}

TEST_F(Reveals, ADayWithANewCustomerShowsItThenTheToppingThenTheStreetWithThatCustomerCrossing) {
  buildDay(8);
  waiting({13});
  const int n = game().customerManager->customerLineup.at(0);
  game().customerManager->showNewCustomerNum = n;
  game().showNewCustomerScreen();
  testsupport::saveShotIfAsked(h.headless, "new_customer", 1024, 768);
  // The topping screen is awaited before the day's screen, which fixes the order of the chain.
  // Each handover has 300 steps of its own.
  ASSERT_TRUE(h.stepUntil([&] { return game().newToppingScreen != nullptr; }, 300));
  ASSERT_TRUE(h.stepUntil([&] { return game().startDayScreen != nullptr; }, 300));
  // The customer just revealed is first in the lineup, and that place also decides who crosses the
  // street.
  auto head = game().startDayScreen->customerCross->find<rt::Clip>("head.clip");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->definition()->name, "customer_" + game().customerData->getCustomerClipName(n) + "_head");
  testsupport::saveShotIfAsked(h.headless, "start_of_day_later", 1024, 768);
}

}  // namespace
}  // namespace daystarttest
