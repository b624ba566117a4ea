#pragma once

#include "varovaZadi/screens/PreRollLogoScreen.h"

namespace varovaZadi {

// The maker's logo: stops on its "stopframe" label, sends "SplashScreen" and
// leaves the title screen, which the game module shows, in front.
class QuarrowLogoScreen : public PreRollLogoScreen {
 public:
  explicit QuarrowLogoScreen(GameModule& gameObj);

 protected:
  bool reachedEnd() override;
  void endScreen() override;
};

}  // namespace varovaZadi
