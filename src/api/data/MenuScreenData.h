#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/data/MenuButtonData.h"
#include "api/data/MenuPromoData.h"

namespace api {

// A forward declaration is enough here because only a reference is stored; the source file
// includes the full class to read its analytics switch.
class QuarrowAPI;

// One menu screen's definition, made by QuarrowAPI::defineScreen and shared
// by every frame opened from it.
class MenuScreenData {
 public:
  MenuScreenData(QuarrowAPI& api, std::string label, std::string gameClass, bool showTitle, std::string titleLabel,
                 bool showMute, std::string mutePosition, bool isSplash, bool isSlim, bool isPromo);

  std::string label;
  std::string gameClass;  // empty: a frame with nothing hosted
  bool showTitle = false;
  std::string titleLabel;
  // The constructor takes a value for this and for mutePosition, so the defaults written here do
  // not come through.
  bool showMute = true;
  std::string mutePosition = "top right";

  // Stays off until setupQuarrowLogo is called, whose own default is true: a call without
  // arguments turns the logo on at the bottom left.
  bool showQuarrowLogo = false;
  std::string quarrowLogoSize = "small";
  std::string quarrowLogoPosition;
  std::string quarrowLogoURL;
  bool showDevTag = false;

  bool showSponsorLogo = false;
  std::string sponsorLogoSize = "small";
  std::string sponsorLogoPosition;
  std::string sponsorLogoURL;
  bool showSponsorTag = false;

  bool showLicenseLogo = false;
  std::string licenseLogoSize = "small";
  std::string licenseLogoPosition;
  std::string licenseLogoURL;

  bool showGetThisGame = false;
  std::string getThisGameURL;
  bool showCopyrightMessage = false;
  std::string copyrightText;

  bool isSplash = false;
  bool isSlim = false;
  bool isPromo = false;
  // Empty until setupPromoPanel is called. It is separate from isPromo, so check it before use
  // even when that flag is set.
  std::optional<MenuPromoData> promoData;
  // Kept in the order of the setup calls.
  std::vector<MenuButtonData> menuButtons;

  // The maker's site, the default link of the maker's logo.
  static constexpr const char* kQuarrowSiteURL = "https://www.quarrow.example/";

  void setupTopButton(const std::string& label, const std::string& eventLabel, bool isRed = false);
  void setupLargeButton(const std::string& label, const std::string& eventLabel, bool isRaised = false,
                        bool disabledAtStart = false);
  void setupNormalButton(const std::string& label, const std::string& eventLabel, bool disabledAtStart = false,
                         double fixedWidth = -1);
  void setupLinkButton(const std::string& label, const std::string& linkURL, bool disabledAtStart = false);
  void setupCustomButton(const std::string& label, std::function<void()> customEventHandler,
                         bool disabledAtStart = false);
  void setupButton(const std::string& label, const std::string& size, bool isRed, bool isRaised,
                   const std::string& clickType, const std::string& eventLabel, const std::string& linkURL,
                   std::function<void()> customClickHandler, bool disabledAtStart, bool isTopButton);

  void setupQuarrowLogo(bool showLogo = true, const std::string& logoPosition = "bottom left",
                        const std::string& linkURL = kQuarrowSiteURL, bool showDevTag = false,
                        const std::string& size = "small");
  void setupSponsorLogo(bool showLogo, const std::string& logoPosition, const std::string& linkURL,
                        bool showSponsorTag, const std::string& size);
  void setupLicenseLogo(bool showLogo, const std::string& logoPosition, const std::string& linkURL,
                        const std::string& size);
  void setupGetThisGame(bool showButton, const std::string& url);
  void setupCopyrightMessage(bool showCopyright, const std::string& text);
  void setupPromoPanel(bool isLicense = false);
  void setupPromoFacebookAndTwitter(bool useFacebook = true, const std::string& facebookURL = "",
                                    bool useTwitter = true, const std::string& twitterURL = "");
  void setupPromoGameLink(const std::string& gameURL = "");

 private:
  MenuButtonData& addButton(MenuButtonData button);

  // A reference member rules out assigning one definition to another; a copy can still be
  // constructed and refers to the same API object.
  QuarrowAPI& api_;
};

using MenuScreenDataPtr = std::shared_ptr<MenuScreenData>;

}  // namespace api
