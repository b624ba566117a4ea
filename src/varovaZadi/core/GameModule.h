#pragma once

#include <memory>
#include <string>

#include "api/GameRoot.h"
#include "clips/StageEdges.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Perspective.h"
#include "runtime/display/PropertyBag.h"
#include "runtime/display/StageFit.h"
#include "varovaZadi/core/Owned.h"
#include "varovaZadi/core/TrainingRules.h"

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
class Lobby;
class Counter;
class CustomerAlert;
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
class GrillSurface;
class BuildSurface;
class KitchenDisplay;
class DayWarmup;

// The screens, stations and managers the game module owns, each in a field
// of its own. Declaring a field, `Owned<Screen, ArgsAfterTheGameModule...>
// name{list, "name"}`, is all a new one needs: the field makes it, releases
// it, and its list tears it down with the others and walks it with them.
//
// A template only so that these fields are compiled where every held type
// is known (the game module's own files); the rest of the game reads them
// through this header without the screens' headers.
template <class Game>
class GameModuleObjects {
 public:
  explicit GameModuleObjects(Game& owner) : dayObjects(owner), ownScreens(owner) {}

  // Lists first: each field joins its list as it is made.
  OwnedList dayObjects;
  OwnedList ownScreens;

  // The day's objects: all set while a day is built, all null between days;
  // a day is torn down in this order.
  Owned<GameControls> controls{dayObjects, "controls"};
  Owned<CustomerManager> customerManager{dayObjects, "customerManager"};
  Owned<TicketManager> ticketManager{dayObjects, "ticketManager"};
  Owned<GameHUD> hud{dayObjects, "hud"};
  // The stations, each also a row of the table in `core/Stations`.
  Owned<OrderScreen> orderScreen{dayObjects, "orderScreen"};
  Owned<GrillScreen> grillScreen{dayObjects, "grillScreen"};
  Owned<BuildScreen> buildScreen{dayObjects, "buildScreen"};
  Owned<DrinkScreen> drinkScreen{dayObjects, "drinkScreen"};
  Owned<TakeOrderScreen> takeOrderScreen{dayObjects, "takeOrderScreen"};
  Owned<GiveOrderScreen> giveOrderScreen{dayObjects, "giveOrderScreen"};

  // Screens that are the game module's own objects, each set only while shown.
  Owned<SplashScreen, bool> splashScreen{ownScreens, "splashScreen"};
  Owned<IntroScreen> introScreen{ownScreens, "introScreen"};
  Owned<StartDayScreen> startDayScreen{ownScreens, "startDayScreen"};
  Owned<NewCustomerScreen> newCustomerScreen{ownScreens, "newCustomerScreen"};
  Owned<NewToppingScreen> newToppingScreen{ownScreens, "newToppingScreen"};
  Owned<PayDayScreen> paydayScreen{ownScreens, "paydayScreen"};
  Owned<ParadeScreen, bool> paradeScreen{ownScreens, "paradeScreen"};
  Owned<LobbyEditorScreen> lobbyEditorScreen{ownScreens, "lobbyEditorScreen"};
  Owned<MiniGameScreen, std::string> miniGameScreen{ownScreens, "miniGameScreen"};
  Owned<LoadingScreen> loadingScreen{ownScreens, "loadingScreen"};
  Owned<SponsorLogoScreen> sponsorLogoScreen{ownScreens, "sponsorLogoScreen"};
  Owned<LicenseLogoScreen> licenseLogoScreen{ownScreens, "licenseLogoScreen"};
  Owned<QuarrowLogoScreen> quarrowLogoScreen{ownScreens, "quarrowLogoScreen"};
};

// The root of the game's display tree and the hub every screen, manager and
// model reaches the others through. It builds the layers, creates the
// long-lived models and services, keeps one field for every live screen and
// the day's objects, fits the stage to the window and runs the days.
//
// A remove operation calls the object's destroy() and lets go of it at the
// end of the tick, so screens may hand over or end the day from inside their
// own handlers; by then the game module may be gone, so destructors of what
// it owns must not reach it (destroy() does the tearing down). Where showing
// or removing a screen does nothing more, its show and remove operations are
// its field's make() and release().
//
// Two ways to make one: `launch` puts the game on a stage and starts it; the
// two-argument constructor makes a bare hub with only the models' services,
// for code that needs the models without any display.
class GameModule : public rt::Clip, public api::GameRoot, public GameModuleObjects<GameModule> {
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
  // Ends the run: tears down the day, the screens and the services, at once.
  // Whoever launched the game calls it when the run ends, while the
  // platform still stands; letting go of the last pointer does the same.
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
  // A short banner over whatever the player is doing; a second failure
  // while it shows starts it again.
  void showSaveNotice();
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
  // Whether any screen, day object or menu screen stands, laid out for the
  // present edges.
  bool screensStand() const;
  // Takes the window's own edges, unless a screen laid out for the present
  // ones still stands.
  void readScreenEdges();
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
  // What the day's first frames would make all at once, made a piece a
  // tick before they come (see DayWarmup); set from the day's build to its
  // teardown.
  std::unique_ptr<DayWarmup> dayWarmup;
  // The day's lobby, counters and display as the customers, their manager
  // and the lobby's furniture see them; null while no day is built.
  Lobby* lobby() const;
  Counter* takeOrderCounter() const;
  Counter* giveOrderCounter() const;
  CustomerAlert* customerAlert() const;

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
  // The banner that says a write of the slot failed, on the badge overlay
  // while it shows.
  rt::DisplayObjectPtr saveNotice;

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
  // What the kitchen's pieces reach the grill, the build station and the
  // display through: each sets itself here while it lives (so a test may set
  // a stand-in) and is gone from here once its teardown starts.
  GrillSurface* grillSurface = nullptr;
  BuildSurface* buildSurface = nullptr;
  KitchenDisplay* kitchenDisplay = nullptr;

  bool isPaused = false;
  bool wasPaused = false;
  bool isShowingMenu = false;
  bool dayIsOver = false;
  // Frames: a day's length, and the time a patty takes to cook.
  int timePerDay = 10800;
  int totalCookTime = 5200;
  int normalCookTime = 5200;
  int trainingCookTime = 4200;
  bool training = false;
  int trainingStep = 1;
  static constexpr int totalTrainingSteps = TrainingRules::TOTAL_STEPS;
  int trainingTimer = 0;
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
  double maxScreenOffset = art::stage::MAX_MARGIN;
  double OFFSCREEN_LEFT = 0;
  double OFFSCREEN_RIGHT = 640;
  bool shouldUpscale = true;
  std::string defaultQuality = "medium";
  bool isDeactivated = false;
  bool isIOS = false;

  // Slow-frame check.
  rt::DisplayObjectPtr chugClip;
  int minChugFramerate = 10;
  int minChugDuration = 10;
  int minOKDuration = 10;
  int currChugDuration = 0;
  int currOKDuration = 0;
  int64_t lastChugTime = 0;

  // For clips placed in depth; set when the root joins the stage.
  rt::PerspectiveProjection perspective;

 private:
  void startUp(rt::Stage& stage);
  void applyFit(const rt::StageFit& fit);
  void setupPerspective();
  void createServiceAdapter();
  rt::Stage* host_ = nullptr;
  rt::StageFit fit_;
  std::weak_ptr<rt::DisplayObject> hostRef_;
  std::unique_ptr<ChallengeManager> badges_;
  bool chugDetecting_ = false;
};

}  // namespace varovaZadi

