#pragma once

#include <memory>
#include <string>

#include "api/GameRoot.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Perspective.h"
#include "runtime/display/PropertyBag.h"

namespace rt {
class Clock;
class StoreProvider;
class Random;
class SoundLibrary;
class Mixer;
class TimerQueue;
class Stage;
class Sprite;
struct Platform;
}  // namespace rt

namespace varovaZadi {

class UserData;
class GameData;
class CustomerData;
class ChallengeRecorder;
class ChallengeManager;
class ServiceMetrics;
class SoundManager;
class MenuScreenHost;
class APIHelper;
class GameControls;
class CustomerManager;
class TicketManager;
class GameHUD;
class OrderScreen;
class GrillScreen;
class BuildScreen;
class DrinkScreen;
class TakeOrderScreen;
class GiveOrderScreen;
class SplashScreen;
class IntroScreen;
class StartDayScreen;
class NewCustomerScreen;
class NewToppingScreen;
class PayDayScreen;
class ParadeScreen;
class LobbyEditorScreen;
class MiniGameScreen;
class LoadingScreen;
class SponsorLogoScreen;
class LicenseLogoScreen;
class QuarrowLogoScreen;

// The root of the game's display tree and the hub every screen, manager and
// model reaches the others through. It builds the layers, creates the
// long-lived models and services, keeps one field for every live screen and
// the day's objects, fits the stage to the window and runs the days.
//
// A remove operation calls the object's destroy() and lets go of it at the
// end of the tick, so screens may hand over or end the day from inside their
// own handlers; by then the game module may be gone, so destructors of what
// it owns must not reach it (destroy() does the tearing down).
//
// Two ways to make one: `launch` puts the game on a stage and starts it; the
// two-argument constructor makes a bare hub with only the models' services,
// for code that needs the models without any display.
class GameModule : public rt::Clip, public api::GameRoot {
 public:
  // Menu screen labels, registered at start-up.
  static constexpr const char* SLOT_SELECT = "SlotSelect";
  static constexpr const char* START_DAY_PANEL = "StartDayPanel";
  static constexpr const char* UPGRADE_SCREEN = "UpgradeScreen";
  static constexpr const char* FURNI_SHOP_SCREEN = "FurniShopScreen";
  static constexpr const char* MAIN_MENU = "MainMenu";
  static constexpr const char* END_OF_DAY = "EndOfDay";
  static constexpr const char* QUALITY_STORE = "QualitySetting";

  GameModule(rt::StoreProvider& stores, rt::Random& random);
  explicit GameModule(rt::Platform& platform);
  ~GameModule() override;
  GameModule(const GameModule&) = delete;
  GameModule& operator=(const GameModule&) = delete;

  // Adds a new game module to the stage and runs start-up, which ends on the
  // title screen. The stage keeps it; so does the caller's pointer.
  static std::shared_ptr<GameModule> launch(rt::Stage& stage, rt::Platform& platform);
  // Ends the run: tears down the day, the screens and the services. The
  // service adapter keeps the root alive for its notices, so whoever
  // launched the game calls this when the run ends.
  void shutDown();

  // Start-up, in this order.
  void initGame();
  void setupLogging();
  void initializeModule();
  // The models: the roster first (the user data sizes its per-customer lists
  // from it), then the user data, then the catalogues.
  void createModels();

  // Own-object screens: a show makes the screen only when none is shown, a
  // remove destroys it and clears the field.
  void showSplashScreen(bool useIris = true);
  void removeSplashScreen();
  void showIntroScreen();
  void removeIntroScreen();
  void showStartDayScreen();
  void removeStartDayScreen();
  void showNewCustomerScreen();
  void removeNewCustomerScreen();
  void showNewToppingScreen();
  void removeNewToppingScreen();
  void showPayDayScreen();
  void removePayDayScreen();
  void showParadeScreen(bool fromButton = false);
  void removeParadeScreen();
  void showLobbyEditorScreen();
  void removeLobbyEditorScreen();
  void showMiniGameScreen(const std::string& forceGame = "");
  void removeMiniGameScreen();
  // Nothing opens these in this build; they keep the same show/remove form.
  void showLoadingScreen();
  void removeLoadingScreen();
  void showSponsorLogoScreen();
  void removeSponsorLogoScreen();
  void showLicenseLogoScreen();
  void removeLicenseLogoScreen();
  void showQuarrowLogoScreen();
  void removeQuarrowLogoScreen();

  // Framed menu screens, opened and closed by label.
  void showStartDayPanel();
  void removeStartDayPanel();
  void showUpgradeScreen();
  void removeUpgradeScreen();
  void showFurniShopScreen();
  void removeFurniShopScreen();
  void showMenuScreen();
  void removeMenuScreen();

  void quitToTitle();
  void runGarbageCollection();

  // Display fitting, quality, suspend and resume, the slow-frame notice.
  void handleResize();
  // Sizes the border's bars to what lies outside the visible edges.
  void fitBorder();
  void setDefaultStageQuality(const std::string& quality);
  void handleAppActivate();
  void handleAppDeactivate();
  void startChugDetection();
  void stopChugDetection();
  void chugDetection();

  // The day.
  void setupGame();
  void startGame();
  void removeGame();
  void startEndOfDay();
  void nextTrainingStep();
  void animateTraining();

  // What the menu library reads of the root.
  double offscreenLeft() const override { return OFFSCREEN_LEFT; }
  double offscreenRight() const override { return OFFSCREEN_RIGHT; }

  // The stage the game runs on (null for a bare hub).
  rt::Stage* gameHost() const { return host_; }
  // The millisecond clock since start (0 without a platform).
  int64_t millis() const;

