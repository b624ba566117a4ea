/*
 * Lets the menu's pages change, hear and animate their parts by path; a missing part, text field
 * or sound manager makes the call do nothing.
 */
#include "varovaZadi/screens/MenuPage.h"

#include "runtime/display/Event.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/managers/SoundManager.h"

namespace varovaZadi {

void MenuPage::playClick() {
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
}

bool MenuPage::onPress(const std::string& path, std::function<void()> handler) {
  return listeners_.on(part(path), rt::events::kClick, std::move(handler));
}

void MenuPage::startEachFrame(const rt::DisplayObjectPtr& target, std::function<void()> step) {
  // A step is dropped while another runs, so stopEachFrame() has a single target to unhook.
  if (running_ || !target) return;
  running_ = target;
  target->addEventListener(rt::events::kEnterFrame, [step = std::move(step)](rt::Event&) { step(); }, this);
}

void MenuPage::stopEachFrame() {
  if (!running_) return;
  // The owner `this` must be the same as on adding, since it identifies the listener here.
  running_->removeEventListener(rt::events::kEnterFrame, this);
  running_.reset();
}

void MenuPage::setText(const std::string& path, const std::string& text) {
  if (auto field = part<rt::TextField>(path)) field->setText(text);
}

void MenuPage::show(const std::string& path, bool visible) {
  if (auto p = part(path)) p->setVisible(visible);
}

}  // namespace varovaZadi
