#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "runtime/render/RenderSystem.h"
#include "support/ScreenShot.h"
#include "varovaZadi/data/MiniGamePrizes.h"
#include "varovaZadi/screens/minigames/CravingsFixture.h"

using cravingstest::CravingsTable;

// The counter as a player sees it, drawn headless at the smallest and a wide
// window: the tickets up for a pick at a high level, a right pick and a
// wrong one.
// With TOLVENNA_SHOT_DIR set, each is written there as a PNG to look at.
TEST(CravingsLook, TheCounterTheCustomerAndTheTicketsFillEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  for (const auto& [w, hgt, name] : {std::tuple{640, 480, "640x480"}, std::tuple{1920, 1080, "1920x1080"}}) {
    SCOPED_TRACE(name);
    CravingsTable t(w, hgt);
    // Level 12: five tickets from the first round.
    const auto& tags = varovaZadi::MiniGamePrizes::listFor("cravings")->tags;
    for (int i = 0; i < 11; ++i) t.h.game->userData->earnMinigameFurniture(std::string(tags[static_cast<size_t>(i)]), 5);
    auto g = t.play();
    testsupport::LookShot shot(w, hgt);
    const auto shoot = [&](const std::string& what) { shot.take(t.h.headless, *system, "cravings_" + what + "_" + name); };
    for (int i = 0; i < 20; ++i) g->updateScreen();
    t.h.step();
    shoot("walking");
    ASSERT_TRUE(CravingsTable::toPick(*g));
    ASSERT_EQ(g->tickets.size(), 5u);
    t.h.step(4);
    shoot("pick");
    g->clickTicket(g->whichTicketIsCorrect);
    for (int i = 0; i < 12; ++i) {
      g->updateScreen();
      t.h.step();
    }
    shoot("right");
    ASSERT_TRUE(CravingsTable::toPick(*g));
    g->clickTicket((g->whichTicketIsCorrect + 1) % static_cast<int>(g->tickets.size()));
    for (int i = 0; i < 20; ++i) {
      g->updateScreen();
      t.h.step();
    }
    shoot("wrong");
    g->destroy();
  }
}
