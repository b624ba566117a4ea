/*
 * Builds, animates and tears down one menu frame. The constructor does the whole build: the layout
 * fixes band heights and resting positions, the panels are filled, the hosted screen is made, and
 * the ease starts. A frame listener then moves both panels until they reach their targets and
 * removes itself; leaving sets new targets and starts it again. Teardown runs once, whether asked
 * for or reached through the destructor, and nothing here triggers it when the panels have left.
 */
#include "api/assets/MenuScreen.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "api/GameRoot.h"
#include "api/QuarrowAPI.h"
#include "api/utils/Tracer.h"

namespace api {

namespace {

// No list at all matches every label, while an empty list matches none.
bool listed(const std::optional<std::vector<std::string>>& list, const std::string& label) {
  return !list || std::find(list->begin(), list->end(), label) != list->end();
}

// A piece of library art, or an empty clip (logged) when the art is missing,
// so that a frame always has its parts.
std::shared_ptr<rt::Clip> artOrEmpty(const char* name) {
  std::string error;
  std::shared_ptr<rt::Clip> clip = APIUtility::createClip(name, &error);
  if (clip) return clip;
  Tracer::error(error);
  return std::make_shared<rt::Clip>();
}

}  // namespace

// Compares whole words, case included: "top right" holds "top" and "right" but not "Top" or "to".
bool MenuScreen::hasWord(const std::string& words, const std::string& word) {
  std::istringstream in(words);
  std::string w;
  while (in >> w) {
    if (w == word) return true;
  }
  return false;
}

MenuScreen::MenuScreen(QuarrowAPI& api, MenuScreenDataPtr data, ScreenParams params)
    : api_(api), data_(std::move(data)), paramsForClass_(std::move(params)) {
  setupScreen();
}

MenuScreen::~MenuScreen() {
  if (!destroyed_) destroy();
}

void MenuScreen::setupScreen() {
  const double gameWidth = api_.gameWidth;
  const double gameHeight = api_.gameHeight;

  clip_ = std::make_shared<rt::Sprite>();
  clip_->setName("menu_" + data_->label);
  topPanel_ = artOrEmpty("api_menu_top_panel");
  topPanel_->setName("topPanel");
  bottomPanel_ = artOrEmpty("api_menu_bottom_panel");
  bottomPanel_->setName("bottomPanel");
  topPanel_->stop();
  bottomPanel_->stop();

  // The first flag set wins, so a definition marked both splash and slim is laid out as splash.
  // With none set, the normal heights from the member defaults stay.
  if (data_->isSplash) {
    layout_ = Layout::Splash;
    topBandHeight_ = splashTopHeight;
    bottomBandHeight_ = splashBottomHeight;
  } else if (data_->isPromo) {
    layout_ = Layout::Promo;
    topBandHeight_ = promoTopHeight;
    bottomBandHeight_ = promoBottomHeight;
  } else if (data_->isSlim) {
    layout_ = Layout::Slim;
    topBandHeight_ = slimTopHeight;
    bottomBandHeight_ = slimBottomHeight;
  }
  topPanelHeight_ = topPanel_->height();
  // The panel may be taller than the band it shows. A 200-point panel with a 43-point band rests
  // at -157, leaving its lowest 43 points on the stage.
  topTargetY_ = -(topPanelHeight_ - topBandHeight_);
  bottomTargetY_ = gameHeight - bottomBandHeight_;
  if (layout_ == Layout::Splash || layout_ == Layout::Promo) {
    // These open outward from a 60-point gap at mid-height.
    topPanel_->setY(-topPanelHeight_ + gameHeight / 2 - 30);
    // On a stage 400 high the top panel's lower edge starts at 170 and this panel's upper edge at
    // 230.
    bottomPanel_->setY(gameHeight / 2 + 30);
  } else {
    topPanel_->setY(-topPanelHeight_);
    bottomPanel_->setY(gameHeight);
  }

  titleField_ = std::make_shared<rt::TextField>();
  titleField_->setName("title_txt");
  titleField_->setMouseEnabled(false);
  rt::TextFormat f;
  f.font = QuarrowAPI::BUTTON_FONT_FAMILY;
  f.size = titleFontSize;
  f.color = titleColor;
  f.align = rt::TextAlignment::Center;
  f.letterSpacing = -0.5;
  titleField_->setFormat(f);
  titleField_->setPosition(0, topBandY(titlePaddingTop));
  // Called even without a title, because setTitle also sizes the field's box.
  setTitle(data_->showTitle ? data_->titleLabel : "");
  topPanel_->addChild(titleField_);

  double offscreenLeft = 0;
  double offscreenRight = gameWidth;
  if (api_.gameRoot != nullptr) {
    offscreenLeft = api_.gameRoot->offscreenLeft();
    offscreenRight = api_.gameRoot->offscreenRight();
  } else {
    Tracer::error("ERR: the game root does not give the stage's edges");
  }

  buttonStrip_ = std::make_shared<rt::Sprite>();
  buttonStrip_->setName("buttonStrip");
  buttonStrip_->setY(layout_ == Layout::Splash  ? splashStripY
                     : layout_ == Layout::Promo ? promoStripY
                                                : normalStripY);
  // Must come before the strip is centred, since it works out stripWidth_. On a 640-point stage a
  // 204-point strip then starts at 218.
  setupButtons(offscreenLeft);
  bottomPanel_->addChild(buttonStrip_);
  buttonStrip_->setX(std::floor((gameWidth - stripWidth_) / 2));

  if (data_->showMute) setupMuteToggle(offscreenRight);
  setupDecorations();

  // The hosted screen draws into the still empty container, beneath the
  // panels added after it.
  hostGameScreen();

  clip_->addChild(topPanel_);
  clip_->addChild(bottomPanel_);
  startEase();
  // Joins the container last, so the frame goes on display with its parts in place.
  if (api_.container) api_.container->addChild(clip_);
}

void MenuScreen::setupButtons(double offscreenLeft) {
  const double gameWidth = api_.gameWidth;
  int index = 0;
  for (const MenuButtonData& def : data_->menuButtons) {
    // Counts all definitions, top and large buttons included. A Promo screen therefore needs its
    // large button first, then the left neighbour at 1 and the right one at 2.
    const int b = index++;
    SmartButtonPtr button = SmartButton::make(def, &api_);
    button->setName("btn_" + def.eventLabel);
    if (def.isTopButton) {
      button->setPosition(offscreenLeft + logoPaddingX, topBandY(topButtonPadTop));
      topPanel_->addChild(button);
      topButton_ = button;
    } else if (def.size == "large") {
      const double x = std::floor((gameWidth - button->buttonWidth()) / 2);
      // A raised button takes the splash position in any layout.
      const double y = def.isRaised ? splashLargeY : layout_ == Layout::Slim ? slimLargeY : normalLargeY;
      button->setPosition(x, y);
      if (def.isRaised) {
        raisedBackdrop_ = artOrEmpty("startgame_bg");
        // The button's y of -15 and the offset of -5 put the backdrop at -20, which is the 20
        // points startTransitionOut adds. It is added before the button so that it lies behind it.
        raisedBackdrop_->setPosition(x + largeRaisedXoffset, y + largeRaisedYoffset);
        bottomPanel_->addChild(raisedBackdrop_);
        hasRaisedButton_ = true;
      }
      bottomPanel_->addChild(button);
      largeButton_ = button;
      if (layout_ == Layout::Promo) {
        // Two unseen marks make the strip span the whole stage, so its
        // centring leaves it at x 0 and buttons can sit beside the large one.
        auto& g = buttonStrip_->graphics();
        g.beginFill(0xffffff, 0);
        g.drawRect(0, 0, 1, 1);
        g.drawRect(gameWidth - 1, 0, 1, 1);
        g.endFill();
        stripWidth_ = std::max(stripWidth_, gameWidth);
      }
    } else {
      // Ordinary buttons run left to right with 4 points between them: widths 100 and 120 give x 0
      // and 104, and a strip width of 224.
      double x = buttonStrip_->numChildren() == 0 && stripWidth_ == 0 ? 0 : stripWidth_ + buttonPadding;
      if (layout_ == Layout::Promo && largeButton_) {
        if (b == 1) {
          // With the strip at x 0, strip and panel share x values. Beside a large button at 200
          // that is 240 wide, a 100-point button goes to 96 on the left, and the right one starts
          // at 444.
          x = largeButton_->x() - buttonPadding - button->buttonWidth();
        } else if (b == 2) {
          x = largeButton_->x() + largeButton_->buttonWidth() + buttonPadding;
        } else {
          Tracer::error("API ERROR: Too many extra buttons for a Promo screen.");
          x = 0;
        }
      }
      button->setPosition(x, 0);
      buttonStrip_->addChild(button);
      stripButtons_.push_back(button);
      stripWidth_ = std::max(stripWidth_, x + button->buttonWidth());
    }
  }
}

// Gives the frame both buttons or neither: if the second cannot be made, the first is dropped
// before it has a listener or a parent.
void MenuScreen::setupMuteToggle(double offscreenRight) {
  std::string error;
  muteButton_ = APIUtility::createButton("api_mute_btn", &error);
  if (!muteButton_) {
    Tracer::error(error);
    return;
  }
  unmuteButton_ = APIUtility::createButton("api_unmute_btn", &error);
  if (!unmuteButton_) {
    Tracer::error(error);
    muteButton_.reset();
    return;
  }
  muteButton_->setName("mute_btn");
  unmuteButton_->setName("unmute_btn");
  muteButton_->addEventListener(rt::events::kClick, [this](rt::Event&) { clickMuteButton(); }, this);
  unmuteButton_->addEventListener(rt::events::kClick, [this](rt::Event&) { clickUnmuteButton(); }, this);
  // The two share one spot and trade visibility: mute shows while sound is on, unmute while it is
  // off.
  muteButton_->setVisible(!api_.isMuted);
  unmuteButton_->setVisible(api_.isMuted);

  const std::string& where = data_->mutePosition;
  const double w = muteButton_->width();
  const double h = muteButton_->height();
  const bool promo = layout_ == Layout::Promo;
  double x = 0;
  double y = 0;
  if (hasWord(where, "left")) {
    x = mutePadX;
  } else if (hasWord(where, "right")) {
    // For a 30-point button and a right edge at 640 this gives 600. The Promo pad is negative, so
    // there it gives 611, one point past the stage width.
    x = promo ? api_.gameWidth - mutePadPromoX - w : offscreenRight - mutePadX - w;
  } else if (hasWord(where, "center")) {
    x = (api_.gameWidth - w) / 2;
  }
  rt::Clip* panel = nullptr;
  if (hasWord(where, "top")) {
    y = topBandY(mutePadTop);
    panel = topPanel_.get();
  } else if (hasWord(where, "bottom")) {
    // In the bottom panel's own space: its top edge is the band's top edge.
    y = promo ? mutePadPromoY : bottomBandHeight_ - mutePadBottom - h;
    panel = bottomPanel_.get();
  }
  muteButton_->setPosition(x, y);
  unmuteButton_->setPosition(x, y);
  // A position naming neither top nor bottom leaves both buttons without a parent, so they do not
  // appear.
  if (panel != nullptr) {
    panel->addChild(unmuteButton_);
    panel->addChild(muteButton_);
  }
}

void MenuScreen::hostGameScreen() {
  if (data_->gameClass.empty()) return;
  std::string error;
  // While the hosted screen is built, title calls reach this frame too.
  api_.setScreenInConstruction(this);
  // Runs the game's own constructor code, which may call setScreenTitle; the title field must
  // exist by now. On failure the error is logged and the frame stays open without a hosted screen.
  gameClass_ = APIUtility::getClassInstance(data_->gameClass, api_.gameRoot, clip_, paramsForClass_, &error);
  api_.setScreenInConstruction(nullptr);
  if (!gameClass_) Tracer::error("Menu screen " + data_->label + ": " + error);
}

void MenuScreen::startEase() {
  // The flag keeps the listener from being added twice, which would move the panels two steps a
  // frame.
  if (easing_ || destroyed_) return;
  easing_ = true;
  clip_->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { animatePanels(); }, this);
}

