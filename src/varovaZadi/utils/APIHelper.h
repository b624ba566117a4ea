#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Geometry.h"
#include "runtime/platform/Image.h"
#include "varovaZadi/data/ServiceMetrics.h"

namespace rt {
struct Platform;
class EventDispatcher;
class Event;
}  // namespace rt

namespace api {
class GameRoot;
class QuarrowAPI;
}  // namespace api

namespace varovaZadi {

class AppPromoLoader;
class GameModule;

// The game's one adapter to the menu library and to every service outside
// the device. It makes the library's front object, defines the six menu
// screens, holds the promotion loader, opens outside links (always through
// the platform's checked opener), shows the full-screen error notice and
// carries the hooks of analytics, adverts, achievements, leaderboards and
// the store, all of which are switched off.
class APIHelper : public ServiceMetrics {
 public:
  // One badge as the progress report sees it.
  struct BadgeStatus {
    bool held = false;
    int percent = 0;
  };
  // What the adapter needs of the game's display and of the platform.
  struct Services {
    Services(rt::Platform& platformServices, std::shared_ptr<rt::DisplayObjectContainer> overlay,
             std::shared_ptr<rt::DisplayObjectContainer> rootDisplay, api::GameRoot* root = nullptr)
        : platform(platformServices),
          gameOverlay(std::move(overlay)),
          gameRootDisplay(std::move(rootDisplay)),
          gameRoot(root) {}

    rt::Platform& platform;
    // The layer menu screens go into.
    std::shared_ptr<rt::DisplayObjectContainer> gameOverlay;
    // The game's unscaled root, above the resizer: the error notice goes on
    // top of it. Not kept alive from here: the root owns this adapter.
    std::weak_ptr<rt::DisplayObjectContainer> gameRootDisplay;
    // What the menu library reads of the game root (the widened stage's edges).
    api::GameRoot* gameRoot = nullptr;
    // The window's size in device pixels; the error notice covers it.
    std::function<rt::Point()> deviceSize;
    // True while the application is in the background.
    std::function<bool()> isDeactivated;
    // A picture of everything on screen, for the photo library.
    std::function<std::optional<rt::Image>()> capture;
    // The badges, by number, for the progress report after a save; nothing
    // for a badge that cannot tell its progress.
    std::function<size_t()> badgeCount;
    std::function<std::optional<BadgeStatus>(size_t badge)> badgeStatus;
    // Plays a one-shot sound by name (the sound manager's).
    std::function<void(const std::string&)> playSound;
  };

  // The class names the menu library makes the hosted screens by, one for
  // each row of the menu screens' table.
  static std::vector<const char*> menuScreenClasses();

  APIHelper(GameModule& gameObj, Services services);
  ~APIHelper() override;
  APIHelper(const APIHelper&) = delete;
  APIHelper& operator=(const APIHelper&) = delete;

  void initAPI();
  void initMuteListeners(rt::EventDispatcher& targetClass);
  void initExtensions();

  GameModule& gameObj;
  std::unique_ptr<api::QuarrowAPI> api;
  std::unique_ptr<AppPromoLoader> promoLoader;
  Services services;

  std::string gameVersion = "Version 1.2.5";
  std::string gameSKU = "tolvennahd";
  // The outside services' ids and links, decoded at start from their
  // digit-string settings. All empty: the game needs none of them.
  std::string mGID, metrovaID, metrovaAPIKey, quarrowURL, sponsorURL, licenseURL;
  double metrovaNumericID = 0;
  std::string mid, pid, pid2, pid3, fu, su, lu;
  bool useZibboAchievements = false;
  bool useZibboWidget = false;

  // Opens a link outside the game; refused unless it is an absolute web link.
  bool showAppStoreProduct(const std::string& productID);
  bool takeScreenshot();
  void screenshotPermissionChanged(bool granted);
  void displayErrorMessage(const std::string& msg);
  void closeErrorMessage();
  const std::shared_ptr<rt::DisplayObjectContainer>& errorClip() const { return errorClip_; }

  // ServiceMetrics.
  void trackCustomMetric(const std::string& label, const std::string& group, bool unique) override;
  void submitStats() override;
  void syncPurchasedInventory() override {}

  // Every badge's progress goes here; the achievement service is off.
  void submitAchievement(int badgeIndex, int percentCompleted = 100);
  bool hasAchievements() const { return false; }
  void showAchievements(std::function<void()> closeCallback = nullptr);
  void showLeaderboard(std::function<void()> closeCallback = nullptr);
  void closeLeaderboard();
  void submitScore(double useScore, const std::string& playerName = "Anonymous",
                   std::function<void()> closeCallback = nullptr);
  bool hasPremiumStore() const { return false; }
  bool areStoreDetailsLoaded() const { return false; }
  void purchaseProduct(const std::string& productID);
  void restoreTransactions();
  std::string getLocalizedPrice(const std::string& productID) const;
  void initZibboServices() {}

  // The achievement service's answers; nothing registers them.
  struct Achievement {
    std::string id;
    std::string name;
  };
  void onZibboGameAchievements(const std::vector<Achievement>& ach);
  void onZibboUserAchievements(const std::vector<Achievement>& ach);
  void onZibboNewAchievement(const Achievement& ach);
  void onZibboLoginError(const std::string& eventType);
  void onZibboLogIn(const std::string& name, const std::string& uid);

 private:
  void defineScreens();
  void decodeServiceValues();

  std::shared_ptr<rt::DisplayObjectContainer> errorClip_;
  bool cameraRollMade_ = false;
};

}  // namespace varovaZadi
