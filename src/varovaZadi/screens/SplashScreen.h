#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "varovaZadi/screens/ScreenListeners.h"

namespace varovaZadi {

class GameModule;
class AppPromoLoader;

// The title screen: title art with drifting clouds, PLAY behind an iris, the
// settings panel (sound, quality, version, the hidden developer switch), the
// promotion icons and the more-games link. Lives on the game stage layer;
// made and destroyed only by the game module's show/remove pair.
class SplashScreen {
 public:
  SplashScreen(GameModule& gameObj, bool useIris = true);
  ~SplashScreen();
  SplashScreen(const SplashScreen&) = delete;
  SplashScreen& operator=(const SplashScreen&) = delete;

  // Removes every listener and takes the clip off the stage; safe to repeat.
  void destroy();
  // Opens the save-slot screen and asks the game module to remove this one.
  void closeSplashScreen();

  void clickStart();
  void clickSettings();
  void clickBack();
  void clickMute();
  void clickUnmute();
  // `lowChosen`: the low button, else the high one.
  void clickQuality(bool lowChosen);
  // `which`: the digit that ends the hidden button's name, 1 to 4.
  void clickCheatButton(int which);
  void clickMoreGames();
  void clickCloseMoreGames();
  void closeRestorePanel();
  void animateScreen();

  void setupPromo();
  void checkForPromos();
  void cleanupPromo();

  // The press sequence over the four hidden buttons that toggles cheat mode.
  static constexpr int CHEAT_SEQUENCE[5] = {1, 3, 2, 4, 4};

  GameModule& gameObj;
  rt::ClipPtr clip;
  double cloudSpeed = 2;
  double cloudWidth = 1460;
  double cloudStartX = -218;
  double screenScale = 0.625;
  bool useIris = true;
  // The maker's app-list page (a setting: the host is a placeholder until the
  // project has pages of its own); the platform name goes in its query.
  std::string moreGamesURL = "https://ads.quarrow.example/mobileapps.html";
  std::string moreGamesPlatform = "Android";
  // The store pages of the three sister games the promotion icons link to
  // when the promotion server names none.
  std::string promoDefaultURLs[3] = {"https://apps.quarrow.example/kelvara", "https://apps.quarrow.example/dabrelle",
                                     "https://apps.quarrow.example/sivarra"};
  int hitWhichCheat = 0;
  bool isPollingPromos = false;

 private:
  AppPromoLoader* promoLoader() const;
  void press(const std::string& path, std::function<void()> handler);
  void showMuteState();
  void showQuality(bool low);
  ScreenListeners listeners_{this};
  bool destroyed_ = false;
};

}  // namespace varovaZadi
