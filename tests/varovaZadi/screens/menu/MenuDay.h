#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/GameHUD.h"

namespace menutest {

// A second day running at the lobby, with the info menu a tap away.
class MenuDay : public ::testing::Test {
 protected:
  MenuDay() : h(1024, 768, false) {
    h.platform.addSound("buttonclick.wav", 100);
    h.launch();
  }

  varovaZadi::GameModule& game() { return *h.game; }
  varovaZadi::UserData& user() { return *game().userData; }

  // The slot as a test wants it before the day is built.
  void newSlot() {
    user().createNewSlot(1, "Pim");
    user().currentDay = 2;
  }
  void startDay() {
    game().removeSplashScreen();
    game().setupGame();
    ASSERT_TRUE(h.clickButton(varovaZadi::GameModule::START_DAY_PANEL, "clickContinue"));
    ASSERT_TRUE(arrived("order"));
  }
  bool arrived(const std::string& station) {
    return h.stepUntil(
        [&] { return game().hud && game().hud->currentStationName() == station && !game().hud->duringTransition(); },
        900);
  }
  // The menu button of the display, tapped, and the frame settled in.
  bool openMenu() {
    if (!h.driver().click("menu_btn")) return false;
    return h.stepUntil([&] {
      api::MenuScreen* frame = h.menus().frame(varovaZadi::GameModule::MAIN_MENU);
      return frame && !frame->isEasing() && menu();
    });
  }
  bool backToGame() {
    return h.clickButton(varovaZadi::GameModule::MAIN_MENU, "clickBackToGame") &&
           h.stepUntil([&] { return h.open(varovaZadi::GameModule::MAIN_MENU) == 0; }, 60);
  }
  rt::ClipPtr menu() {
    auto container = h.menus().screenContainer(varovaZadi::GameModule::MAIN_MENU);
    return container ? container->find<rt::Clip>("mainmenuMC") : nullptr;
  }
  template <class T = rt::DisplayObject>
  std::shared_ptr<T> part(const std::string& path) {
    auto m = menu();
    return m ? m->find<T>(path) : nullptr;
  }
  std::string text(const std::string& path) {
    auto field = part<rt::TextField>(path);
    return field ? field->text() : "<missing " + path + ">";
  }
  bool shown(const std::string& path) {
    auto p = part(path);
    return p && p->visible();
  }
  // A player's tap on a part of the menu, by its path below the menu's clip.
  bool tap(const std::string& path) { return h.driver().click("mainmenuMC." + path); }
  // The music heard once any cross-fade under way has ended.
  std::string music() {
    h.stepUntil([&] { return !game().soundManager->fadeTimer; }, 90);
    return game().soundManager->playingWhichTrack;
  }

  testsupport::GameHarness h;
};

}  // namespace menutest
