#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/HostedScreen.h"
#include "api/data/MenuScreenData.h"
#include "api/utils/APIUtility.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/EventDispatcher.h"

namespace rt {
class Analytics;
class LinkOpener;
}  // namespace rt

namespace api {

class GameRoot;
class MenuScreen;
class Scoreboard;

// The game's one way into the menu library: the stage size, the container
// menu screens go into, the makers by name, the style of buttons and
// titles, the menu-screen registry, metric and link wrappers and the mute
// relay. Other objects listen on it ("muteSound", "unmuteSound").
class QuarrowAPI : public rt::EventDispatcher {
 public:
  static constexpr const char* BUTTON_FONT_FAMILY = "Archivo Black Regular";
  static constexpr uint32_t BUTTON_FONT_COLOR = 0x6E3B0A;
  static constexpr uint32_t BUTTON_FONT_DISABLED_COLOR = 0x333333;
  static constexpr uint32_t RED_BUTTON_FONT_COLOR = 0x972121;
  static constexpr double SMALL_BUTTON_FONT_SIZE = 12;
  static constexpr double LARGE_BUTTON_FONT_SIZE = 24;
  static constexpr bool BUTTON_TEXT_BOLD = false;
  static constexpr const char* COPYRIGHT_FONT_FAMILY = "Liberation Sans";
  static constexpr uint32_t COPYRIGHT_FONT_COLOR = 0xAFAFAE;
  static constexpr double COPYRIGHT_FONT_SIZE = 10;
  static constexpr bool COPYRIGHT_FONT_BOLD = false;

  // Links leave the game only through `links`, which checks them; metrics
  // reach `analytics` only once initMetrova has switched them on.
  QuarrowAPI(GameRoot* gameRoot, std::shared_ptr<rt::DisplayObjectContainer> container, double gameWidth,
             double gameHeight, rt::LinkOpener& links, rt::Analytics& analytics);
  ~QuarrowAPI() override;
  QuarrowAPI(const QuarrowAPI&) = delete;
  QuarrowAPI& operator=(const QuarrowAPI&) = delete;

  void debugTrace(const std::string& msg) const;

  GameRoot* gameRoot = nullptr;
  std::shared_ptr<rt::DisplayObjectContainer> container;
  APIUtility util;
  double gameWidth = 1;
  double gameHeight = 1;
  bool isMuted = false;
  bool useMetrova = false;

  // Registry.
  std::vector<MenuScreenDataPtr> screenDataFiles;
  std::vector<std::shared_ptr<MenuScreen>> screenSet;

  MenuScreenDataPtr defineScreen(const std::string& label, const std::string& gameClassName, bool showTitle = false,
                                 const std::string& titleLabel = "", bool showMute = true,
                                 const std::string& mutePosition = "top right", bool isSplash = false,
                                 bool isSlim = false, bool isPromo = false);
  void showScreen(const std::string& screenLabel, const ScreenParams& params = {});
  void createScreen(const MenuScreenDataPtr& data, const ScreenParams& params);
  MenuScreenDataPtr getScreenData(const std::string& screenLabel) const;
  // Destroys the first open frame with this label and takes it out of the set.
  void removeScreen(const std::string& screenLabel);
  // The same for the label of a definition, else of a frame (which need not
  // be the frame removed).
  void removeScreen(const MenuScreenData* data, const MenuScreen* menuScreen = nullptr);
  bool hasScreen(const std::string& screenLabel) const;

  // Addressing: "all" reaches every open frame, any other label the first with it.
  using ButtonList = std::optional<std::vector<std::string>>;
  void disableButtons(const std::string& screenLabel = "all", const ButtonList& whichButtons = std::nullopt,
                      bool disableLargeButton = true, bool disableTopButton = true);
  void enableButtons(const std::string& screenLabel = "all", const ButtonList& whichButtons = std::nullopt);
  // Also reaches a frame whose hosted screen is being built right now.
  void setScreenTitle(const std::string& titleLabel, const std::string& screenLabel = "all");
  void transitionScreenOut(const std::string& screenLabel = "all");
  void broadcastEvent(const std::string& eventName);

  // Analytics and links.
  void initMetrova(double gameNumber, const std::string& textId, const std::string& key = "");
  void trackCustomMetric(const std::string& label, const std::string& group = "", bool unique = false);
  void trackLevelMetric(const std::string& label, int level, const std::string& type = "counter", double value = -1);
  void trackHeatMap(const std::string& label, const std::string& group, double x, double y);
  void trackStartPlay();
  void trackingForceSend();
  // True when the link passed the opener's check and was handed on.
  bool goToLink(const std::string& url, const std::string& trackingName, const std::string& trackingCategory = "Links");

  // Mute relay.
  void initMuteListeners(rt::EventDispatcher& soundManager);
  void setSoundMute();
  void setSoundUnmute();
  void getSoundIsMuted() { isMuted = true; }
  void getSoundIsNotMuted() { isMuted = false; }

  // Scoreboard entry.
  void showScoreboard(const std::string& scoreTableName, std::function<void()> closeCallback,
                      bool submitScore = false, bool requireName = false, bool showPlace = false,
                      const std::string& playerName = "Anonymous", double playerScore = 0);
  void removeScoreboard();
  bool scoreboardIsOpen() const { return scoreboard_ != nullptr; }
  Scoreboard* scoreboard() const { return scoreboard_.get(); }

  // The leaderboard client's listing of one page of a score table; absent,
  // a board has nothing to ask and says so. Entries are (name, points).
  struct ScoreEntry {
    std::string name;
    double points = 0;
  };
  using ScoreListing = std::function<void(const std::vector<ScoreEntry>& entries, double total)>;
  std::function<void(const std::string& table, const std::string& period, int pageSize, ScoreListing done)>
      scoreLister;

  // For the frame: which frame is being set up right now, if any.
  void setScreenInConstruction(MenuScreen* screen) { screenInConstruction_ = screen; }

 private:
  void initAPI();
  // Open frames an addressing call reaches, in opening order.
  std::vector<std::shared_ptr<MenuScreen>> addressed(const std::string& screenLabel) const;

  rt::LinkOpener& links_;
  rt::Analytics& analytics_;
  double metrovaGameNumber_ = 0;
  std::string metrovaTextId_;
  MenuScreen* screenInConstruction_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::unique_ptr<Scoreboard> scoreboard_;
};

}  // namespace api
