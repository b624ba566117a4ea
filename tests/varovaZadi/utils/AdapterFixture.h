#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "api/GameRoot.h"
#include "api/HostedScreen.h"
#include "api/QuarrowAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/utils/APIUtility.h"
#include "api/utils/Tracer.h"
#include "runtime/display/HeadlessStage.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Platform.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/utils/APIHelper.h"
#include "varovaZadi/utils/AppPromoLoader.h"

namespace adaptertest {

// A fixed width of 640 for the frames, whatever size a test gives the stage.
struct Edges : api::GameRoot {
  double offscreenLeft() const override { return 0; }
  double offscreenRight() const override { return 640; }
};

// Stands in for a hosted game screen: it hears every event label of its
// frame's definition on its container and draws a placard of its own.
class StandInScreen : public api::HostedScreen {
 public:
  // Static, so a test can read it without having hold of the screen that did the hearing.
  static inline std::vector<std::pair<std::string, std::string>> heard;  // (class, event)

  StandInScreen(std::string className, const std::shared_ptr<rt::DisplayObjectContainer>& c,
                const std::vector<std::string>& events)
      : className_(std::move(className)), container_(c) {
    content_ = std::make_shared<rt::Sprite>();
    content_->setName("standin");
    auto& g = content_->graphics();
    g.lineStyle(4, 0x3b1d0c);
    g.beginFill(0xfff3dc);
    g.drawRoundRect(40, 60, 560, 300, 40);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xffd45a);
    g.drawCircle(320, 200, 60);
    g.endFill();
    container_->addChild(content_);
    for (const std::string& type : events) {
      // The last argument names the owner, by which destroy can take off all of these listeners at
      // once. The callback holds `this`, so it must not stay on the container after the screen has
      // gone.
      container_->addEventListener(type, [this, type](rt::Event&) { heard.emplace_back(className_, type); }, this);
    }
  }
  void destroy() override {
    container_->removeListenersOf(this);
    content_->removeFromParent();
  }

 private:
  std::string className_;
  std::shared_ptr<rt::DisplayObjectContainer> container_;
  std::shared_ptr<rt::Sprite> content_;
};

class AdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The static initialiser runs once in the process, so the shared library loads its symbols for
    // the first test only.
    static const bool loaded = [] {
      rt::SymbolLibrary::shared().loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols");
      return true;
    }();
    (void)loaded;
    api::Tracer::setLevel(api::Tracer::ALL);
    StandInScreen::heard.clear();
    root = std::make_shared<rt::Sprite>();
    root->setName("gameRoot");
    overlay = std::make_shared<rt::Sprite>();
    overlay->setName("gameOverlay");
    root->addChild(overlay);
    stage.stage().addChild(root);
    game = std::make_unique<varovaZadi::GameModule>(platform.stores, platform.random);
    varovaZadi::APIHelper::Services services{platform.services(), overlay, root, &edges};
    // These callbacks read the fixture's fields when they are called, so a test can change
    // deviceSize or deactivated after setup and the adapter sees the new value.
    services.deviceSize = [this] { return deviceSize; };
    services.isDeactivated = [this] { return deactivated; };
    services.playSound = [this](const std::string& s) { sounds.push_back(s); };
    helper = std::make_unique<varovaZadi::APIHelper>(*game, services);
    helper->initAPI();
    // The loader's timers and downloads move with the stage's frames.
    stage.stage().addBetweenTicksCallback([this] { platform.services().pumpBetweenFrames(); });
  }
  void TearDown() override {
    // The adapter goes first, while the class names it works with are still registered.
    helper.reset();
    for (const char* name : varovaZadi::APIHelper::menuScreenClasses()) api::APIUtility::unregisterClass(name);
  }

  // Registers stand-ins under the hosted class names, hearing the given events.
  void registerStandIns(const std::vector<std::string>& events) {
    for (const char* name : varovaZadi::APIHelper::menuScreenClasses()) {
      // Copies the name and the events, because the registry keeps this function after
      // registerStandIns has returned.
      api::APIUtility::registerClass(name, [name, events](api::GameRoot*, const auto& c, const std::any&) {
        return std::make_unique<StandInScreen>(name, c, events);
      });
    }
  }
  // Moves the platform's clock as the frames would over `ms`, pumping downloads and timers.
  void wait(int64_t ms) {
    // Steps of 10 ms with a shorter last one, so 25 goes as 10, 10 and 5. One big jump would leave
    // no time in between for a load that starts when the one before it ends.
    for (int64_t done = 0; done < ms; done += 10) platform.advance(std::min<int64_t>(10, ms - done));
  }

  // Destroyed from the bottom up, so the adapter and the game go before the platform, the edges
  // and the stage they were built on.
  rt::HeadlessStage stage;
  rt::TestPlatform platform;
  Edges edges;
  std::shared_ptr<rt::Sprite> root;
  std::shared_ptr<rt::Sprite> overlay;
  std::unique_ptr<varovaZadi::GameModule> game;
  std::unique_ptr<varovaZadi::APIHelper> helper;
  rt::Point deviceSize{1280, 720};
  bool deactivated = false;
  std::vector<std::string> sounds;
};

}  // namespace adaptertest