void MenuScreen::stopEase() {
  if (!easing_) return;
  easing_ = false;
  clip_->removeEventListener(rt::events::kEnterFrame, this);
}

void MenuScreen::animatePanels() {
  ++openDelayTimer_;
  // With the maximum at 0 the first frame already moves the panels. Leaving ignores any delay.
  if (openDelayTimer_ > openDelayTimerMax_ || isTransitioningOut_) {
    const std::pair<rt::Clip*, double> panels[2] = {{topPanel_.get(), topTargetY_},
                                                    {bottomPanel_.get(), bottomTargetY_}};
    for (const auto& [panel, target] : panels) {
      const double d = target - panel->y();
      if (std::abs(d) > 1) {
        // Covers a quarter of the remaining way each frame: from -200 towards -157 the steps reach
        // -189.25, then -181.1875. Within one point the panel snaps to its target, which is what
        // lets the exact comparison below succeed.
        panel->setY(panel->y() + d / easeSpeed);
      } else {
        panel->setY(target);
      }
    }
  }
  if (topPanel_->y() == topTargetY_ && bottomPanel_->y() == bottomTargetY_) stopEase();
}

void MenuScreen::startTransitionOut() {
  if (destroyed_) return;
  isTransitioningOut_ = true;
  if (largeButton_) largeButton_->disable();
  if (topButton_) topButton_->disable();
  for (const auto& b : stripButtons_) b->disable();
  topTargetY_ = -topPanelHeight_;
  // A raised button and its backdrop stand 20 points above the band.
  bottomTargetY_ = api_.gameHeight + (hasRaisedButton_ ? 20 : 0);
  // The opening ease has usually ended and needs starting again; if it is still running, it simply
  // follows the new targets.
  startEase();
}

