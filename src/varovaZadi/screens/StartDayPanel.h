#pragma once

#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/PropertyBag.h"
#include "varovaZadi/screens/PremiumStorePopup.h"

namespace varovaZadi {

class GameModule;

// The hub between two days, from day 2 on: the rank board, the banked money
// and the pay-day message, the shops, the lobby editor and the parade, and
// "Continue >", which runs the day-start chain. The panel plays its opening,
// waits for a press, plays its closing and only then opens what was asked
// for, so every choice leaves through the same closing run.
class StartDayPanel {
 public:
  using Container = std::shared_ptr<rt::DisplayObjectContainer>;

  enum class Action { continueDay, quit, upgrade, furniShop, lobbyEditor, miniGame, parade };

  StartDayPanel(GameModule& game, Container screenContainer, const rt::PropertyBag& params = {});
  ~StartDayPanel();
  StartDayPanel(const StartDayPanel&) = delete;
  StartDayPanel& operator=(const StartDayPanel&) = delete;

  void updateScreen();
  // A press: remembers what it asked for and starts the closing run.
  void press(Action which);
  void clickMiniGame(const std::string& buttonName);
  // The bonus tab's button, hidden in this game: opens the store popup.
  void clickStore();
  // How many of the five shop floats have a rider who has been served.
  int getFloatsInParade() const;
  void createBackdrop();
  void destroy();

  GameModule& gameObj;
  PremiumStorePopup storePopup{gameObj};
  Container container;
  rt::ClipPtr clip;
  int stopFrame;
  int adFrame;
  Action action = Action::continueDay;
  bool shouldEnableUpgradeShop = true;
  bool shouldEnableEditLobby = true;
  rt::ClipPtr trainingClip;
  std::shared_ptr<rt::Bitmap> backdropBitmap;
  std::string whichMinigame = "none";
  std::shared_ptr<rt::Bitmap> rankText;
  // Advert requests; adverts are switched off, so nothing comes of them.
  bool shouldShowAd;
  bool shouldShowClickaway;

  static constexpr const char* CHEAT_BUTTONS[] = {"slots_btn",    "wheel_btn",    "skeeball_btn", "hallway_btn",
                                                  "cravings_btn", "pachinko_btn", "blast_btn"};

 private:
  void drawBoard();
  void removeDecorateHint();
  void dispatch();
  bool pressed_ = false;
};

}  // namespace varovaZadi
