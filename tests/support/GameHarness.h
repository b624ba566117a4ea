#pragma once

#include <memory>
#include <string>

#include "api/assets/MenuScreen.h"
#include "api/assets/SmartButton.h"
#include "runtime/display/HeadlessStage.h"
#include "runtime/display/StagePath.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Platform.h"
#include "support/ScreenShot.h"
#include "varovaZadi/core/GameMenuScreens.h"
#include "varovaZadi/core/GameModule.h"

namespace testsupport {

// The whole game on a headless stage of the given size and the test
// platform's fakes. Each step moves the platform clock by one frame (33 ms
// unless told otherwise), pumps its timers and runs one tick.
class GameHarness {
 public:
  explicit GameHarness(int width = 1024, int height = 768, bool launchNow = true) : headless(width, height) {
    loadSymbols();
    shotRenderSystem();
    headless.stage().addBetweenTicksCallback([this] { platform.advance(frameMs); });
    if (launchNow) launch();
  }
  // The whole game on a real headless run's services instead (files in its
  // data folder, its seeded random source, its frame clock), as the game's
  // own program has them; the fakes stand unused.
  GameHarness(int width, int height, rt::RealPlatform& real) : headless(width, height), real_(&real) {
    loadSymbols();
    headless.stage().addBetweenTicksCallback([this] { real_->betweenFrames(headless.stage().frameRate()); });
    launch();
  }
  ~GameHarness() {
    // The stage lets go of the game; nothing may outlive the platform.
    if (game) {
      game->shutDown();
      game->removeFromParent();
    }
    game.reset();
  }

  rt::Platform& services() { return real_ ? real_->services() : platform.services(); }
  void launch() { game = varovaZadi::GameModule::launch(headless.stage(), services()); }
  // Paths, conditions and a player's input, as a script has them
  // (h.driver().click("slot2MC.new_btn"), h.driver().waitFor("hud", "visible", 90)).
  rt::StageDriver& driver() { return headless.driver(); }
  void step(int frames = 1) { headless.step(frames); }
  // Steps until the condition holds, at most `limit` frames; whether it held.
  template <class Condition>
  bool stepUntil(Condition condition, int limit = 1000) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      step();
    }
    return condition();
  }
  varovaZadi::GameMenuScreens& menus() { return static_cast<varovaZadi::GameMenuScreens&>(*game->menuScreens); }
  int open(const std::string& label) { return game->menuScreens->openCount(label); }
  // A player's press of a menu screen's button (its event label, such as
  // "clickContinue"), by pointer: waits, at most `limit` frames, until the
  // first open screen of the label has eased in and shows the button
  // enabled, then clicks its middle. Whether it could.
  bool clickButton(const std::string& label, const std::string& button, int limit = 600) {
    std::shared_ptr<api::SmartButton> target;
    const bool ready = stepUntil(
        [&] {
          api::MenuScreen* frame = menus().frame(label);
          if (!frame || frame->isEasing()) return false;
          const auto found = resolvePath(headless.stage(), rt::StagePath::of(*frame->clip()) + ".btn_" + button);
          target = std::dynamic_pointer_cast<api::SmartButton>(found.object);
          return target && target->isEnabled() && target->stage() != nullptr;
        },
        limit);
    return ready && driver().click(rt::StagePath::of(*target));
  }
  // Sends a menu button's event to the first open screen of a label, as its
  // frame's button would.
  bool press(const std::string& label, const std::string& button) {
    auto container = menus().screenContainer(label);
    if (!container) return false;
    container->dispatchEvent(button, true);
    return true;
  }

  rt::TestPlatform platform;
  rt::HeadlessStage headless;
  int64_t frameMs = 33;
  std::shared_ptr<varovaZadi::GameModule> game;

 private:
  static void loadSymbols() {
    static const bool loaded = [] {
      rt::SymbolLibrary::shared().loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols");
      return true;
    }();
    (void)loaded;
  }

  rt::RealPlatform* real_ = nullptr;
};

}  // namespace testsupport
