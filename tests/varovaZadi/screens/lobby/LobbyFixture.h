#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/GameHarness.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/OrderScreen.h"
#include "varovaZadi/screens/TakeOrderScreen.h"

namespace lobbytest {

// The game on a headless stage with a slot open. `startDay` builds a day and
// starts it as the player does, up to the lobby on show with its first fade
// over; the lineup's first customer is then walking in (from day 2 on).
class Lobby : public ::testing::Test {
 protected:
  explicit Lobby(int width = 1024, int height = 768) : h(width, height, false) {
    for (const char* sound : {"buttonclick.wav", "endofday.wav", "talkbubble.wav", "dropticket.wav"}) {
      h.platform.addSound(sound, 100);
    }
    h.launch();
    game().userData->createNewSlot(1, "Pim");
    game().removeSplashScreen();
  }

  void startDay(int day = 2) {
    game().userData->currentDay = day;
    game().setupGame();
    if (day > 1) {
      ASSERT_TRUE(h.press(varovaZadi::GameModule::START_DAY_PANEL, "clickContinue"));
    }
    ASSERT_TRUE(at("order"));
  }
  // Waits until the station is on show and its fade has cleared.
  bool at(const std::string& station, int limit = 600) {
    return h.stepUntil([&] { return game().hud && hud().currentStationName() == station && !hud().duringTransition(); },
                       limit);
  }
  // Waits until the first customer of the order line stands at the counter.
  bool customerAtCounter() {
    return h.stepUntil([&] { return !customers().orderline.empty() && !customers().orderline.front()->isWalking; }, 800);
  }
  // The first customer goes on into the wait line, put there at once: the
  // order line is empty but the shop is not, so nobody is sent at once.
  void emptyTheOrderLine() {
    ASSERT_TRUE(customerAtCounter());
    customers().orderline.front()->moveToLeaveLine();
    customers().move(*customers().leaveline.front(), varovaZadi::LobbyLine::Leave, varovaZadi::LobbyLine::Wait);
  }
  // The lineup has all come and nobody is left in the lines.
  void nobodyLeft() {
    customers().destroy();
    customers().totalCustomers = static_cast<int>(customers().customerLineup.size());
  }
  int played(const std::string& sound) {
    int n = 0;
    for (const auto& name : h.platform.mixer.playedNames()) n += name == sound ? 1 : 0;
    return n;
  }
  // The music playing, or the one it is fading to.
  std::string music() {
    const varovaZadi::SoundManager& sound = *game().soundManager;
    return sound.fadingWhichTrack != "none" ? sound.fadingWhichTrack : sound.playingWhichTrack;
  }
  double clock() { return game().controls->gameplayTimer; }

  varovaZadi::GameModule& game() { return *h.game; }
  varovaZadi::GameHUD& hud() { return *game().hud; }
  varovaZadi::OrderScreen& lobby() { return *game().orderScreen; }
  varovaZadi::TakeOrderScreen& counter() { return *game().takeOrderScreen; }
  varovaZadi::CustomerManager& customers() { return *game().customerManager; }

  testsupport::GameHarness h;
};

}  // namespace lobbytest
