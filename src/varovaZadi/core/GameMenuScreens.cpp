/*
 * Carries out the game's menu requests by passing them to the menu library, and answers questions
 * about open frames by searching the library's own list. It keeps no record of its own, so each
 * answer reflects the library's state at the moment of the call. The container and title lookups
 * both go through frame(), and so speak of the first frame with a label even when several are
 * open.
 */
#include "varovaZadi/core/GameMenuScreens.h"

#include <any>
#include <memory>

#include "api/QuarrowAPI.h"
#include "api/assets/MenuScreen.h"
#include "runtime/display/TextField.h"

namespace varovaZadi {

void GameMenuScreens::showScreen(const std::string& label, const rt::PropertyBag& params) {
  // The bag is copied into a std::any, so whoever unpacks it must ask for exactly rt::PropertyBag.
  api_.showScreen(label, std::any(params));
}

void GameMenuScreens::removeScreen(const std::string& label) { api_.removeScreen(label); }

int GameMenuScreens::openCount(const std::string& label) const {
  int count = 0;
  // Counts duplicates too, where frame() stops at the first match. Empty entries in the list are
  // skipped.
  for (const auto& screen : api_.screenSet) {
    if (screen && screen->getLabel() == label) ++count;
  }
  return count;
}

std::vector<std::string> GameMenuScreens::registeredLabels() const {
  std::vector<std::string> labels;
  // Lists the screens the library has definitions for, whether or not they are open, in the
  // library's order.
  for (const auto& data : api_.screenDataFiles) {
    if (data) labels.push_back(data->label);
  }
  return labels;
}

void GameMenuScreens::setScreenTitle(const std::string& title, const std::string& label) {
  api_.setScreenTitle(title, label);
}

void GameMenuScreens::enableButtons(const std::string& label) { api_.enableButtons(label); }

void GameMenuScreens::enableButtonsOf(const std::string& label, const std::vector<std::string>& strip) {
  api_.enableButtons(label, strip);
}

void GameMenuScreens::disableAllButtons() { api_.disableButtons(); }

void GameMenuScreens::transitionScreenOut(const std::string& label) { api_.transitionScreenOut(label); }

void GameMenuScreens::trackLevelMetric(const std::string& label, int level, const std::string& kind, double value) {
  api_.trackLevelMetric(label, level, kind, value);
}

api::MenuScreen* GameMenuScreens::frame(const std::string& label) const {
  for (const auto& screen : api_.screenSet) {
    // The pointer is borrowed from the library's list. Look it up again rather than keep it across
    // calls that may close the screen.
    if (screen && screen->getLabel() == label) return screen.get();
  }
  return nullptr;
}

std::shared_ptr<rt::DisplayObjectContainer> GameMenuScreens::screenContainer(const std::string& label) const {
  api::MenuScreen* screen = frame(label);
  return screen != nullptr ? screen->clip() : nullptr;
}

std::string GameMenuScreens::screenTitle(const std::string& label) const {
  api::MenuScreen* screen = frame(label);
  // An open frame without a title field also gives an empty string, so an empty title does not
  // prove that the screen is closed.
  return screen != nullptr && screen->titleField() ? screen->titleField()->text() : std::string();
}

}  // namespace varovaZadi
