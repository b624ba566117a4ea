/*
 * Turns a clip's frames like the pages of a book. Button presses go to a frame, and whenever that
 * may be the contents page, wireTopics() connects its topic buttons again. teardown() drops the
 * listeners, once.
 */
#include "varovaZadi/screens/MenuHelpPage.h"

#include "clips/menu/MenuSymbols.h"
#include "varovaZadi/screens/MenuRules.h"

namespace varovaZadi {

MenuHelpPage::MenuHelpPage(GameModule& game, rt::ClipPtr pageClip)
    : MenuPage(game, std::move(pageClip)), book_(part<rt::Clip>("inside")) {
  onPress("panel.next_btn", [this] { clickHelpNext(); });
  onPress("panel.prev_btn", [this] { clickHelpPrevious(); });
  onPress("panel.main_btn", [this] { clickHelpMain(); });
  wireTopics();
}

// The topic buttons stand on the contents page only and come anew each time
// the book shows it, so they are wired again whenever it does.
void MenuHelpPage::wireTopics() {
  // Frame 1 is the contents; on other frames the topic buttons are not there to wire.
  if (!book_ || book_->currentFrame() != 1) return;
  for (const art::menu::HelpTopic& topic : art::menu::HELP_TOPICS) {
    const std::string button = std::string(topic.name) + "_btn";
    auto target = book_->findByPath(button);
    // Removing first keeps one listener per button when the contents page is shown again without
    // having been left.
    listeners_.off(target);
    listeners_.on(target, rt::events::kClick, [this, button] { clickHelpSection(button); });
  }
}

void MenuHelpPage::clickHelpSection(const std::string& buttonName) {
  playClick();
  if (book_) book_->gotoAndStop(menu::helpTopicOf(buttonName));
}

void MenuHelpPage::clickHelpNext() {
  playClick();
  if (book_) goTo(menu::helpNextFrame(book_->currentFrame(), book_->totalFrames()));
}

void MenuHelpPage::clickHelpPrevious() {
  playClick();
  if (book_) goTo(menu::helpPreviousFrame(book_->currentFrame(), book_->totalFrames()));
}

void MenuHelpPage::clickHelpMain() {
  playClick();
  if (book_ && book_->gotoAndStop("menu")) wireTopics();
}

void MenuHelpPage::goTo(int frame) {
  // Callers have already checked book_. The arrows wrap round, so either may land on the contents.
  book_->gotoAndStop(frame);
  wireTopics();
}

void MenuHelpPage::teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  listeners_.clear();
}

}  // namespace varovaZadi
