/*
 * Builds the optional artwork that data_ asks for, places it in the top or bottom panel and turns
 * clicks on it into links. setupDecorations() drives the build and hands logos to setupLogo() and
 * the promotion to setupPromoPanel(). It needs the panels, layout_ and bottomBandHeight_ ready
 * beforehand, because positions are relative to them. Artwork that cannot be created is logged and
 * left out while the rest goes on. The click handlers read their addresses from data_ at the
 * moment of the click and pass them to api_.goToLink().
 */
#include <cmath>

#include "api/QuarrowAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/utils/Tracer.h"

// The library's optional pieces of a frame: logos, the full-game button,
// the copyright line and the promotion panel. No screen of the game sets
// them, but the library offers them.

namespace api {

namespace {

// Logs a failed creation and returns null, so each caller has to test the result before using it.
std::shared_ptr<rt::Clip> art(const std::string& name) {
  std::string error;
  std::shared_ptr<rt::Clip> clip = APIUtility::createClip(name, &error);
  if (!clip) Tracer::error(error);
  return clip;
}

}  // namespace

// The listener captures a bare pointer to this screen, so it must not outlive it; the last
// argument registers the screen as the listener's owner. With its mouse children off, the clip
// itself is the target of a click, whichever nested part lies under the pointer.
void MenuScreen::makeClickable(const std::shared_ptr<rt::Clip>& clip, void (MenuScreen::*handler)()) {
  clip->setButtonMode(true);
  clip->setUseHandCursor(true);
  clip->setMouseChildren(false);
  clip->addEventListener(rt::events::kClick, [this, handler](rt::Event&) { (this->*handler)(); }, this);
}

void MenuScreen::setupDecorations() {
  const double gameWidth = api_.gameWidth;
  const double gameHeight = api_.gameHeight;
  const bool promo = layout_ == Layout::Promo;
  const MenuScreenData& d = *data_;

  if (d.showGetThisGame) {
    getThisGameButton_ = art(promo ? "api_getthisgame_bigbutton" : "api_getthisgame_button");
    if (getThisGameButton_) {
      makeClickable(getThisGameButton_, &MenuScreen::clickGetThisGame);
      if (promo) {
        getThisGameButton_->setPosition(getThisGamePromoPadX, getThisGamePromoPadY);
      } else {
        // Centred by splitting the spare width: a 200-wide button in a 640-wide game starts at x =
        // 220.
        getThisGameButton_->setPosition((gameWidth - getThisGameButton_->width()) / 2, getThisGamePadY);
      }
      bottomPanel_->addChild(getThisGameButton_);
    }
  }

  if (d.showCopyrightMessage) {
    copyrightField_ = std::make_shared<rt::TextField>();
    copyrightField_->setName("copyright_txt");
    copyrightField_->setMouseEnabled(false);
    rt::TextFormat f;
    f.font = QuarrowAPI::COPYRIGHT_FONT_FAMILY;
    f.size = QuarrowAPI::COPYRIGHT_FONT_SIZE;
    f.color = QuarrowAPI::COPYRIGHT_FONT_COLOR;
    f.bold = QuarrowAPI::COPYRIGHT_FONT_BOLD;
    f.align = rt::TextAlignment::Center;
    // The format goes in before the text is measured, since font, size and weight decide the width
    // and height used below.
    copyrightField_->setFormat(f);
    copyrightField_->setText(d.copyrightText);
    const double w = copyrightField_->textWidth() + 6;
    const double h = copyrightField_->textHeight() + 4;
    copyrightField_->setBoxSize(w, h);
    // Its lower edge stands above the stage's bottom edge, in the bottom panel's space.
    copyrightField_->setPosition((gameWidth - w) / 2, bottomBandHeight_ - copyrightPadY - h);
    bottomPanel_->addChild(copyrightField_);
  }

  if (d.showQuarrowLogo) {
    setupLogo("quarrow_logo_small", "quarrow_logo_large", d.quarrowLogoSize, d.quarrowLogoPosition,
              d.quarrowLogoURL, "developedby_tag", d.showDevTag, &MenuScreen::clickDevLogo, quarrowLogo_, devTag_);
  }
  if (d.showSponsorLogo) {
    setupLogo("sponsor_logo_small", "sponsor_logo_large", d.sponsorLogoSize, d.sponsorLogoPosition,
              d.sponsorLogoURL, "sponsoredby_tag", d.showSponsorTag, &MenuScreen::clickSponsorLogo, sponsorLogo_,
              sponsorTag_);
  }
  if (d.showLicenseLogo) {
    // The license logo has no tag line: the null tag name keeps licenseTag_ empty.
    setupLogo("license_logo_small", "license_logo_large", d.licenseLogoSize, d.licenseLogoPosition,
              d.licenseLogoURL, nullptr, false, &MenuScreen::clickLicenseLogo, licenseLogo_, licenseTag_);
  }
  // setupPromoPanel() dereferences promoData without a test, so this condition is what protects
  // it.
  if (promo && d.promoData) setupPromoPanel();
  (void)gameHeight;
}

void MenuScreen::setupLogo(const std::string& smallName, const std::string& largeName, const std::string& size,
                           const std::string& position, const std::string& url, const char* tagName, bool showTag,
                           void (MenuScreen::*handler)(), std::shared_ptr<rt::Clip>& logoOut,
                           std::shared_ptr<rt::Clip>& tagOut) {
  // Any size other than "small" selects the large artwork, an empty or misspelt one included.
  logoOut = art(size == "small" ? smallName : largeName);
  if (!logoOut) return;
  const double gameWidth = api_.gameWidth;
  const double w = logoOut->width();
  const double h = logoOut->height();
  // The position is read as words, with a fixed winner when they conflict: top beats bottom, and
  // left beats right, which beats center. Without a horizontal word x stays 0.
  const bool top = hasWord(position, "top");
  const bool bottom = !top && hasWord(position, "bottom");
  double x = 0;
  const bool left = hasWord(position, "left");
  const bool right = !left && hasWord(position, "right");
  const bool center = !left && !right && hasWord(position, "center");
  if (left) {
    x = logoPaddingX;
  } else if (right) {
    x = gameWidth - w - logoPaddingX;
  } else if (center) {
    x = (gameWidth - w) / 2;
  }
  double y = 0;
  if (top) {
    y = topBandY(logoPaddingTop);
  } else if (bottom) {
    y = bottomBandHeight_ - logoPaddingBottom - h;
  }
  logoOut->setPosition(x, y);
  // Without an address the logo stays a plain picture, with no hand cursor and no listener.
  if (!url.empty()) makeClickable(logoOut, handler);

  // A position with neither vertical word gives no panel, and then neither logo nor tag is
  // attached.
  rt::Clip* panel = top ? topPanel_.get() : bottom ? bottomPanel_.get() : nullptr;
  if (tagName != nullptr && showTag) {
    tagOut = art(tagName);
    if (tagOut) {
      const double tw = tagOut->width();
      // The tag sits directly on top of the logo and follows its alignment. For a logo at x = 260,
      // 120 wide, an 80-wide tag goes to 260 when left, 280 when centred and 300 when right.
      const double tx = left ? x : center ? x + (w - tw) / 2 : right ? x + w - tw : x;
      tagOut->setPosition(tx, y - tagOut->height());
      if (panel != nullptr) panel->addChild(tagOut);
    }
  }
  if (panel != nullptr) panel->addChild(logoOut);
}

void MenuScreen::setupPromoPanel() {
  const MenuPromoData& promo = *data_->promoData;
  promoPanel_ = art(promo.isLicense ? "api_promopanel_license" : "api_promopanel_sponsor");
  if (!promoPanel_) return;
  promoPanel_->stop();
  // Each of these children may be missing from the artwork, hence the null tests on every use.
  auto facebook = promoPanel_->child<rt::Clip>("facebook_btn");
  auto twitter = promoPanel_->child<rt::Clip>("twitter_btn");
  auto inside = promoPanel_->child<rt::DisplayObjectContainer>("inside");
  if (facebook) makeClickable(facebook, &MenuScreen::clickPromoFacebook);
  if (twitter) makeClickable(twitter, &MenuScreen::clickPromoTwitter);
  // Switching one network off closes the gap it leaves: the Twitter button moves to the top, and
  // with both off the inner game panels move to the left edge.
  if (!promo.useFacebook) {
    if (facebook) facebook->setVisible(false);
    if (twitter) twitter->setY(0);
  }
  if (!promo.useTwitter && twitter) twitter->setVisible(false);
  if (!promo.useFacebook && !promo.useTwitter && inside) inside->setX(0);
  if (inside) {
    for (size_t i = 0; i < promo.panelLinks.size(); ++i) {
      // Child names count from 1 and links from 0, so "gamepanel3" opens panelLinks[2]. The
      // listener keeps its own copy of the name, from which clickPromoLink() recovers the number.
      const std::string name = "gamepanel" + std::to_string(i + 1);
      auto panel = inside->child<rt::DisplayObject>(name);
      if (!panel) continue;
      panel->setButtonMode(true);
      panel->setMouseChildren(false);
      panel->addEventListener(rt::events::kClick, [this, name](rt::Event&) { clickPromoLink(name); }, this);
    }
  }
  // Rounded down to keep the panel on a whole pixel: a spare width of 339 gives 169, not 169.5.
  promoPanel_->setPosition(std::floor((api_.gameWidth - promoPanel_->width()) / 2), promoPanelPaddingY);
  bottomPanel_->addChild(promoPanel_);
}

void MenuScreen::clickDevLogo() {
  if (!data_->quarrowLogoURL.empty()) api_.goToLink(data_->quarrowLogoURL, "QuarrowLogo", "LogoLinks");
}

void MenuScreen::clickSponsorLogo() {
  if (!data_->sponsorLogoURL.empty()) api_.goToLink(data_->sponsorLogoURL, "SponsorLogo", "LogoLinks");
}

void MenuScreen::clickLicenseLogo() {
  if (!data_->licenseLogoURL.empty()) api_.goToLink(data_->licenseLogoURL, "LicenseLogo", "LogoLinks");
}

void MenuScreen::clickGetThisGame() {
  if (!data_->getThisGameURL.empty()) api_.goToLink(data_->getThisGameURL, "GetThisGame", "LogoLinks");
}

void MenuScreen::clickPromoFacebook() {
  if (!data_->promoData || data_->promoData->facebookURL.empty()) return;
  api_.goToLink(data_->promoData->facebookURL, data_->promoData->isLicense ? "PromoFacebookLicense" : "PromoFacebook",
                "PromoLinks");
}

void MenuScreen::clickPromoTwitter() {
  if (!data_->promoData || data_->promoData->twitterURL.empty()) return;
  api_.goToLink(data_->promoData->twitterURL, data_->promoData->isLicense ? "PromoTwitterLicense" : "PromoTwitter",
                "PromoLinks");
}

// Expects a name starting with "gamepanel", as setupPromoPanel() builds them; "gamepanel12" yields
// "12" and opens links[11].
void MenuScreen::clickPromoLink(const std::string& childName) {
  if (!data_->promoData) return;
  const std::string digits = childName.substr(std::string("gamepanel").size());
  // Digits only, and six at most, so std::stoul below can neither throw nor overflow.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6) return;
  const size_t n = std::stoul(digits);
  const auto& links = data_->promoData->panelLinks;
  // Zero must be refused before the subtraction, because n is unsigned and n - 1 would wrap round
  // to a huge index.
  if (n == 0 || links.size() < n) return;
  const std::string& link = links[n - 1];
  if (!link.empty()) {
    api_.goToLink(link, data_->promoData->isLicense ? "PromoGameLinkLicense" : "PromoGameLink", "PromoLinks");
  }
}

}  // namespace api
