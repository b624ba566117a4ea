/*
 * Ties the game to the menu library and to the platform's services. Construction stores the
 * Services bundle and makes the promotion loader; initAPI has to run afterwards to make the
 * library object, decode the stored settings and then register and define the menu screens from
 * one static table. Each table row holds the function that builds a game screen and wraps it for
 * the library. Badge reports, screenshots and error notices work through callbacks in services,
 * which are tested before use because they may be unset.
 */
#include "varovaZadi/utils/APIHelper.h"

#include <any>
#include <memory>
#include <vector>

#include "api/HostedScreen.h"
#include "api/QuarrowAPI.h"
#include "api/utils/APIUtility.h"
#include "api/utils/Tracer.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/Platform.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/screens/EndOfDayScreen.h"
#include "varovaZadi/screens/FurniShopScreen.h"
#include "varovaZadi/screens/MainMenuScreen.h"
#include "varovaZadi/screens/SlotSelectScreen.h"
#include "varovaZadi/screens/StartDayPanel.h"
#include "varovaZadi/screens/UpgradeScreen.h"
#include "varovaZadi/utils/AppPromoLoader.h"

namespace varovaZadi {

using api::Tracer;

// The loader is made in the body, not in the initialiser list, because it takes gameSKU, which is
// declared after promoLoader and would not be constructed yet. It keeps a reference to this
// adapter, its owner.
APIHelper::APIHelper(GameModule& game, Services s) : gameObj(game), services(std::move(s)) {
  promoLoader = std::make_unique<AppPromoLoader>(*this, gameSKU, "android");
}

// A notice still on screen is also held by the display root, and its press listener holds this, so
// it must come down before the adapter goes.
APIHelper::~APIHelper() { closeErrorMessage(); }

// Until this has run, api is null and the mute and metric calls below do nothing. The library
// object must be made first, since defineScreens uses it without a null test.
void APIHelper::initAPI() {
  api = std::make_unique<api::QuarrowAPI>(services.gameRoot, services.gameOverlay, 640, 480, services.platform.links,
                                          services.platform.analytics);
  decodeServiceValues();
  initZibboServices();
  defineScreens();
}

// A setting that cannot be decoded becomes an empty string, so one bad value does not stop the
// others.
void APIHelper::decodeServiceValues() {
  auto decoded = [](const std::string& stored) { return api::APIUtility::decryptString(stored).value_or(""); };
  mGID = decoded(mid);
  metrovaID = decoded(pid);
  const std::string numeric = decoded(pid2);
  metrovaNumericID = 0;
  // Only plain digits, at most 15 of them, reach std::stod: it then cannot throw, and a double
  // holds the number exactly. For example "120045" gives 120045, while "12a", "-5" or a 16-digit
  // text leaves the 0 set above.
  if (!numeric.empty() && numeric.find_first_not_of("0123456789") == std::string::npos && numeric.size() < 16) {
    metrovaNumericID = std::stod(numeric);
  }
  metrovaAPIKey = decoded(pid3);
  sponsorURL = decoded(su);
  quarrowURL = decoded(fu);
  licenseURL = decoded(lu);
}

namespace {

// A game screen in a library frame: made with the game module, the frame's
// container and the parameters the screen was opened with.
template <class T>
class Hosted : public api::HostedScreen {
 public:
  Hosted(GameModule& game, const std::shared_ptr<rt::DisplayObjectContainer>& container, const rt::PropertyBag& params)
      : screen_(std::make_unique<T>(game, container, params)) {}
  void destroy() override { screen_->destroy(); }

