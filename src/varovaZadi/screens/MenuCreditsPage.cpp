/*
 * Dresses two shop regulars into the credits page and undresses them when it goes. The figures
 * made by the constructor are kept in figures_ for teardown(), which runs once even though the
 * destructor calls it too. The link methods all pass through openLink().
 */
#include "varovaZadi/screens/MenuCreditsPage.h"

#include "api/QuarrowAPI.h"
#include "clips/customers/CustomerBuilder.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/utils/APIHelper.h"

namespace varovaZadi {

MenuCreditsPage::MenuCreditsPage(GameModule& game, rt::ClipPtr pageClip) : MenuPage(game, std::move(pageClip)) {
  for (const char* name : {"ferris", "renzo"}) {
    auto reader = part<rt::Clip>(name);
    if (!reader) continue;
    reader->gotoAndPlay("lookatcredits");
    // The regulars of the shop, in their own clothes, read along.
    auto holder = reader->find<rt::DisplayObjectContainer>("figure");
    std::string who = name;
    // Turns the clip name into the customer name, "ferris" into "Ferris"; this works only while
    // the names begin with a lowercase ASCII letter.
    who[0] = static_cast<char>(who[0] - 'a' + 'A');
    if (rt::ClipPtr figure = holder ? buildCustomerFigure(who) : nullptr) {
      holder->addChild(figure);
      figures_.push_back(figure);
    }
  }
}

void MenuCreditsPage::openLink(const std::string& url, const std::string& trackingName) {
  playClick();
  // Without an API the press still clicks but opens nothing.
  if (gameObj.apiHelper && gameObj.apiHelper->api) gameObj.apiHelper->api->goToLink(url, trackingName, "Links");
}

void MenuCreditsPage::clickCreditsQuarrow() { openLink(QUARROW_URL, "CreditsQuarrow"); }
void MenuCreditsPage::clickCreditsVantuBrisko() { openLink(VANTU_URL, "CreditsVantuBrisko"); }
void MenuCreditsPage::clickCreditsQLX() { openLink(QLX_URL, "CreditsQLX"); }
void MenuCreditsPage::clickFacebook() { openLink(FACEBOOK_URL, "CreditsQuarrowFacebook"); }
void MenuCreditsPage::clickTwitter() { openLink(TWITTER_URL, "CreditsQuarrowTwitter"); }

void MenuCreditsPage::teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  for (const rt::ClipPtr& figure : figures_) {
    // Undressed while still held here, before the list lets go of the figure.
    clearCustomer(*figure, Undress::Silent);
    figure->removeFromParent();
  }
  figures_.clear();
}

}  // namespace varovaZadi
