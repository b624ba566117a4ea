#pragma once

#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/FakeChallengeRecorder.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/SoundManager.h"

namespace daystarttest {

// The game on a headless stage with a slot open and a day built but not
// started, the between-day screens left to the test; badge calls recorded.
class DayStart : public ::testing::Test {
 protected:
  DayStart() : h(1024, 768, false) {
    for (const char* sound : {"startofday.wav", "customer_overjoyed.wav"}) h.platform.addSound(sound, 100);
    h.launch();
    game().challengeManager = &badges;
  }

  // Day `day` built for a slot with the given worker; the panel that a later
  // day opens on is closed again, so only the screen under test runs.
  void buildDay(double day, const std::string& worker = "dwight") {
    game().userData->createNewSlot(1, "Pim", worker);
    game().userData->currentDay = day;
    game().removeSplashScreen();
    game().setupGame();
    game().menuScreens->removeScreen(varovaZadi::GameModule::START_DAY_PANEL);
    game().removeStartDayScreen();
    h.step();
  }

  // Takes away the day and whatever screen of its start is left, so that a
  // table's next case builds its own; the sounds heard are forgotten.
  void tearDownDay() {
    game().removeNewCustomerScreen();
    game().removeNewToppingScreen();
    game().removeStartDayScreen();
    game().removeGame();
    h.step();
    h.platform.mixer.clear();
  }

  varovaZadi::GameModule& game() { return *h.game; }
  varovaZadi::UserData& user() { return *game().userData; }
  static std::string textOf(const rt::DisplayObjectContainer& root, const std::string& path) {
    auto field = root.find<rt::TextField>(path);
    return field ? field->text() : "<none>";
  }
  int played(const std::string& sound) {
    int n = 0;
    for (const auto& name : h.platform.mixer.playedNames()) n += name == sound ? 1 : 0;
    return n;
  }
  // Whether the music is silent or fading to silence.
  bool musicFadesOut() {
    const auto& sound = *game().soundManager;
    return sound.playingWhichTrack == "none" || (sound.fadeTimer && sound.fadingWhichTrack == "none");
  }
  // Whether `clip` lies on the game overlay above everything else there.
  bool onTopOfOverlay(const rt::ClipPtr& clip) {
    const auto& overlay = *game().gameOverlay;
    return overlay.numChildren() > 0 && overlay.getChildAt(overlay.numChildren() - 1) == clip;
  }

  testsupport::GameHarness h;
  testsupport::FakeChallengeRecorder badges;
};

}  // namespace daystarttest
