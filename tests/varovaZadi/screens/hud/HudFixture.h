#pragma once

#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GrillScreen.h"
#include "varovaZadi/screens/OrderScreen.h"

namespace hudtest {

// The game on a headless stage with a slot open and a day built but not
// started, so that a test can step the display by hand; `startDay` starts
// the day's loop instead. The day's lineup is still to come, so the lobby's
// first visit does not end the day.
class Hud : public ::testing::Test {
 protected:
  explicit Hud(int width = 1024, int height = 768) : h(width, height, false) {
    for (const char* sound : {"buttonclick.wav", "doorchime.wav", "takephoto.wav"}) h.platform.addSound(sound, 100);
    h.launch();
  }

  void buildDay(double day) {
    game().userData->createNewSlot(1, "Pim");
    game().userData->currentDay = day;
    game().removeSplashScreen();
    game().setupGame();
  }
  // Whether customers of the lineup are still to come: without, and with
  // nobody left in the lines, the lobby's next visit ends the day.
  void customersToCome(bool some) {
    varovaZadi::CustomerManager& customers = *game().customerManager;
    if (!some) customers.destroy();
    customers.totalCustomers = some ? 0 : static_cast<int>(customers.customerLineup.size());
  }
  // From the built day on as the player starts it: the panel's Continue, the
  // start-of-day animation, the day's loop and its first fade, over.
  void startDay() {
    ASSERT_TRUE(h.press(varovaZadi::GameModule::START_DAY_PANEL, "clickContinue"));
    ASSERT_TRUE(h.stepUntil([&] { return !game().startDayScreen && game().controls->gameplayTimer > 0; }));
    ASSERT_TRUE(h.stepUntil([&] { return !hud().duringTransition(); }));
  }

  varovaZadi::GameModule& game() { return *h.game; }
  varovaZadi::GameHUD& hud() { return *game().hud; }
  rt::DisplayObjectPtr part(const std::string& name) { return hud().clip->getChildByName(name); }
  rt::ClipPtr clipPart(const std::string& name) { return std::dynamic_pointer_cast<rt::Clip>(part(name)); }
  bool playing(const std::string& name) {
    auto c = clipPart(name);
    return c && c->isPlaying();
  }
  int frameOf(const std::string& name) {
    auto c = clipPart(name);
    return c ? c->currentFrame() : 0;
  }
  bool shown(const std::string& name) {
    auto p = part(name);
    return p && p->visible();
  }
  // The display's steps, as the day loop would run them.
  void steps(int n) {
    for (int i = 0; i < n; ++i) hud().updateHUD();
  }
  // Runs the fade under way to its end.
  void finishFade() {
    for (int i = 0; i < 20 && game().hud && hud().duringTransition(); ++i) hud().updateHUD();
  }

  // A pointer press and release on the middle of one of the display's parts.
  bool clickPart(const std::string& name) {
    auto p = part(name);
    if (!p || !rt::StageDriver::shown(*p)) return false;
    h.headless.driver().clickAt(p->getBounds(&h.headless.stage()).centre());
    return true;
  }
  int played(const std::string& sound) {
    int n = 0;
    for (const auto& name : h.platform.mixer.playedNames()) n += name == sound ? 1 : 0;
    return n;
  }
  bool onStage(const std::string& station) {
    auto clip = game().gameStage->getChildByName(station);
    return clip != nullptr;
  }
  void ownUpgrade(const std::string& tag) {
    const int index = game().gameData->getUpgradeIndexFromTag(tag);
    ASSERT_GT(index, 0) << tag;
    auto& owned = game().userData->bonusUpgrades;
    if (owned.size() <= static_cast<size_t>(index)) owned.resize(static_cast<size_t>(index) + 1, 0);
    owned[static_cast<size_t>(index)] = 1;
  }

  testsupport::GameHarness h;
};

}  // namespace hudtest
