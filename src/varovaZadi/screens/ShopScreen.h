#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "varovaZadi/screens/ScreenListeners.h"
#include "varovaZadi/screens/ShopPager.h"

namespace varovaZadi {

class GameModule;
class UserData;

// What the two shops share around their panels: the clip with the banked
// tips, the pager, the music, and leaving for a new start-of-day panel or
// quitting to the title. Each shop lists and sells its own items.
class ShopScreen {
 public:
  using Container = std::shared_ptr<rt::DisplayObjectContainer>;

  // How one shop differs in its frame.
  struct Kind {
    const char* clipName;
    const char* metric;
    const char* firstVisitMetric;
    bool UserData::*visited;
    void (GameModule::*removeShop)();
  };
  static const Kind UPGRADE_SHOP;
  static const Kind FURNI_SHOP;

  ShopScreen(GameModule& game, Container screenContainer, const Kind& kind);
  virtual ~ShopScreen();
  ShopScreen(const ShopScreen&) = delete;
  ShopScreen& operator=(const ShopScreen&) = delete;

  // Fills the six panels for the pager's set.
  void populatePanels();
  void updateScreen();
  void clickNext();
  void clickPrevious();
  void clickBackToGame();
  void clickQuit();
  void destroy();

  GameModule& gameObj;
  Container container;
  rt::ClipPtr clip;
  std::optional<ShopPager> pager;

 protected:
  // Builds the clip around a list of `itemCount` items and fills set 1.
  void setupScreen(int itemCount);
  // The banked tips (without today's), and their text on the sign.
  int bankedTips() const;
  void showTips();
  // Answers whether the user data stored a purchase: then the coins ring
  // and the sign shows the new tips; a refusal is logged, and the sign
  // shows whatever the refusal left of the tips.
  bool completePurchase(bool stored);
  // Fills panel p (1..6) of the pager's set, or hides it past the list.
  virtual void fillPanel(int p, const rt::ClipPtr& panel) = 0;
  // Calls `handler` with the panel's number when a button at `path` in a
  // panel is pressed, only while the set stands still: a press during a
  // slide would act on the incoming set's item, which is not yet in view.
  void onPanelPress(const std::string& path, std::function<void(int)> handler);
  static void setText(const rt::ClipPtr& panel, const std::string& path, const std::string& text);
  static void setShown(const rt::ClipPtr& panel, const std::string& path, bool shown);
  ScreenListeners listeners{this};

 private:
  Kind kind_;
};

}  // namespace varovaZadi
