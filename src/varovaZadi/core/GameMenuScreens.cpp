#include "varovaZadi/core/GameMenuScreens.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

GameMenuScreens::GameMenuScreens(GameModule& gameObj, std::shared_ptr<rt::Sprite> layer)
    : gameObj_(gameObj), layer_(std::move(layer)) {}

GameMenuScreens::~GameMenuScreens() { removeAll(); }

void GameMenuScreens::showScreen(const std::string& label, const rt::PropertyBag& params) {
  auto factory = factories_.find(label);
  if (factory == factories_.end()) {
    api::Tracer::error(std::string("No menu screen registered as ") + label);
    return;
  }
  Open entry;
  entry.label = label;
  entry.container = std::make_shared<rt::Sprite>();
  entry.container->setName(label);
  if (layer_) layer_->addChild(entry.container);
  // The frame is open before the screen in it is made, so the screen may
  // set its title (or open and close others) while it is built.
  std::shared_ptr<rt::Sprite> container = entry.container;
  open_.push_back(std::move(entry));
  Hosted hosted = factory->second(gameObj_, container, params);
  auto it = std::find_if(open_.begin(), open_.end(), [&](const Open& o) { return o.container == container; });
  if (it != open_.end()) {
    it->hosted = std::move(hosted);
  } else if (hosted.destroy) {
    // Closed while it was being made.
    hosted.destroy();
  }
}

void GameMenuScreens::removeScreen(const std::string& label) {
  // One at a time from the list as it stands after each close: a screen's
  // teardown may open or close others.
  for (;;) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const Open& o) { return o.label == label; });
    if (it == open_.end()) return;
    Open entry = std::move(*it);
    open_.erase(it);
    close(std::move(entry));
  }
}

void GameMenuScreens::close(Open entry) {
  if (entry.hosted.destroy) entry.hosted.destroy();
  entry.container->removeFromParent();
  // A screen may close itself from one of its own handlers: let it go at
  // the end of the tick.
  if (rt::Stage* stage = gameObj_.gameHost()) {
    stage->deferRelease(std::move(entry.hosted.screen));
    stage->deferRelease(std::shared_ptr<void>(std::move(entry.container)));
  }
}

void GameMenuScreens::removeAll() {
  while (!open_.empty()) {
    Open entry = std::move(open_.back());
    open_.pop_back();
    close(std::move(entry));
  }
}

int GameMenuScreens::openCount(const std::string& label) const {
  return static_cast<int>(std::count_if(open_.begin(), open_.end(), [&](const Open& o) { return o.label == label; }));
}

void GameMenuScreens::setScreenTitle(const std::string& title, const std::string& label) {
  for (Open& o : open_) {
    if (label == "all" || o.label == label) o.title = title;
  }
}

std::string GameMenuScreens::screenTitle(const std::string& label) const {
  for (const Open& o : open_) {
    if (o.label == label) return o.title;
  }
  return {};
}

GameMenuScreens::Container GameMenuScreens::screenContainer(const std::string& label) const {
  for (const Open& o : open_) {
    if (o.label == label) return o.container;
  }
  return nullptr;
}

}  // namespace varovaZadi
