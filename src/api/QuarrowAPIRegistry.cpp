/*
 * Keeps the definitions of menu screens and the frames opened from them, and routes calls to those
 * frames by label. Showing a screen looks its definition up, builds a frame and appends it to the
 * open set. Title, button and leaving calls then pick frames through one shared lookup, while
 * removal destroys a frame before taking it out of the set. Labels are not checked for uniqueness,
 * so in both lists the earliest match wins.
 */
#include <algorithm>

#include "api/QuarrowAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/utils/Tracer.h"
#include "runtime/display/Stage.h"

namespace api {

// The caller gets the same object the registry holds. A frame reads the button list while it is
// constructed, so buttons must be in the definition before showScreen is called.
MenuScreenDataPtr QuarrowAPI::defineScreen(const std::string& label, const std::string& gameClassName,
                                           bool showTitle, const std::string& titleLabel, bool showMute,
                                           const std::string& mutePosition, bool isSplash, bool isSlim,
                                           bool isPromo) {
  auto data = std::make_shared<MenuScreenData>(*this, label, gameClassName, showTitle, titleLabel, showMute,
                                               mutePosition, isSplash, isSlim, isPromo);
  screenDataFiles.push_back(data);
  return data;
}

void QuarrowAPI::showScreen(const std::string& screenLabel, const ScreenParams& params) {
  if (screenDataFiles.empty()) {
    debugTrace("No Menu Screens are set up!");
    return;
  }
  MenuScreenDataPtr data = getScreenData(screenLabel);
  if (!data) {
    debugTrace("Could not find a Menu Screen for " + screenLabel + ".");
    return;
  }
  createScreen(data, params);
}

void QuarrowAPI::createScreen(const MenuScreenDataPtr& data, const ScreenParams& params) {
  // The constructor does the entire build, hosted screen included, so until it returns hasScreen
  // and addressed do not find this frame. An open frame with the same label is no obstacle: two
  // calls give two frames.
  auto screen = std::make_shared<MenuScreen>(*this, data, params);
  screenSet.push_back(std::move(screen));
}

MenuScreenDataPtr QuarrowAPI::getScreenData(const std::string& screenLabel) const {
  auto it = std::find_if(screenDataFiles.begin(), screenDataFiles.end(),
                         [&](const MenuScreenDataPtr& d) { return d->label == screenLabel; });
  return it == screenDataFiles.end() ? nullptr : *it;
}

void QuarrowAPI::removeScreen(const MenuScreenData* data, const MenuScreen* menuScreen) {
  if (data != nullptr) {
    removeScreen(data->label);
  } else if (menuScreen != nullptr) {
    removeScreen(menuScreen->getLabel());
  }
}

void QuarrowAPI::removeScreen(const std::string& label) {
  auto it = std::find_if(screenSet.begin(), screenSet.end(),
                         [&](const std::shared_ptr<MenuScreen>& s) { return s->getLabel() == label; });
  if (it == screenSet.end()) return;
  std::shared_ptr<MenuScreen> screen = *it;
  // A frame is often removed from inside its own button's press: the stage
  // keeps it (and the hosted screen whose handler is running) alive until
  // the tick is over.
  rt::Stage* stage = screen->clip() ? screen->clip()->stage() : nullptr;
  // destroy() detaches the clip, hence the stage lookup before it. If the hosted screen removes
  // this same label from its own destroy(), the inner call finds this frame, whose second
  // destroy() returns at once, and erases it; the search below then finds nothing.
  screen->destroy();
  // Found again: the hosted screen's teardown may have changed the set.
  auto again = std::find(screenSet.begin(), screenSet.end(), screen);
  if (again != screenSet.end()) screenSet.erase(again);
  if (stage != nullptr) stage->deferRelease(std::static_pointer_cast<void>(screen));
}

bool QuarrowAPI::hasScreen(const std::string& screenLabel) const {
  return std::any_of(screenSet.begin(), screenSet.end(),
                     [&](const std::shared_ptr<MenuScreen>& s) { return s->getLabel() == screenLabel; });
}

// Hands out a copy of the pointers, so a frame opened or removed while the caller loops neither
// upsets the loop nor frees a frame still in it. An unknown label gives an empty list.
std::vector<std::shared_ptr<MenuScreen>> QuarrowAPI::addressed(const std::string& screenLabel) const {
  if (screenLabel == "all") return screenSet;
  for (const auto& s : screenSet) {
    if (s->getLabel() == screenLabel) return {s};
  }
  return {};
}

void QuarrowAPI::disableButtons(const std::string& screenLabel, const ButtonList& whichButtons,
                                bool disableLargeButton, bool disableTopButton) {
  for (const auto& s : addressed(screenLabel)) s->disableButtons(whichButtons, disableLargeButton, disableTopButton);
}

void QuarrowAPI::enableButtons(const std::string& screenLabel, const ButtonList& whichButtons) {
  for (const auto& s : addressed(screenLabel)) s->enableButtons(whichButtons);
}

void QuarrowAPI::setScreenTitle(const std::string& titleLabel, const std::string& screenLabel) {
  for (const auto& s : addressed(screenLabel)) s->setTitle(titleLabel);
  // A hosted screen that names its frame while it is being built means its
  // own frame, which joins the set only once the build is done.
  if (screenInConstruction_ != nullptr &&
      (screenLabel == "all" || screenInConstruction_->getLabel() == screenLabel)) {
    screenInConstruction_->setTitle(titleLabel);
  }
}

// Starts the slide but leaves the frames in the set: hasScreen stays true until removeScreen is
// called.
void QuarrowAPI::transitionScreenOut(const std::string& screenLabel) {
  for (const auto& s : addressed(screenLabel)) s->startTransitionOut();
}

void QuarrowAPI::broadcastEvent(const std::string& eventName) {
  Tracer::info("Broadcast an event: " + eventName);
  dispatchEvent(eventName, true);
}

}  // namespace api