  // Platform services.
  rt::Platform* platform = nullptr;
  rt::StoreProvider& stores;
  rt::Random& random;
  // The sound services the sound manager plays through; without them it
  // stays silent.
  rt::SoundLibrary* sounds = nullptr;
  rt::Mixer* mixer = nullptr;
  rt::TimerQueue* timers = nullptr;

  // Layers, bottom to top, inside the scaled resizer.
  std::shared_ptr<rt::Sprite> resizerClip;
  std::shared_ptr<rt::Sprite> gameStage;
  std::shared_ptr<rt::Sprite> gameOverlay;
  std::shared_ptr<rt::Sprite> badgeOverlay;
  rt::DisplayObjectPtr borderOverlay;

  // Long-lived models and services.
  std::unique_ptr<CustomerData> customerData;
  std::unique_ptr<UserData> userData;
  std::unique_ptr<GameData> gameData;
  std::unique_ptr<SoundManager> soundManager;
  // The service adapter, with the menu library's front object; only a game
  // on a stage has one.
  std::unique_ptr<APIHelper> apiHelper;
  // The framed menu screens by label (through the menu library).
  std::unique_ptr<MenuScreenHost> menuScreens;
  // The badge manager and the outside-service metrics, as the models record
  // into them; either may be null (a bare hub), and callers then skip them.
  ChallengeRecorder* challengeManager = nullptr;
  ServiceMetrics* metrics = nullptr;

  // The day's objects: all set while a day is built, all null between days.
  std::unique_ptr<GameControls> controls;
  std::unique_ptr<CustomerManager> customerManager;
  std::unique_ptr<TicketManager> ticketManager;
  std::unique_ptr<GameHUD> hud;
  std::unique_ptr<OrderScreen> orderScreen;
  std::unique_ptr<GrillScreen> grillScreen;
  std::unique_ptr<BuildScreen> buildScreen;
  std::unique_ptr<DrinkScreen> drinkScreen;
  std::unique_ptr<TakeOrderScreen> takeOrderScreen;
  std::unique_ptr<GiveOrderScreen> giveOrderScreen;

  // Screens, each set only while shown.
  std::unique_ptr<SplashScreen> splashScreen;
  std::unique_ptr<IntroScreen> introScreen;
  std::unique_ptr<StartDayScreen> startDayScreen;
  std::unique_ptr<NewCustomerScreen> newCustomerScreen;
  std::unique_ptr<NewToppingScreen> newToppingScreen;
  std::unique_ptr<PayDayScreen> paydayScreen;
  std::unique_ptr<ParadeScreen> paradeScreen;
  std::unique_ptr<LobbyEditorScreen> lobbyEditorScreen;
  std::unique_ptr<MiniGameScreen> miniGameScreen;
  std::unique_ptr<LoadingScreen> loadingScreen;
  std::unique_ptr<SponsorLogoScreen> sponsorLogoScreen;
  std::unique_ptr<LicenseLogoScreen> licenseLogoScreen;
  std::unique_ptr<QuarrowLogoScreen> quarrowLogoScreen;

  bool isPaused = false;
  bool wasPaused = false;
  bool isShowingMenu = false;
  bool dayIsOver = false;
  double timePerDay = 10800;
  double totalCookTime = 5200;
  double normalCookTime = 5200;
  double trainingCookTime = 4200;
  bool training = false;
  double trainingStep = 1;
  double totalTrainingSteps = 25;
  double trainingTimer = 0;
  bool drinkTraining = false;
  bool isCheatMode = false;

  double screenWidth = 640;
  double screenHeight = 480;
  double upscaleAmount = 1.6;
  double appLeftOffset = 0;
  // Device pixels from the screen's top to the stage's: a window narrower
  // than 4:3 shows the whole stage with bars above and below.
  double appTopOffset = 0;
  // The widest margin used on each side; the runtime's stage fit applies it.
  double maxScreenOffset = 136.25;
  double OFFSCREEN_LEFT = 0;
  double OFFSCREEN_RIGHT = 640;
  bool shouldUpscale = true;
  std::string defaultQuality = "medium";
  bool isDeactivated = false;
  bool isIOS = false;

  // Slow-frame check.
  rt::DisplayObjectPtr chugClip;
  double minChugFramerate = 10;
  double minChugDuration = 10;
  double minOKDuration = 10;
  double currChugDuration = 0;
  double currOKDuration = 0;
  int64_t lastChugTime = 0;

  // For clips placed in depth; set when the root joins the stage.
  rt::PerspectiveProjection perspective;

 private:
  void startUp(rt::Stage& stage);
  void setupPerspective();
  void createServiceAdapter();
  // Tears down an object from its owner's field. The object goes at the end
  // of the tick, so a teardown from inside one of its own handlers is safe.
  template <class T>
  void release(std::unique_ptr<T>& field);

  rt::Stage* host_ = nullptr;
  std::weak_ptr<rt::DisplayObject> hostRef_;
  std::unique_ptr<ChallengeManager> badges_;
  bool chugDetecting_ = false;
};

}  // namespace varovaZadi

#include "runtime/display/Stage.h"

namespace varovaZadi {

template <class T>
void GameModule::release(std::unique_ptr<T>& field) {
  if (!field) return;
  // Out of the field first, so a destroy that asks for its own removal again
  // finds nothing to remove.
  std::unique_ptr<T> object = std::move(field);
  object->destroy();
  if (host_ != nullptr) host_->deferRelease(std::move(object));
}

}  // namespace varovaZadi
