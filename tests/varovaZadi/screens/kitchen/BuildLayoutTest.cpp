#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/display/StageFit.h"
#include "support/KitchenDay.h"
#include "varovaZadi/models/SauceBottle.h"

using testsupport::KitchenDay;

namespace {

// With everything unlocked and the order's ticket on the hanger, every
// tray, bin and bottle of the build station lies wholly on the screen, and
// a press anywhere on it reaches it: neither the display (its buttons, its
// red bar, the hanging ticket) nor another control lies over any part of
// it. On the plain stage, wide screens and a tall window.
class BuildLayout : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BuildLayout, EveryTrayAndBottleIsInSightAndNothingLiesOverIt) {
  const auto [w, h] = GetParam();
  KitchenDay day(2, w, h);
  day.unlockEverything();
  day.restartDay();
  auto ticket = day.ticketFor(11);
  ASSERT_TRUE(day.goTo("build"));
  ASSERT_EQ(day.game().ticketManager->hangerTicket, ticket.get());

  std::vector<rt::DisplayObjectPtr> controls;
  for (const char* tag : {"bun_heel", "bun_top", "tomato", "lettuce", "onion", "pickle", "cheese", "swiss", "pepperjack",
                          "bacon", "mushroom", "onionring"}) {
    controls.push_back(day.driver().find(std::string("build.") + tag + "_btn"));
  }
  for (const auto& bottle : day.build().bottles) controls.push_back(bottle->clip);
  ASSERT_EQ(controls.size(), 17u);

  rt::Stage& stage = day.h.headless.stage();
  const rt::Rect screen = rt::StageFit::forScreen(w, h).shownArea();
  const auto inside = [](const rt::DisplayObjectPtr& control, const rt::DisplayObject* hit) {
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(control);
    return hit == control.get() || (box && box->contains(hit));
  };
  for (const auto& control : controls) {
    ASSERT_TRUE(control);
    SCOPED_TRACE(control->name());
    const rt::Rect b = control->getBounds(&stage);
    EXPECT_GE(b.x, screen.x);
    EXPECT_GE(b.y, screen.y);
    EXPECT_LE(b.x + b.width, screen.x + screen.width);
    EXPECT_LE(b.y + b.height, screen.y + screen.height);
    for (double fy = 0.05; fy < 1; fy += 0.1) {
      for (double fx = 0.05; fx < 1; fx += 0.1) {
        const rt::Point p{b.x + b.width * fx, b.y + b.height * fy};
        const rt::DisplayObject* hit = stage.hitTarget(p);
        if (!hit || inside(control, hit)) continue;
        const bool onDisplay = day.game().hud->clip->contains(hit);
        bool onControl = false;
        for (const auto& other : controls) onControl = onControl || inside(other, hit);
        EXPECT_FALSE(onDisplay || onControl) << "'" << hit->name() << "' lies over it at " << p.x << ", " << p.y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BuildLayout,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1280, 720), std::make_pair(1920, 1080),
                                           std::make_pair(600, 800)));

}  // namespace
