/*
 * Swaps the kitchen's display for a recorder and checks that trays, timers and patties reach the
 * screen through that pointer alone. The recorder answers which station is showing from a field
 * the tests can change, and it logs each request as a short text. One test compares that log and
 * then looks at the day's own display; the other changes the showing station in the middle of a
 * drag to see where the patty ends up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/KitchenDay.h"
#include "varovaZadi/models/BurgerTopping.h"
#include "varovaZadi/models/KitchenDisplay.h"

using testsupport::KitchenDay;
using varovaZadi::BurgerPatty;

namespace {

// A display that only records what the kitchen's pieces ask of it, put in
// the day's display's place for as long as it lives.
class RecordingDisplay : public varovaZadi::KitchenDisplay {
 public:
  RecordingDisplay(varovaZadi::GameModule& game, varovaZadi::StationId showing)
      : shown(showing), game_(game), real_(game.kitchenDisplay) {
    // The old pointer is already saved in real_, since member initialisers run before this body.
    game_.kitchenDisplay = this;
  }
  // Puts the saved display back; otherwise the game would be left pointing at a dead object.
  ~RecordingDisplay() override { game_.kitchenDisplay = real_; }

  // No copies, because each copy's destructor would also put the old display back.
  RecordingDisplay(const RecordingDisplay&) = delete;
  RecordingDisplay& operator=(const RecordingDisplay&) = delete;

  bool isShowing(varovaZadi::StationId station) const override { return station == shown; }
  void showTrainingWarning(const std::string& which) override { asked.push_back("warning " + which); }
  bool showsHint() const override { return false; }
  void showContextTraining(const std::string& which) override { asked.push_back("hint " + which); }
  void showTimerAlert(int timerType) override { asked.push_back("timer " + std::to_string(timerType)); }
  void disableStationButtons() override { asked.push_back("no buttons"); }
  void showGiveOrder() override { asked.push_back("give order"); }
  rt::ContainerPtr ticketLayer() const override { return nullptr; }

  // Public and changeable, so a test can switch the showing station without moving the game there.
  varovaZadi::StationId shown;
  std::vector<std::string> asked;

 private:
  varovaZadi::GameModule& game_;
  varovaZadi::KitchenDisplay* real_;
};

TEST(KitchenDisplayStandIn, TheTrayAndTheTimerSpeakOnlyToTheDisplayTheyAreGiven) {
  KitchenDay day;
  day.goTo("build");
  for (const char* tag : {"bun_heel", "bun_top"}) {
    day.burger().addPart(varovaZadi::BurgerTopping::create(day.game(), tag, day.burger().clip, 0, 0, false));
  }
  day.build().addTray();
  // The tray must have finished coming in before it is sent out again.
  day.h.stepUntil([&] { return !day.burger().animatingTrayIn; }, 30);
  {
    RecordingDisplay display(day.game(), varovaZadi::StationId::build);
    day.burger().attachTicket(nullptr);
    day.burger().startDeliveringTray();
    ASSERT_TRUE(day.h.stepUntil([&] { return !day.burger().animatingTrayOut; }, 60));
    auto patty = day.pattyOnSlot(0, 0);
    patty->addTimer(4);
    patty->timerAlert("flip");
    // The whole list is compared, so an extra hint or warning would fail as well. The 4 is the
    // type given to addTimer.
    EXPECT_EQ(display.asked, (std::vector<std::string>{"no buttons", "give order", "timer 4"}));
    // Reset while the recorder is still in place, so that whatever this asks for does not reach
    // the day's own display.
    patty->resetTimerState();
  }
  // The day's own display heard none of it.
  EXPECT_EQ(day.game().hud->currentStation, varovaZadi::StationId::build);
  EXPECT_FALSE(day.game().hud->duringTransition());
  EXPECT_EQ(day.game().hud->timersGoingOff, 0);
  EXPECT_FALSE(day.game().hud->deliveryPending);
}

TEST(KitchenDisplayStandIn, APattyLetGoWhereNoStationTakesItStaysAndIsTakenAgainLater) {
  KitchenDay day;
  auto patty = day.pattyInStack();
  day.goTo("build");
  RecordingDisplay display(day.game(), varovaZadi::StationId::build);
  patty->clickBurger();
  ASSERT_TRUE(patty->isDragging());
  patty->clip->setPosition(300, 120);
  // The hand-over's fade has come meanwhile.
  display.shown = varovaZadi::StationId::giveOrder;
  // The drag began at the build station but ends with giveOrder showing, so no station claims the
  // patty. It stays at 300, 120, on neither the grill nor the cooked stack.
  patty->releaseBurger();
  EXPECT_EQ(patty->state(), BurgerPatty::State::Loose);
  EXPECT_FALSE(patty->isGrilling());
  EXPECT_TRUE(patty->isStill());
  EXPECT_EQ(patty->clip->x(), 300);
  EXPECT_EQ(patty->clip->y(), 120);
  EXPECT_TRUE(day.grill().cookedArray.empty());

  // Back at the build station it is taken up again and, let go over no
  // burger, goes back onto the stack.
  display.shown = varovaZadi::StationId::build;
  patty->clickBurger();
  ASSERT_TRUE(patty->isDragging());
  patty->releaseBurger();
  EXPECT_TRUE(patty->placingOnCookedStack());
  // The patty is in the list from the moment it is let go, while it still travels; onCookedStack
  // holds once the move has ended.
  ASSERT_EQ(day.grill().cookedArray.size(), 1u);
  EXPECT_EQ(day.grill().cookedArray.front(), patty);
  day.h.stepUntil([&] { return !patty->isMoving(); }, 60);
  EXPECT_TRUE(patty->onCookedStack());
}

}  // namespace
