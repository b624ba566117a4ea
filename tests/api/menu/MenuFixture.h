#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/GameRoot.h"
#include "api/HostedScreen.h"
#include "api/QuarrowAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/utils/Tracer.h"
#include "runtime/display/HeadlessStage.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Analytics.h"
#include "runtime/platform/LinkOpener.h"

namespace menutest {

// The library's art, loaded once into the shared library the makers use.
inline void loadLibraryArt() {
  static const bool loaded = [] {
    rt::SymbolLibrary::shared().loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols");
    return true;
  }();
  (void)loaded;
}

struct FakeRoot : api::GameRoot {
  double left = 0;
  double right = 640;
  double offscreenLeft() const override { return left; }
  double offscreenRight() const override { return right; }
};

// A hosted screen that hears the event types it is told of on its container
// and can run code at construction and on each event.
class RecordingScreen : public api::HostedScreen {
 public:
  static inline const char* kName = "tests.RecordingScreen";
  // Set by a test before opening; run during the hosted screen's build and on each heard event.
  static inline std::vector<std::string> listenFor;
  static inline std::function<void(RecordingScreen&)> onBuild;
  static inline std::function<void(RecordingScreen&, const std::string&)> onEvent;
  static inline std::vector<RecordingScreen*> live;

  RecordingScreen(api::GameRoot* root, std::shared_ptr<rt::DisplayObjectContainer> c, const std::any& p)
      : gameRoot(root), container(std::move(c)), params(p) {
    content = std::make_shared<rt::Sprite>();
    content->setName("hosted_content");
    container->addChild(content);
    for (const std::string& type : listenFor) {
      container->addEventListener(type, [this, type](rt::Event&) {
        heard.push_back(type);
        if (onEvent) onEvent(*this, type);
      }, this);
    }
    live.push_back(this);
    if (onBuild) onBuild(*this);
  }
  ~RecordingScreen() override { std::erase(live, this); }
  void destroy() override {
    destroyed = true;
    container->removeListenersOf(this);
    content->removeFromParent();
  }

  api::GameRoot* gameRoot;
  std::shared_ptr<rt::DisplayObjectContainer> container;
  std::any params;
  std::shared_ptr<rt::Sprite> content;
  std::vector<std::string> heard;
  bool destroyed = false;
};

// A stage with the menu container on it and a front object over it.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loadLibraryArt();
    api::Tracer::setLevel(api::Tracer::ALL);
    RecordingScreen::listenFor.clear();
    RecordingScreen::onBuild = nullptr;
    RecordingScreen::onEvent = nullptr;
    api::APIUtility::registerClass(RecordingScreen::kName, [](api::GameRoot* r, const auto& c, const std::any& p) {
      return std::make_unique<RecordingScreen>(r, c, p);
    });
    overlay = std::make_shared<rt::Sprite>();
    overlay->setName("overlay");
    stage.stage().addChild(overlay);
    api = std::make_unique<api::QuarrowAPI>(&root, overlay, 640, 480, links, analytics);
  }
  void TearDown() override {
    api.reset();
    RecordingScreen::onBuild = nullptr;
    RecordingScreen::onEvent = nullptr;
  }

  std::shared_ptr<api::MenuScreen> frame(size_t i = 0) { return api->screenSet.at(i); }
  // Runs frames until the open frames' panels have stopped moving.
  void settle(int maxFrames = 120) {
    for (int i = 0; i < maxFrames; ++i) {
      bool moving = false;
      for (const auto& s : api->screenSet) moving = moving || s->isEasing();
      if (!moving) return;
      stage.step();
    }
  }

  rt::HeadlessStage stage;
  FakeRoot root;
  rt::RecordingLinkOpener links;
  rt::RecordingAnalytics analytics;
  std::shared_ptr<rt::Sprite> overlay;
  std::unique_ptr<api::QuarrowAPI> api;
};

}  // namespace menutest
