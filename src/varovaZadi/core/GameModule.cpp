/*
 * Brings the game's root object to life and takes it down again. Launching puts the root on the
 * stage, then start-up runs one fixed chain: layers, models, badge manager, service adapter, sound
 * manager and finally the title screen. Each link uses fields that earlier links have filled, so
 * the order matters. The callbacks handed to the services and the sound manager read the module's
 * fields when they are called, not when they are set, and so follow the day's objects as these
 * come and go.
 */
#include "varovaZadi/core/GameModule.h"

#include "api/utils/Tracer.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Platform.h"
#include "api/QuarrowAPI.h"
#include "varovaZadi/core/GameMenuScreens.h"
#include "varovaZadi/utils/APIHelper.h"
#include "varovaZadi/core/GameModuleParts.h"

namespace varovaZadi {

// The object lists receive a module whose own members are not built yet, so their constructors
// must not call into it.
GameModule::GameModule(rt::StoreProvider& storeProvider, rt::Random& randomSource)
    : GameModuleObjects(*this), stores(storeProvider), random(randomSource) {}

GameModule::GameModule(rt::Platform& services)
    : GameModuleObjects(*this),
      platform(&services),
      stores(services.stores),
      random(services.random),
      sounds(&services.sounds),
      mixer(&services.mixer),
      timers(&services.timers) {}

GameModule::~GameModule() { shutDown(); }

void GameModule::shutDown() {
  // Nothing is deferred any more: the tick that would let go may never come.
  rt::Stage* stage = host_;
  // Cleared before anything is torn down, so code that checks the host during teardown finds none.
  // A second run, from the destructor after an explicit call, then skips the stage as well.
  host_ = nullptr;
  dayObjects.releaseOn(nullptr);
  ownScreens.releaseOn(nullptr);
  // The raw pointer cannot tell whether the stage still lives; the weak reference can. The
  // listeners in question are those initGame registers under this.
  if (stage != nullptr && !hostRef_.expired()) stage->removeListenersOf(this);
  stopChugDetection();
  // The day and the screens go while the services they tear down with
  // still stand.
  dayObjects.releaseAll();
  ownScreens.releaseAll();
  if (soundManager) soundManager->stopListeningToMenuLibrary();
  // The menu screens were built on the helper's api object, so they go before it. metrics points
  // at the helper itself and must not outlive it.
  menuScreens.reset();
  apiHelper.reset();
  metrics = nullptr;
}

std::shared_ptr<GameModule> GameModule::launch(rt::Stage& stage, rt::Platform& services) {
  auto game = std::make_shared<GameModule>(services);
  stage.addChild(game);
  game->startUp(stage);
  return game;
}

void GameModule::startUp(rt::Stage& stage) {
  host_ = &stage;
  hostRef_ = stage.self();
  dayObjects.releaseOn(&stage);
  ownScreens.releaseOn(&stage);
  // The root's own timeline waits on its first frame until start-up moves
  // it to the frame labelled "init".
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  if (rt::SymbolDefPtr def = library.findDefinition("game_root")) {
    setDefinition(def, &library);
    enterFirstFrame();
  }
  stop();
  initGame();
  addEventListener(rt::events::kAddedToStage, [this](rt::Event&) { setupPerspective(); }, &perspective);
  // The root joined the stage before this listener existed, so the first set-up has to be called
  // by hand.
  setupPerspective();
}

void GameModule::initGame() {
  if (host_ != nullptr) host_->setQuality("medium");
  defaultQuality = "medium";
  startChugDetection();
  // The stage is always top-left aligned and never scales by itself: the
  // resizer below does all the fitting.
  resizerClip = std::make_shared<rt::Sprite>();
  resizerClip->setName("resizerClip");
  resizerClip->setMouseEnabled(false);
  addChild(resizerClip);
  if (host_ != nullptr) {
    host_->addEventListener(rt::events::kResize, [this](rt::Event&) { handleResize(); }, this);
    host_->addEventListener(rt::events::kActivate, [this](rt::Event&) { handleAppActivate(); }, this);
    host_->addEventListener(rt::events::kDeactivate, [this](rt::Event&) { handleAppDeactivate(); }, this);
  }
  // Needs resizerClip to exist, since fitting scales and places it. The border is not there yet,
  // which is why fitBorder is called again once it has been created.
  handleResize();
  setupLogging();
  api::Tracer::info("Init Game");

  auto layer = [this](const char* name) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->setName(name);
    sprite->setMouseEnabled(false);
    resizerClip->addChild(sprite);
    return sprite;
  };
  // Creation order is stacking order: each layer is added above the one before, and the border
  // goes on last to cover them all.
  gameStage = layer("gameStage");
  gameOverlay = layer("gameOverlay");
  badgeOverlay = layer("badgeOverlay");
  borderOverlay = rt::SymbolLibrary::shared().create("border_overlay");
  if (borderOverlay) {
    borderOverlay->setName("border_overlay");
    borderOverlay->setMouseEnabled(false);
    borderOverlay->setMouseChildren(false);
    resizerClip->addChild(borderOverlay);
    fitBorder();
  }

