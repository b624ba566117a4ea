/*
 * Shows the player's badges one panelful at a time and turns the pages with an animation driven by
 * the panel's own frame labels. The constructor fills the first page and starts its entry; a press
 * then goes through turn(), which moves medalsPage at once but leaves the old cards up while the
 * panel plays out. animateMedalsTransition() watches the labels, calls populateMedals() once the
 * panel is out, and ends the turn when it is back in. medalsTransitioning is true from
 * construction until the first entry ends, and again during a turn.
 */
#include "varovaZadi/screens/MenuBadgesPage.h"

#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MenuRules.h"

namespace varovaZadi {

MenuBadgesPage::MenuBadgesPage(GameModule& game, rt::ClipPtr pageClip)
    : MenuPage(game, std::move(pageClip)), panel_(part<rt::Clip>("panel")) {
  // titles_ holds ten entries and populateMedals() indexes it by card without a check, so
  // BADGES_PER_PAGE must not grow beyond its size.
  for (size_t k = 0; k < titles_.size(); ++k) {
    titles_[k] = FittedText(part<rt::TextField>("panel.panel" + std::to_string(k + 1) + ".title_txt"), 8);
  }
  onPress("next_btn", [this] { clickNextMedals(); });
  onPress("prev_btn", [this] { clickPrevMedals(); });
  show("prev_btn", false);
  const int total = gameObj.challengeManager ? gameObj.challengeManager->getNumberOfBadges() : 0;
  const int earned = gameObj.userData ? gameObj.userData->getTotalBadgesEarned() : 0;
  setText("total_txt", menu::badgeTotalText(earned, total));
  populateMedals();
  startEachFrame(panel_, [this] { animateMedalsTransition(); });
}

void MenuBadgesPage::populateMedals() {
  const ChallengeRecorder* badges = gameObj.challengeManager;
  const UserData* user = gameObj.userData.get();
  const int total = badges ? badges->getNumberOfBadges() : 0;
  const menu::BadgePage page = menu::badgePage(medalsPage, total);
  for (int k = 1; k <= menu::BADGES_PER_PAGE; ++k) {
    const std::string card = "panel.panel" + std::to_string(k);
    const bool filled = k <= page.count && badges != nullptr;
    show(card, filled);
    if (!filled) continue;
    // Cards count from 1 but badges from page.first: with first 10, card 3 shows badge 12, whose
    // picture is on thumb frame 13.
    const int b = page.first + k - 1;
    titles_[k - 1].setText(badges->getChallengeTitle(b));
    setText(card + ".description_txt",
            menu::badgeDescription(badges->getChallengeDescription(b), badges->getBadgeTallyString(b)));
    setText(card + ".reward_txt", menu::badgeRewardText(badges->getChallengeRewardAmount(b)));
    const int tickets = badges->getChallengeTicketAmount(b);
    setText(card + ".tickets_txt", tickets > 0 ? std::to_string(tickets) : "");
    show(card + ".ticketicon", tickets > 0);
    if (auto thumb = part<rt::Clip>(card + ".thumb")) thumb->gotoAndStop(b + 1);
    const bool earned = user && user->hasBadge(b);
    show(card + ".earned", earned);
    show(card + ".graybox", !earned);
  }
  const int pages = menu::badgePages(total);
  show("prev_btn", medalsPage > 0);
  show("next_btn", medalsPage < pages - 1);
  setText("page_txt", menu::badgePageText(medalsPage, pages));
  if (panel_) panel_->gotoAndPlay(medalsDirection == "next" ? "innext" : "inprev");
}

void MenuBadgesPage::clickNextMedals() {
  playClick();
  turn(1, "next", "outnext");
}

void MenuBadgesPage::clickPrevMedals() {
  playClick();
  turn(-1, "prev", "outprev");
}

void MenuBadgesPage::turn(int step, const char* direction, const char* label) {
  // The page range is not checked here; populateMedals() keeps it by hiding the arrow that would
  // lead past either end.
  if (medalsTransitioning) return;
  medalsPage += step;
  medalsDirection = direction;
  medalsTransitioning = true;
  if (panel_) panel_->gotoAndPlay(label);
  startEachFrame(panel_, [this] { animateMedalsTransition(); });
}

void MenuBadgesPage::animateMedalsTransition() {
  if (!panel_) return;
  const std::string label = panel_->currentLabel();
  // populateMedals() sends the panel on to its entry label, so the refill also starts the second
  // half of the turn.
  if (label == "outnextframe" || label == "outprevframe") {
    populateMedals();
  } else if (label == "innextframe" || label == "inprevframe") {
    stopEachFrame();
    medalsTransitioning = false;
  } else {
    panel_->markMoving();
  }
}

void MenuBadgesPage::teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  medalsPage = 0;
  medalsDirection = "next";
  // Left true so that a late call of turn() does nothing.
  medalsTransitioning = true;
  listeners_.clear();
  stopEachFrame();
}

}  // namespace varovaZadi
