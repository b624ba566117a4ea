#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/HostedScreen.h"
#include "api/assets/SmartButton.h"
#include "api/data/MenuScreenData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace api {

class QuarrowAPI;

// One open menu screen: a root container holding, bottom to top, the hosted
// game screen's content, the top panel and the bottom panel. The panels ease
// in from outside the stage on opening and out again on leaving; the frame's
// buttons send their events up through the root container to the hosted
// screen. Not itself a display object: clip() is.
class MenuScreen {
 public:
  // Visible band heights of the layouts.
  static constexpr double normalTopHeight = 43, normalBottomHeight = 101;
  static constexpr double slimTopHeight = 43, slimBottomHeight = 60;
  static constexpr double splashTopHeight = 73, splashBottomHeight = 120;
  static constexpr double promoTopHeight = 73, promoBottomHeight = 137;
  static constexpr double titlePaddingTop = 0;
  static constexpr double topButtonPadTop = 7;
  static constexpr double logoPaddingX = 12;
  static constexpr double normalStripY = 11, splashStripY = 45, promoStripY = 6;
  static constexpr double normalLargeY = 45, slimLargeY = 7, splashLargeY = -15;
  static constexpr double buttonPadding = 4;
  static constexpr double largeRaisedXoffset = -13, largeRaisedYoffset = -5;
  static constexpr double mutePadTop = 3, mutePadBottom = 10, mutePadX = 10;
  static constexpr double mutePadPromoX = -1, mutePadPromoY = 2;
  static constexpr double getThisGamePadY = 78;
  static constexpr double getThisGamePromoPadX = 6, getThisGamePromoPadY = 8;
  static constexpr double copyrightPadY = 3;
  static constexpr double promoPanelPaddingY = 46;
  static constexpr double logoPaddingTop = 15, logoPaddingBottom = 10;
  static constexpr double easeSpeed = 4;
  static constexpr double titleFontSize = 30;
  static constexpr uint32_t titleColor = 0xAEAEAE;

  MenuScreen(QuarrowAPI& api, MenuScreenDataPtr data, ScreenParams params = {});
  ~MenuScreen();
  MenuScreen(const MenuScreen&) = delete;
  MenuScreen& operator=(const MenuScreen&) = delete;

  void startTransitionOut();
  void destroy();
  const std::string& getLabel() const { return data_->label; }
  void disableButtons(const std::optional<std::vector<std::string>>& whichButtons = std::nullopt,
                      bool disableLargeButton = true, bool disableTopButton = true);
  void enableButtons(const std::optional<std::vector<std::string>>& whichButtons = std::nullopt);
  void setTitle(const std::string& titleText);

  // The per-frame ease; runs by itself while a panel moves.
  void animatePanels();
  bool isEasing() const { return easing_; }
  bool isTransitioningOut() const { return isTransitioningOut_; }

  // Parts, for the game and for tests.
  const std::shared_ptr<rt::Sprite>& clip() const { return clip_; }
  const std::shared_ptr<rt::Clip>& topPanel() const { return topPanel_; }
  const std::shared_ptr<rt::Clip>& bottomPanel() const { return bottomPanel_; }
  const std::shared_ptr<rt::Sprite>& buttonStrip() const { return buttonStrip_; }
  const SmartButtonPtr& largeButton() const { return largeButton_; }
  const SmartButtonPtr& topButton() const { return topButton_; }
  const std::vector<SmartButtonPtr>& stripButtons() const { return stripButtons_; }
  const std::shared_ptr<rt::Clip>& muteButton() const { return muteButton_; }
  const std::shared_ptr<rt::Clip>& unmuteButton() const { return unmuteButton_; }
  const std::shared_ptr<rt::TextField>& titleField() const { return titleField_; }
  HostedScreen* hostedScreen() const { return gameClass_.get(); }
  double topTargetY() const { return topTargetY_; }
  double bottomTargetY() const { return bottomTargetY_; }
  const MenuScreenData& data() const { return *data_; }

  // Press handlers of the frame's own controls.
  void clickMuteButton();
  void clickUnmuteButton();
  void clickDevLogo();
  void clickSponsorLogo();
  void clickLicenseLogo();
  void clickGetThisGame();
  void clickPromoFacebook();
  void clickPromoTwitter();
  void clickPromoLink(const std::string& childName);

  // Whether a blank-separated list of position words holds `word`.
  static bool hasWord(const std::string& words, const std::string& word);

 private:
  enum class Layout { Normal, Slim, Splash, Promo };
  void setupScreen();
  void setupButtons(double offscreenLeft);
  void setupMuteToggle(double offscreenRight);
  void setupDecorations();
  void setupLogo(const std::string& smallName, const std::string& largeName, const std::string& size,
                 const std::string& position, const std::string& url, const char* tagName, bool showTag,
                 void (MenuScreen::*handler)(), std::shared_ptr<rt::Clip>& logoOut,
                 std::shared_ptr<rt::Clip>& tagOut);
  void setupPromoPanel();
  void hostGameScreen();
  void startEase();
  void stopEase();
  // Panel-local y of a point d below the top band's top edge.
  double topBandY(double d) const { return topPanelHeight_ - topBandHeight_ + d; }
  // Makes a clip a press target of its own and calls `handler` on a click.
  void makeClickable(const std::shared_ptr<rt::Clip>& clip, void (MenuScreen::*handler)());

  QuarrowAPI& api_;
  MenuScreenDataPtr data_;
  ScreenParams paramsForClass_;
  Layout layout_ = Layout::Normal;
  double topBandHeight_ = normalTopHeight;
  double bottomBandHeight_ = normalBottomHeight;
  double topPanelHeight_ = 0;
  double stripWidth_ = 0;

  std::shared_ptr<rt::Sprite> clip_;
  std::shared_ptr<rt::Clip> topPanel_;
  std::shared_ptr<rt::Clip> bottomPanel_;
  std::shared_ptr<rt::Sprite> buttonStrip_;
  SmartButtonPtr largeButton_;
  SmartButtonPtr topButton_;
  std::vector<SmartButtonPtr> stripButtons_;
  std::shared_ptr<rt::Clip> muteButton_;
  std::shared_ptr<rt::Clip> unmuteButton_;
  std::shared_ptr<rt::Clip> quarrowLogo_, devTag_, sponsorLogo_, sponsorTag_, licenseLogo_, licenseTag_;
  std::shared_ptr<rt::Clip> getThisGameButton_;
  std::shared_ptr<rt::Clip> raisedBackdrop_;
  std::shared_ptr<rt::Clip> promoPanel_;
  std::shared_ptr<rt::TextField> copyrightField_;
  bool hasRaisedButton_ = false;
  std::shared_ptr<rt::TextField> titleField_;
  std::unique_ptr<HostedScreen> gameClass_;

  double topTargetY_ = 0;
  double bottomTargetY_ = 0;
  int openDelayTimerMax_ = 0;
  int openDelayTimer_ = 0;
  bool isTransitioningOut_ = false;
  bool easing_ = false;
  bool destroyed_ = false;
};

}  // namespace api