  // The badge manager follows the models, and the adapter needs gameOverlay, so neither can move
  // up.
  createModels();
  badges_ = std::make_unique<ChallengeManager>(*this);
  challengeManager = badges_.get();
  createServiceAdapter();
  customerData->outputTallies();
  initializeModule();
}

void GameModule::setupLogging() { api::Tracer::setLevel(api::Tracer::ALL); }

void GameModule::initializeModule() {
  api::Tracer::info("Initialize Module");
  if (hasLabel("init")) gotoAndStop("init");
  soundManager = std::make_unique<SoundManager>(*this);
  // Looks the stations up on each call; between days the three pointers are null.
  soundManager->dayStations = [this] {
    SoundManager::DayStations stations;
    stations.build = buildScreen.get();
    stations.grill = grillScreen.get();
    stations.drink = drinkScreen.get();
    return stations;
  };
  soundManager->refreshHudMuteButtons = [this] {
    if (hud) hud->updateMuteButton();
  };
  if (apiHelper) {
    apiHelper->initMuteListeners(*soundManager);
    soundManager->listenToMenuLibrary(*apiHelper->api);
    apiHelper->initExtensions();
  }
  showSplashScreen(false);
}

void GameModule::createModels() {
  customerData = std::make_unique<CustomerData>(random);
  // During start-up gameData, challengeManager and metrics are still null here, so the UserData
  // constructor cannot use what they will point to.
  userData = std::make_unique<UserData>(UserDataLinks{stores, random, customerData, gameData, challengeManager, metrics});
  customerData->setPlayer(userData.get());
  userData->whenSaveFails = [this] { showSaveNotice(); };
  gameData = std::make_unique<GameData>();
}

void GameModule::createServiceAdapter() {
  // Without a platform there is no helper, and metrics and menuScreens stay null too; callers have
  // to test for that.
  if (platform == nullptr) return;
  APIHelper::Services services(*platform, gameOverlay, std::static_pointer_cast<rt::DisplayObjectContainer>(self()),
                               this);
  services.deviceSize = [this] {
    return host_ != nullptr ? rt::Point{static_cast<double>(host_->stageWidth()), static_cast<double>(host_->stageHeight())}
                            : rt::Point{screenWidth, screenHeight};
  };
  services.isDeactivated = [this] { return isDeactivated; };
  services.playSound = [this](const std::string& name) {
    // The adapter is made before the sound manager, so a sound asked for in between is dropped.
    if (soundManager) soundManager->playSound(name);
  };
  apiHelper = std::make_unique<APIHelper>(*this, std::move(services));
  metrics = apiHelper.get();
  // The library's front object on the overlay, and the six menu screens.
  apiHelper->initAPI();
  menuScreens = std::make_unique<GameMenuScreens>(*apiHelper->api);
}

// With a constant 0, chugDetection sees an interval of 0, takes the rate as infinite and counts no
// frame as slow.
int64_t GameModule::millis() const { return platform != nullptr ? platform->clock.millisSinceStart() : 0; }

void GameModule::runGarbageCollection() { rt::reclaimMemory(); }

}  // namespace varovaZadi
