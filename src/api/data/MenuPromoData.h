#pragma once

#include <string>
#include <vector>

namespace api {

// The promotion panel of a promotion-layout screen. Entry i of panelLinks
// belongs to the panel's child "gamepanel<i+1>".
struct MenuPromoData {
  explicit MenuPromoData(bool license = false) : isLicense(license) {}

  bool isLicense = false;
  bool useTwitter = false;
  bool useFacebook = false;
  std::string twitterURL;
  std::string facebookURL;
  std::vector<std::string> panelLinks;
};

}  // namespace api
