#include "varovaZadi/utils/APIHelper.h"

#include <stdexcept>

#include "api/QuarrowAPI.h"
#include "api/utils/APIUtility.h"
#include "api/utils/Tracer.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/Platform.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/utils/AppPromoLoader.h"

namespace varovaZadi {

using api::Tracer;

APIHelper::APIHelper(GameModule& game, Services s) : gameObj(game), services(std::move(s)) {
  promoLoader = std::make_unique<AppPromoLoader>(*this, gameSKU, "android");
}

APIHelper::~APIHelper() { closeErrorMessage(); }

void APIHelper::initAPI() {
  api = std::make_unique<api::QuarrowAPI>(services.gameRoot, services.gameOverlay, 640, 480, services.platform.links,
                                          services.platform.analytics);
  decodeServiceValues();
  initZibboServices();
  defineScreens();
}

void APIHelper::decodeServiceValues() {
  auto decoded = [](const std::string& stored) { return api::APIUtility::decryptString(stored).value_or(""); };
  mGID = decoded(mid);
  metrovaID = decoded(pid);
  const std::string numeric = decoded(pid2);
  metrovaNumericID = 0;
  if (!numeric.empty() && numeric.find_first_not_of("0123456789") == std::string::npos && numeric.size() < 16) {
    metrovaNumericID = std::stod(numeric);
  }
  metrovaAPIKey = decoded(pid3);
  sponsorURL = decoded(su);
  quarrowURL = decoded(fu);
  licenseURL = decoded(lu);
}

void APIHelper::defineScreens() {
  auto slots = api->defineScreen("SlotSelect", kSlotSelectClass, true, "CHOOSE A SLOT", true, "top right");
  slots->setupTopButton("BACK", "clickBack", true);

  auto endOfDay = api->defineScreen("EndOfDay", kEndOfDayClass, true, "TODAY'S SERVICE", true, "top right");
  endOfDay->setupTopButton("QUIT", "clickQuit", true);
  endOfDay->setupLargeButton("Continue >", "clickContinue", false, true);

  auto startDay = api->defineScreen("StartDayPanel", kStartDayPanelClass, false, "", true, "top right");
  startDay->setupTopButton("QUIT", "clickQuit", true);
  startDay->setupNormalButton("View Parade", "clickParade", true, 125);
  startDay->setupNormalButton("Upgrade Shop", "clickUpgradeShop", true, 125);
  startDay->setupNormalButton("Furniture Shop", "clickFurniShop", true, 125);
  startDay->setupNormalButton("Decorate Lobby", "clickEditLobby", true, 125);
  startDay->setupLargeButton("Continue >", "clickContinue", false, true);

  auto upgrades = api->defineScreen("UpgradeScreen", kUpgradeScreenClass, true, "UPGRADES", true, "top right", false,
                                    true);
  upgrades->setupLargeButton("Leave Shop >", "clickBackToGame");
  upgrades->setupTopButton("QUIT", "clickQuit", true);

  auto furni = api->defineScreen("FurniShopScreen", kFurniShopClass, true, "FURNITURE SHOP", true, "top right", false,
                                 true);
  furni->setupLargeButton("Leave Shop >", "clickBackToGame");
  furni->setupTopButton("QUIT", "clickQuit", true);

  auto menu = api->defineScreen("MainMenu", kMainMenuClass, true, "INFO", true, "top right");
  menu->setupLargeButton("Back to Game >", "clickBackToGame");
  menu->setupNormalButton("INFO", "clickInfo");
  menu->setupNormalButton("CUSTOMERS", "clickCustomers");
  menu->setupNormalButton("BADGES", "clickMedals");
  menu->setupNormalButton("HELP", "clickHelp");
  menu->setupNormalButton("CREDITS", "clickCredits");
}

void APIHelper::initMuteListeners(rt::EventDispatcher& targetClass) {
  if (api) api->initMuteListeners(targetClass);
}

void APIHelper::initExtensions() { Tracer::debug("Init Extensions: "); }

bool APIHelper::showAppStoreProduct(const std::string& productID) { return services.platform.links.open(productID); }

void APIHelper::trackCustomMetric(const std::string& label, const std::string& group, bool unique) {
  if (api) api->trackCustomMetric(label, group, unique);
}

void APIHelper::submitStats() {
  Tracer::info("Iterating and submitting Achievement Progress for Game Center (if available).");
  if (!services.badgeCount || !services.badgeStatus) return;
  const size_t count = services.badgeCount();
  for (size_t i = 0; i < count; ++i) {
    // One badge that cannot tell its progress does not stop the others.
    try {
      const BadgeStatus b = services.badgeStatus(i);
      if (b.held) {
        submitAchievement(static_cast<int>(i), 100);
      } else if (b.percent > 0) {
        submitAchievement(static_cast<int>(i), b.percent);
      }
    } catch (const std::exception&) {
      Tracer::error("Error iterating and submitting Badge progress!  Stuck on #" + std::to_string(i) + ".");
    }
  }
}

void APIHelper::submitAchievement(int badgeIndex, int percentCompleted) {
  if (useZibboAchievements) services.platform.achievements.report(badgeIndex, percentCompleted);
}

void APIHelper::showAchievements(std::function<void()> /*closeCallback*/) {}
void APIHelper::showLeaderboard(std::function<void()> /*closeCallback*/) {}
void APIHelper::closeLeaderboard() {}
void APIHelper::submitScore(double /*useScore*/, const std::string& /*playerName*/,
                            std::function<void()> /*closeCallback*/) {}
void APIHelper::purchaseProduct(const std::string& /*productID*/) {}
void APIHelper::restoreTransactions() {}
std::string APIHelper::getLocalizedPrice(const std::string& /*productID*/) const { return " "; }

bool APIHelper::takeScreenshot() {
  rt::PhotoLibrary& photos = services.platform.photos;
  if (!photos.canAddPictures()) {
    Tracer::info("Camera Roll does not support AddBitmapData.");
    return false;
  }
  cameraRollMade_ = true;
  if (!photos.hasPermission()) {
    photos.requestPermission([this](bool granted) { screenshotPermissionChanged(granted); });
    return false;
  }
  std::optional<rt::Image> picture = services.capture ? services.capture() : std::nullopt;
  if (!picture || !photos.addPicture(*picture)) {
    if (services.playSound) services.playSound("boing.wav");
    Tracer::error(std::string("Error taking screenshot: ") +
                  (picture ? "the photo library refused the picture" : "no picture of the game could be taken"));
    return false;
  }
  return true;
}

void APIHelper::screenshotPermissionChanged(bool granted) {
  // The head-up display's photo notice belongs to the day; between days
  // there is none, and a saved picture needs no notice to be kept.
  if (granted) takeScreenshot();
}

void APIHelper::displayErrorMessage(const std::string& msg) {
  closeErrorMessage();
  if (!services.gameRootDisplay) {
    Tracer::error("No place to show the error: " + msg);
    return;
  }
  // The notice is drawn unscaled over everything, so it is sized to the
  // window as it is now rather than to a fixed screen.
  const rt::Point size = services.deviceSize ? services.deviceSize() : rt::Point{640, 480};
  auto notice = std::make_shared<rt::Sprite>();
  notice->setName("errorMessage");
  notice->graphics().beginFill(0xffffff, 1);
  notice->graphics().drawRect(0, 0, size.x, size.y);
  notice->graphics().endFill();
  auto text = std::make_shared<rt::TextField>();
  text->setName("error_txt");
  text->setMultiline(true);
  text->setWordWrap(true);
  text->setMouseEnabled(false);
  text->setFontSize(18);
  text->setBoxSize(size.x, size.y);
  text->setText(msg);
  notice->addChild(text);
  notice->addEventListener(rt::events::kMouseDown, [this](rt::Event&) { closeErrorMessage(); }, this);
  services.gameRootDisplay->addChild(notice);
  errorClip_ = notice;
}

void APIHelper::closeErrorMessage() {
  if (!errorClip_) return;
  std::shared_ptr<rt::DisplayObjectContainer> notice = std::move(errorClip_);
  notice->removeListenersOf(this);
  notice->removeFromParent();
}

void APIHelper::onZibboGameAchievements(const std::vector<Achievement>& ach) {
  Tracer::debug("Received Game Zibbo Achievements (" + std::to_string(ach.size()) + ")");
}

void APIHelper::onZibboUserAchievements(const std::vector<Achievement>& ach) {
  Tracer::debug("Received Existing Zibbo Achievements for User.");
  for (const Achievement& a : ach) Tracer::debug("Already Earned Zibbo Achievement (" + a.name + ", " + a.id + ")");
}

void APIHelper::onZibboNewAchievement(const Achievement& ach) {
  Tracer::debug("Earned Zibbo Achievement (" + ach.name + ", " + ach.id + ")");
}

void APIHelper::onZibboLoginError(const std::string& eventType) { Tracer::debug("Zibbo Login Error: " + eventType); }

void APIHelper::onZibboLogIn(const std::string& name, const std::string& uid) {
  Tracer::debug("Logged in to Zibbo.  Username = " + name + ", ID = " + uid);
}

}  // namespace varovaZadi
