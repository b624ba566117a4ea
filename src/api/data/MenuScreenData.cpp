#include "api/data/MenuScreenData.h"

#include "api/QuarrowAPI.h"

namespace api {

// The API object is kept by reference and read again for each added button, so it must outlive the
// last setup call.
MenuScreenData::MenuScreenData(QuarrowAPI& api, std::string screenLabel, std::string gameClassName, bool title,
                               std::string titleText, bool mute, std::string mutePlace, bool splash, bool slim,
                               bool promo)
    : label(std::move(screenLabel)),
      gameClass(std::move(gameClassName)),
      showTitle(title),
      titleLabel(std::move(titleText)),
      showMute(mute),
      mutePosition(std::move(mutePlace)),
      isSplash(splash),
      isSlim(slim),
      isPromo(promo),
      api_(api) {}

MenuButtonData& MenuScreenData::addButton(MenuButtonData button) {
  // Later changes of the analytics switch leave buttons already defined alone.
  button.useMetrova = api_.useMetrova;
  // This can move the whole list, so a reference to a button from an earlier call is no longer
  // valid afterwards.
  menuButtons.push_back(std::move(button));
  return menuButtons.back();
}

// The last two arguments are disabledAtStart and isTopButton: a top button starts enabled and is
// small.
void MenuScreenData::setupTopButton(const std::string& text, const std::string& eventLabel, bool isRed) {
  setupButton(text, "small", isRed, false, "button", eventLabel, "", nullptr, false, true);
}

void MenuScreenData::setupLargeButton(const std::string& text, const std::string& eventLabel, bool isRaised,
                                      bool disabledAtStart) {
  setupButton(text, "large", false, isRaised, "button", eventLabel, "", nullptr, disabledAtStart, false);
}

void MenuScreenData::setupNormalButton(const std::string& text, const std::string& eventLabel, bool disabledAtStart,
                                       double fixedWidth) {
  setupButton(text, "small", false, false, "button", eventLabel, "", nullptr, disabledAtStart, false);
  // setupButton has just appended this button, so back() is the right one. The width is set
  // afterwards because setupButton stores -1, which means fitted to the text.
  menuButtons.back().fixedWidth = fixedWidth;
}

void MenuScreenData::setupLinkButton(const std::string& text, const std::string& linkURL, bool disabledAtStart) {
  setupButton(text, "small", false, false, "link", "", linkURL, nullptr, disabledAtStart, false);
}

void MenuScreenData::setupCustomButton(const std::string& text, std::function<void()> handler,
                                       bool disabledAtStart) {
  setupButton(text, "small", false, false, "custom", "", "", std::move(handler), disabledAtStart, false);
}

// Labels are not compared with those already stored, so two calls with the same text give two
// entries.
void MenuScreenData::setupButton(const std::string& text, const std::string& size, bool isRed, bool isRaised,
                                 const std::string& clickType, const std::string& eventLabel,
                                 const std::string& linkURL, std::function<void()> customClickHandler,
                                 bool disabledAtStart, bool isTopButton) {
  MenuButtonData b;
  b.label = text;
  b.size = size;
  b.isRed = isRed;
  b.isRaised = isRaised;
  b.clickType = clickType;
  b.eventLabel = eventLabel;
  b.linkURL = linkURL;
  b.customClickHandler = std::move(customClickHandler);
  b.disabledAtStart = disabledAtStart;
  b.isTopButton = isTopButton;
  b.fixedWidth = -1;
  addButton(std::move(b));
}

void MenuScreenData::setupQuarrowLogo(bool showLogo, const std::string& logoPosition, const std::string& linkURL,
                                      bool devTag, const std::string& size) {
  // The link, position and size are stored even when showLogo is false, so the flag alone tells
  // whether to show the logo.
  showQuarrowLogo = showLogo;
  quarrowLogoPosition = logoPosition;
  quarrowLogoURL = linkURL;
  showDevTag = devTag;
  quarrowLogoSize = size;
}

void MenuScreenData::setupSponsorLogo(bool showLogo, const std::string& logoPosition, const std::string& linkURL,
                                      bool sponsorTag, const std::string& size) {
  showSponsorLogo = showLogo;
  sponsorLogoPosition = logoPosition;
  sponsorLogoURL = linkURL;
  showSponsorTag = sponsorTag;
  sponsorLogoSize = size;
}

void MenuScreenData::setupLicenseLogo(bool showLogo, const std::string& logoPosition, const std::string& linkURL,
                                      const std::string& size) {
  showLicenseLogo = showLogo;
  licenseLogoPosition = logoPosition;
  licenseLogoURL = linkURL;
  licenseLogoSize = size;
}

void MenuScreenData::setupGetThisGame(bool showButton, const std::string& url) {
  showGetThisGame = showButton;
  getThisGameURL = url;
}

void MenuScreenData::setupCopyrightMessage(bool showCopyright, const std::string& text) {
  showCopyrightMessage = showCopyright;
  copyrightText = text;
}

// emplace destroys a panel that already exists, so a second call drops the links and social
// settings gathered so far. It leaves isPromo as it was.
void MenuScreenData::setupPromoPanel(bool isLicense) { promoData.emplace(isLicense); }

void MenuScreenData::setupPromoFacebookAndTwitter(bool useFacebook, const std::string& facebookURL, bool useTwitter,
                                                  const std::string& twitterURL) {
  if (!promoData) return;
  promoData->useFacebook = useFacebook;
  promoData->facebookURL = facebookURL;
  promoData->useTwitter = useTwitter;
  promoData->twitterURL = twitterURL;
}

void MenuScreenData::setupPromoGameLink(const std::string& gameURL) {
  // Position decides the target: the first link belongs to child "gamepanel1", the second to
  // "gamepanel2". An empty URL still takes a slot, which keeps later links on their own panels.
  if (promoData) promoData->panelLinks.push_back(gameURL);
}

}  // namespace api
