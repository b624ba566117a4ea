#pragma once

#include "varovaZadi/screens/PreRollLogoScreen.h"

namespace varovaZadi {

// The sponsor's logo: at its clip's last frame it hands over to the maker's logo.
class SponsorLogoScreen : public PreRollLogoScreen {
 public:
  explicit SponsorLogoScreen(GameModule& gameObj);
};

}  // namespace varovaZadi