void MenuScreen::disableButtons(const std::optional<std::vector<std::string>>& whichButtons,
                                bool disableLargeButton, bool disableTopButton) {
  // The large and top buttons obey their flags alone; naming them in the list has no effect.
  if (largeButton_ && disableLargeButton) largeButton_->disable();
  if (topButton_ && disableTopButton) topButton_->disable();
  for (const auto& b : stripButtons_) {
    if (listed(whichButtons, b->getLabel())) b->disable();
  }
}

void MenuScreen::enableButtons(const std::optional<std::vector<std::string>>& whichButtons) {
  // Unlike disabling, this has no flags: large and top buttons come back whatever the list says.
  if (largeButton_) largeButton_->enable();
  if (topButton_) topButton_->enable();
  for (const auto& b : stripButtons_) {
    if (listed(whichButtons, b->getLabel())) b->enable();
  }
}

void MenuScreen::setTitle(const std::string& titleText) {
  if (!titleField_) return;
  titleField_->setText(titleText);
  // The height is measured after the new text is set. The box spans the stage width, so the
  // centred format centres the title on the stage.
  titleField_->setBoxSize(api_.gameWidth, titleField_->textHeight() + 4);
}

void MenuScreen::clickMuteButton() {
  api_.trackCustomMetric("ClickMute", "Screens", true);
  api_.setSoundMute();
  // The handler is public and a frame may have no toggle, hence the null checks.
  if (muteButton_) muteButton_->setVisible(false);
  if (unmuteButton_) unmuteButton_->setVisible(true);
}

