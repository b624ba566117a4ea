#pragma once

#include <string>
#include <vector>

#include "varovaZadi/screens/MenuPage.h"

namespace varovaZadi {

// The CREDITS page of the info menu: still words, and two regulars of the
// shop, dressed here, leaning in to read them. It opens no link; the link
// operations stay for a control that may call them one day.
class MenuCreditsPage : public MenuPage {
 public:
  MenuCreditsPage(GameModule& game, rt::ClipPtr pageClip);
  ~MenuCreditsPage() override { teardown(); }

  void clickCreditsQuarrow();
  void clickCreditsVantuBrisko();
  void clickCreditsQLX();
  void clickFacebook();
  void clickTwitter();
  void teardown();

  static constexpr const char* QUARROW_URL = "https://www.quarrow.example/";
  static constexpr const char* VANTU_URL = "https://www.vantubrisko.example/";
  static constexpr const char* QLX_URL = "https://www.qlx-reviews.example/";
  static constexpr const char* FACEBOOK_URL = "https://www.facebook.com/quarrowgames";
  static constexpr const char* TWITTER_URL = "https://twitter.com/quarrowgames";

 private:
  void openLink(const std::string& url, const std::string& trackingName);
  std::vector<rt::ClipPtr> figures_;
  bool tornDown_ = false;
};

}  // namespace varovaZadi
