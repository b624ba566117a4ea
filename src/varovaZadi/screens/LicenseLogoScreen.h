#pragma once

#include "varovaZadi/screens/PreRollLogoScreen.h"

namespace varovaZadi {

// The licensee's logo: at its clip's last frame it hands over to the maker's logo.
class LicenseLogoScreen : public PreRollLogoScreen {
 public:
  explicit LicenseLogoScreen(GameModule& gameObj);
};

}  // namespace varovaZadi
