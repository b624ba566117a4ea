/*
 * Checks the front end's layout in two ways over a range of window sizes. One test measures the
 * bounds of named controls against the area StageFit says is shown; the other renders whole frames
 * and counts lit pixels inside and outside that area. A new GameHarness is built for each size, so
 * a screen is laid out for its window from the start and nothing carries over between sizes.
 * Within a size the screens follow one another, each removed before the next is shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/StageFit.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/IntroScreen.h"
#include "varovaZadi/screens/SplashScreen.h"

// The front end in windows of every shape a player may give it: each
// control lies whole on the screen, and nothing a screen draws past the
// visible edges shows in the bars around the stage.
namespace frontendtest {
namespace {

using varovaZadi::GameModule;

struct Shape {
  int width, height;
};
// Width over height runs from 0.75 in the portrait window to about 2.37 in the widest, so the list
// covers windows both narrower and wider than 640x480.
const Shape kShapes[] = {{480, 640}, {640, 480}, {1024, 768}, {1280, 1024}, {1920, 1080}, {2560, 1080}};

std::string named(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class WindowShapes : public ::testing::Test {
 protected:
  // Every part lies inside the area of the screen that shows the stage.
  static void expectShown(testsupport::GameHarness& h, rt::DisplayObjectContainer* root,
                          std::initializer_list<const char*> paths) {
    const rt::StageFit fit = rt::StageFit::forScreen(h.headless.stage().stageWidth(), h.headless.stage().stageHeight());
    const rt::Rect shown = fit.shownArea();
    for (const char* path : paths) {
      auto part = root ? root->findByPath(path) : nullptr;
      // A failed ASSERT leaves only this helper, not the test that called it: the remaining paths
      // are skipped and the caller goes on to its next screen.
      ASSERT_NE(part, nullptr) << path;
      const rt::Rect r = part->getBounds(&h.headless.stage());
      // Bounds are taken in the stage's coordinates, the same space as the shown area. A part that
      // touches an edge exactly still counts as inside.
      EXPECT_TRUE(r.x >= shown.x && r.y >= shown.y && r.right() <= shown.right() && r.bottom() <= shown.bottom())
          << path << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height << " outside " << shown.x
          << "," << shown.y << " " << shown.width << "x" << shown.height;
    }
  }
  // Returns the first child of the screen's container that is a Clip, or null when there is no
  // container or no such child. The returned pointer shares ownership, so the clip stays valid
  // while the caller measures it.
  static rt::ClipPtr hosted(testsupport::GameHarness& h, const std::string& label) {
    auto container = h.menus().screenContainer(label);
    if (!container) return nullptr;
    for (const auto& child : container->children()) {
      if (auto clip = std::dynamic_pointer_cast<rt::Clip>(child)) return clip;
    }
    return nullptr;
  }
};

TEST_F(WindowShapes, EveryFrontEndControlIsWithinReach) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(named(s));
    testsupport::GameHarness h(s.width, s.height);
    GameModule& game = *h.game;
    h.step();
    rt::Clip* title = game.splashScreen->clip.get();
    expectShown(h, title,
                {"play_btn", "settings_btn", "moregames_btn", "settings.back_btn", "settings.mute_btn",
                 "settings.quality_panel.low_btn", "settings.quality_panel.high_btn"});

    // Fills the first slot so that its select, delete and confirm buttons can be measured, while
    // the other two are measured by their new buttons.
    game.userData->createNewSlot(1, "Ann", "dwight");
    game.userData->closeSaveSlot();
    game.removeSplashScreen();
    game.menuScreens->showScreen(GameModule::SLOT_SELECT);
    h.step(12);
    auto slots = hosted(h, GameModule::SLOT_SELECT);
    ASSERT_NE(slots, nullptr);
    expectShown(h, slots.get(),
                {"slots.slot1MC.select_btn", "slots.slot1MC.delete_btn", "slots.slot1MC.confirmMC.yes_btn",
                 "slots.slot1MC.confirmMC.no_btn", "slots.slot2MC.new_btn", "slots.slot3MC.new_btn"});
    game.menuScreens->removeScreen(GameModule::SLOT_SELECT);

    game.showIntroScreen();
    h.step();
    expectShown(h, game.introScreen->clip.get(), {"skip_btn"});
    game.removeIntroScreen();
    h.step();
  }
}

TEST_F(WindowShapes, TheBarsAroundTheStageStayBlack) {
  std::string error;
  // Started once and shared by both sizes. If it cannot start, the test ends here with the error
  // text.
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  // The title's clouds and the intro's page reach past the widest window's edges.
  for (const Shape& s : {Shape{2560, 1080}, Shape{480, 640}}) {
    SCOPED_TRACE(named(s));
    testsupport::GameHarness h(s.width, s.height);
    const rt::Rect shown = rt::StageFit::forScreen(s.width, s.height).shownArea();
    // Draws the current screen into an off-screen frame of the window's own size and sorts its
    // pixels by whether they belong to the shown area. The captures are by reference, so it must
    // be called while this size's harness is alive.
    auto outsideIsBlack = [&](const char* screen) {
      h.step(2);
      rt::FrameSurface frame(s.width, s.height);
      frame.renderStage(h.headless.stage(), system->renderer(), 0x000000);
      int lit = 0, inside = 0;
      for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
          // A pixel is placed by its centre: pixel 0 is tested at 0.5. On a fractional edge it
          // therefore falls on the side that holds its centre.
          const bool in = shown.contains({x + 0.5, y + 0.5});
          // The mask keeps the low 24 bits, so the top byte of the pixel has no say in what counts
          // as black.
          const bool black = (frame.pixel(x, y) & 0xffffff) == 0;
          if (!in && !black) ++lit;
          if (in && !black) ++inside;
        }
      }
      EXPECT_EQ(lit, 0) << screen;
      // Guards the check above, which a frame with nothing drawn would also pass: more than half
      // of the shown area has to be lit.
      EXPECT_GT(inside, shown.width * shown.height / 2) << screen;
    };
    outsideIsBlack("title");
    h.game->userData->createNewSlot(1, "Ann", "dwight");
    h.game->removeSplashScreen();
    h.game->showIntroScreen();
    outsideIsBlack("intro");
  }
}

}  // namespace
}  // namespace frontendtest
