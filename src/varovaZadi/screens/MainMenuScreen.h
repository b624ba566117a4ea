#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/PropertyBag.h"

namespace api {
class SmartButton;
}

namespace varovaZadi {

class GameModule;
class MenuInfoPage;
class MenuCustomersPage;
class MenuBadgesPage;
class MenuHelpPage;
class MenuCreditsPage;

// The in-day info menu, hosted in the "MainMenu" frame. While it is open the
// day stands still and is out of the picture (its layer taken out of the
// display, not merely covered); it shows one section at a time: INFO, with
// the hat picker, CUSTOMERS, BADGES, HELP and CREDITS. "Back to Game >"
// returns to the day just as it stood, its music with it; QUIT asks first,
// then drops the day for the title screen. Each opening builds a fresh one.
class MainMenuScreen {
 public:
  using Container = std::shared_ptr<rt::DisplayObjectContainer>;

  MainMenuScreen(GameModule& game, Container screenContainer, const rt::PropertyBag& params = {});
  ~MainMenuScreen();
  MainMenuScreen(const MainMenuScreen&) = delete;
  MainMenuScreen& operator=(const MainMenuScreen&) = delete;

  void clickInfo();
  void clickCustomers();
  void clickMedals();
  void clickHelp();
  void clickCredits();
  void clickBackToGame();
  void clickQuit();
  void setSection(const std::string& name);
  std::string getSectionTitle() const;
  void clickConfirmQuit();
  void clickCancelQuit();
  // Back to the day, or with `quitting` to the title, the day dropped.
  void closeMainMenuScreen(bool quitting = false);
  void destroy();

  MenuInfoPage* info() const { return info_.get(); }
  MenuCustomersPage* customers() const { return customers_.get(); }
  MenuBadgesPage* badges() const { return badges_.get(); }
  MenuHelpPage* help() const { return help_.get(); }

  GameModule& gameObj;
  Container container;
  rt::ClipPtr clip;
  std::string currentSection;
  bool hasSetupCustomers = false;
  bool hasSetupBadges = false;
  std::shared_ptr<api::SmartButton> confirmYesButton;
  std::shared_ptr<api::SmartButton> confirmNoButton;

 private:
  void playClick();
  void setupConfirmQuit(bool init = true);
  void restoreGameStage();
  void restoreDaySound();
  std::unique_ptr<MenuInfoPage> info_;
  std::unique_ptr<MenuCustomersPage> customers_;
  std::unique_ptr<MenuBadgesPage> badges_;
  std::unique_ptr<MenuHelpPage> help_;
  std::unique_ptr<MenuCreditsPage> credits_;
  bool closing_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