void MenuScreen::clickUnmuteButton() {
  api_.trackCustomMetric("ClickUnmute", "Screens", true);
  api_.setSoundUnmute();
  if (unmuteButton_) unmuteButton_->setVisible(false);
  if (muteButton_) muteButton_->setVisible(true);
}

void MenuScreen::destroy() {
  if (destroyed_) return;
  // Set before anything is torn down, so a hosted screen that removes this frame from its own
  // destroy() does not start a second teardown.
  destroyed_ = true;
  if (gameClass_) {
    gameClass_->destroy();
    // Kept until the frame goes: its handler may be the one running now.
  }
  if (promoPanel_) {
    for (const char* name : {"facebook_btn", "twitter_btn"}) {
      if (auto b = promoPanel_->getChildByName(name)) b->removeListenersOf(this);
    }
    if (auto inside = promoPanel_->child<rt::DisplayObjectContainer>("inside")) {
      for (int i = 0; i < inside->numChildren(); ++i) inside->getChildAt(i)->removeListenersOf(this);
    }
  }
  for (const auto& b : stripButtons_) b->destroy();
  if (largeButton_) largeButton_->destroy();
  if (topButton_) topButton_->destroy();
  for (const auto* c : {&quarrowLogo_, &sponsorLogo_, &licenseLogo_, &muteButton_, &unmuteButton_,
                        &getThisGameButton_}) {
    // The listeners capture a bare pointer to this frame, so they must go in case a clip outlives
    // it. Parts that were never made are null and skipped.
    if (*c) (*c)->removeListenersOf(this);
  }
  stopEase();
  // Detaching the root takes the whole frame off display; the parts stay held as members until the
  // frame itself is freed.
  if (clip_) clip_->removeFromParent();
}

}  // namespace api
