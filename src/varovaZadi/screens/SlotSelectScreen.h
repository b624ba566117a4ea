#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PropertyBag.h"
#include "varovaZadi/screens/ScreenListeners.h"
#include "varovaZadi/utils/FittedText.h"

namespace api {
class SmartButton;
}

namespace varovaZadi {

class GameModule;

// The save-slot screen, hosted in the "SlotSelect" menu screen: continue a
// filled slot, delete one after a confirmation, or start a new game in an
// empty one after choosing a worker. Hands over to the intro comic (a new
// game on day 1) or to the day's set-up once its panel has slid out.
class SlotSelectScreen {
 public:
  SlotSelectScreen(GameModule& gameObj, std::shared_ptr<rt::DisplayObjectContainer> container,
                   const rt::PropertyBag& params = {});
  ~SlotSelectScreen();
  SlotSelectScreen(const SlotSelectScreen&) = delete;
  SlotSelectScreen& operator=(const SlotSelectScreen&) = delete;

  void destroy();

  void clickNewSlot(int slot);
  void clickExistingSlot(int slot);
  void clickDeleteSlot(int slot);
  void clickDeleteYes(int slot);
  void clickDeleteNo();
  void clickDwight();
  void clickLoretta();
  void clickCheatCode(const std::string& cheatName);
  void clickBack();
  void clickEnterNameOK();
  void clickEnterNameCancel();
  void animateScreen();

  void showSlots();
  void getSlotData();
  void showCharacter();
  void showEnterName();
  void startClosingScreen();
  void closeSlotSelectScreen();
  void removeRankText();

  // Names a player may type: at most this many characters out of the set.
  static constexpr int NAME_MAX_CHARS = 16;  // as the save slot keeps it
  static constexpr const char* NAME_RESTRICT = "0-9a-zA-Z '\\-";
  // A stored name as the slot list may show it: only allowed characters, at
  // most NAME_MAX_CHARS of them.
  static std::string cleanPlayerName(const std::string& name);
  // The smallest size a slot's line is made to fit its room at, and the
  // widest the rank number may stand on its badge.
  static constexpr double SMALLEST_TEXT = 10;
  static constexpr double RANK_MAX_WIDTH = 100;

  GameModule& gameObj;
  std::shared_ptr<rt::DisplayObjectContainer> container;
  rt::ClipPtr clip;
  int selectedSlot = 0;
  bool isClosing = false;
  bool isNewSlot = false;
  std::string currentMode = "slots";
  std::string selectedCharacter = "dwight";
  std::string useCheatCode;
  std::shared_ptr<rt::Bitmap> rankText[3];
  std::shared_ptr<api::SmartButton> nameBackButton, nameContinueButton;

 private:
  rt::ClipPtr panel(const std::string& name) const;
  void click(const std::string& path, std::function<void()> handler);
  void hidePanel(const std::string& name);
  void hideConfirmations();
  // A slot's three lines, made smaller when they would run under its buttons.
  struct SlotLines {
    FittedText name, points, title;
  };
  SlotLines lines_[3];
  bool filled_[3] = {false, false, false};
  void play(const std::string& sound);
  ScreenListeners listeners_{this};
  bool closed_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