 private:
  std::unique_ptr<T> screen_;
};

template <class T>
std::unique_ptr<api::HostedScreen> makeHosted(api::GameRoot* root,
                                              const std::shared_ptr<rt::DisplayObjectContainer>& container,
                                              const std::any& params) {
  // The cast gives null both for a null root and for a root of another type; in either case no
  // screen is made.
  auto* game = dynamic_cast<GameModule*>(root);
  if (game == nullptr) {
    Tracer::error("A game screen can only be hosted by the game module.");
    return nullptr;
  }
  // The pointer form of any_cast returns null instead of throwing when params is empty or holds
  // another type; the screen then opens with an empty bag.
  const auto* bag = std::any_cast<rt::PropertyBag>(&params);
  return std::make_unique<Hosted<T>>(*game, container, bag != nullptr ? *bag : rt::PropertyBag{});
}

// Top buttons are the small red ones at the left of the top band, strip
// buttons the small ones of the bottom band, the large button the one at the
// right of it (never raised in this game).
enum class ButtonKind { Top, Strip, Large };

// The table fills these rows by field name, and C++ wants such names in the order of declaration,
// so moving a field here means reordering the rows too.
struct MenuButtonRow {
  ButtonKind kind;
  const char* text;
  const char* eventLabel;
  // Reaches strip and large buttons; the set-up call for top buttons takes no such flag, so
  // setting it there has no effect.
  bool disabledAtStart = false;
  // The inner width in points; -1 fits the text (strip buttons only).
  double fixedWidth = -1;
};

struct MenuScreenRow {
  const char* label;
  const char* gameClass;
  api::APIUtility::ClassConstructor make;
  // The title the frame opens with; none shows no title.
  const char* title = nullptr;
  bool slim = false;
  std::vector<MenuButtonRow> buttons;
};

// Every menu screen of the game, in the order they are defined; each carries
// the mute toggle at the top right. A new menu screen is one row here.
const std::vector<MenuScreenRow>& menuScreenTable() {
  using enum ButtonKind;
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. Buttons are set up in the order they are listed here.
  static const std::vector<MenuScreenRow> rows = {
      {.label = GameModule::SLOT_SELECT,
       .gameClass = "varovaZadi.screens.SlotSelectScreen",
       .make = makeHosted<SlotSelectScreen>,
       .title = "CHOOSE A SLOT",
       .buttons = {{.kind = Top, .text = "BACK", .eventLabel = "clickBack"}}},
      {.label = GameModule::END_OF_DAY,
       .gameClass = "varovaZadi.screens.EndOfDayScreen",
       .make = makeHosted<EndOfDayScreen>,
       .title = "TODAY'S SERVICE",
       .buttons = {{.kind = Top, .text = "QUIT", .eventLabel = "clickQuit"},
                   {.kind = Large, .text = "Continue >", .eventLabel = "clickContinue", .disabledAtStart = true}}},
      {.label = GameModule::START_DAY_PANEL,
       .gameClass = "varovaZadi.screens.StartDayPanel",
       .make = makeHosted<StartDayPanel>,
       .buttons = {{.kind = Top, .text = "QUIT", .eventLabel = "clickQuit"},
                   {.kind = Strip, .text = "View Parade", .eventLabel = "clickParade", .disabledAtStart = true,
                    .fixedWidth = 125},
                   {.kind = Strip, .text = "Upgrade Shop", .eventLabel = "clickUpgradeShop", .disabledAtStart = true,
                    .fixedWidth = 125},
                   {.kind = Strip, .text = "Furniture Shop", .eventLabel = "clickFurniShop", .disabledAtStart = true,
                    .fixedWidth = 125},
                   {.kind = Strip, .text = "Decorate Lobby", .eventLabel = "clickEditLobby", .disabledAtStart = true,
                    .fixedWidth = 125},
                   {.kind = Large, .text = "Continue >", .eventLabel = "clickContinue", .disabledAtStart = true}}},
      {.label = GameModule::UPGRADE_SCREEN,
       .gameClass = "varovaZadi.screens.UpgradeScreen",
       .make = makeHosted<UpgradeScreen>,
       .title = "UPGRADES",
       .slim = true,
       .buttons = {{.kind = Large, .text = "Leave Shop >", .eventLabel = "clickBackToGame"},
                   {.kind = Top, .text = "QUIT", .eventLabel = "clickQuit"}}},
      {.label = GameModule::FURNI_SHOP_SCREEN,
       .gameClass = "varovaZadi.screens.FurniShopScreen",
       .make = makeHosted<FurniShopScreen>,
       .title = "FURNITURE SHOP",
       .slim = true,
       .buttons = {{.kind = Large, .text = "Leave Shop >", .eventLabel = "clickBackToGame"},
                   {.kind = Top, .text = "QUIT", .eventLabel = "clickQuit"}}},
      {.label = GameModule::MAIN_MENU,
       .gameClass = "varovaZadi.screens.MainMenuScreen",
       .make = makeHosted<MainMenuScreen>,
       .title = "INFO",
       .buttons = {{.kind = Large, .text = "Back to Game >", .eventLabel = "clickBackToGame"},
                   {.kind = Strip, .text = "INFO", .eventLabel = "clickInfo"},
                   {.kind = Strip, .text = "CUSTOMERS", .eventLabel = "clickCustomers"},
                   {.kind = Strip, .text = "BADGES", .eventLabel = "clickMedals"},
                   {.kind = Strip, .text = "HELP", .eventLabel = "clickHelp"},
                   {.kind = Strip, .text = "CREDITS", .eventLabel = "clickCredits"},
                   {.kind = Top, .text = "QUIT", .eventLabel = "clickQuit"}}},
  };
  return rows;
}

}  // namespace

std::vector<const char*> APIHelper::menuScreenClasses() {
  std::vector<const char*> classes;
  for (const MenuScreenRow& row : menuScreenTable()) classes.push_back(row.gameClass);
  return classes;
}

void APIHelper::defineScreens() {
  for (const MenuScreenRow& row : menuScreenTable()) {
    api::APIUtility::registerClass(row.gameClass, row.make);
    const bool showTitle = row.title != nullptr;
    // A row without a title, such as START_DAY_PANEL, passes false and an empty text, so the null
    // pointer itself does not reach the library.
    api::MenuScreenDataPtr screen = api->defineScreen(row.label, row.gameClass, showTitle, showTitle ? row.title : "",
                                                      /*showMute=*/true, "top right", /*isSplash=*/false, row.slim);
    for (const MenuButtonRow& b : row.buttons) {
      switch (b.kind) {
        case ButtonKind::Top:
          screen->setupTopButton(b.text, b.eventLabel, /*isRed=*/true);
          break;
        case ButtonKind::Strip:
          screen->setupNormalButton(b.text, b.eventLabel, b.disabledAtStart, b.fixedWidth);
          break;
        case ButtonKind::Large:
          screen->setupLargeButton(b.text, b.eventLabel, /*isRaised=*/false, b.disabledAtStart);
          break;
      }
    }
  }
}

void APIHelper::initMuteListeners(rt::EventDispatcher& targetClass) {
  if (api) api->initMuteListeners(targetClass);
}

void APIHelper::initExtensions() { Tracer::debug("Init Extensions: "); }

bool APIHelper::showAppStoreProduct(const std::string& productID) { return services.platform.links.open(productID); }

void APIHelper::trackCustomMetric(const std::string& label, const std::string& group, bool unique) {
  if (api) api->trackCustomMetric(label, group, unique);
}

// Walks the badges by index and passes on their progress. With useZibboAchievements false the walk
// still runs, but submitAchievement drops the results.
void APIHelper::submitStats() {
  Tracer::info("Iterating and submitting Achievement Progress for Game Center (if available).");
  if (!services.badgeCount || !services.badgeStatus) return;
  const size_t count = services.badgeCount();
  for (size_t i = 0; i < count; ++i) {
    // One badge that cannot tell its progress does not stop the others.
    const std::optional<BadgeStatus> b = services.badgeStatus(i);
    if (!b) {
      Tracer::error("Error iterating and submitting Badge progress!  Stuck on #" + std::to_string(i) + ".");
    } else if (b->held) {
      // A held badge counts as 100 whatever its percent says, because this branch comes first. One
      // not held sends 40 for a percent of 40 and nothing for 0.
      submitAchievement(static_cast<int>(i), 100);
    } else if (b->percent > 0) {
      submitAchievement(static_cast<int>(i), b->percent);
    }
  }
}

void APIHelper::submitAchievement(int badgeIndex, int percentCompleted) {
  if (useZibboAchievements) services.platform.achievements.report(badgeIndex, percentCompleted);
}

// The callback is dropped without being called, here and in the two stubs below that take one, so
// a caller must not wait for it.
void APIHelper::showAchievements(std::function<void()> /*closeCallback*/) {}
void APIHelper::showLeaderboard(std::function<void()> /*closeCallback*/) {}
void APIHelper::closeLeaderboard() {}
void APIHelper::submitScore(double /*useScore*/, const std::string& /*playerName*/,
                            std::function<void()> /*closeCallback*/) {}
void APIHelper::purchaseProduct(const std::string& /*productID*/) {}
void APIHelper::restoreTransactions() {}
// A single space, not an empty string, so a test with empty() does not show that the price is
// lacking.
std::string APIHelper::getLocalizedPrice(const std::string& /*productID*/) const { return " "; }

// Returns true only when the picture was stored during this call. While permission is still being
// asked for the answer is false, though a picture may yet be saved through
// screenshotPermissionChanged.
bool APIHelper::takeScreenshot() {
  rt::PhotoLibrary& photos = services.platform.photos;
  if (!photos.canAddPictures()) {
    Tracer::info("Camera Roll does not support AddBitmapData.");
    return false;
  }
  cameraRollMade_ = true;
  if (!photos.hasPermission()) {
    // The callback starts the whole attempt over, so the saved picture shows the game as it is
    // after the grant, not as it was at the first request.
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

// Runs takeScreenshot from the top, so support and permission are tested again. A refusal ends the
// matter without a message.
void APIHelper::screenshotPermissionChanged(bool granted) {
  // The head-up display's photo notice belongs to the day; between days
  // there is none, and a saved picture needs no notice to be kept.
  if (granted) takeScreenshot();
}

// The previous notice is closed first, so at most one is up, and errorClip_ refers to it.
void APIHelper::displayErrorMessage(const std::string& msg) {
  closeErrorMessage();
  std::shared_ptr<rt::DisplayObjectContainer> root = services.gameRootDisplay.lock();
  if (!root) {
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
  // A press on the text then goes to the notice itself, whose listener closes it.
  text->setMouseEnabled(false);
  text->setFontSize(18);
  text->setBoxSize(size.x, size.y);
  text->setText(msg);
  notice->addChild(text);
  // Registered with this as owner, which is what removeListenersOf looks for in closeErrorMessage.
  notice->addEventListener(rt::events::kMouseDown, [this](rt::Event&) { closeErrorMessage(); }, this);
  root->addChild(notice);
  errorClip_ = notice;
}

void APIHelper::closeErrorMessage() {
  if (!errorClip_) return;
  // The move empties errorClip_ first, so a second call returns at once, while the local pointer
  // keeps the notice alive until it is off the display, even when its own press listener made the
  // call.
  std::shared_ptr<rt::DisplayObjectContainer> notice = std::move(errorClip_);
  notice->removeListenersOf(this);
  notice->removeFromParent();
}

// Like the other service answers below, this writes to the log and changes nothing in the adapter.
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
