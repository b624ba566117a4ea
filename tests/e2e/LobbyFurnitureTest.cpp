#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "support/ScreenShot.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/OrderScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

struct Screen {
  int width, height;
};

class LobbyFurniture : public ::testing::TestWithParam<Screen> {};

bool has(const std::string& label, const char* word) { return label.find(word) != std::string::npos; }

// A second day in a lobby the player has furnished: the saved pieces stand
// where they were placed, and once the four customers queue, coming back to
// the lobby sends each to something within reach: gum at the counter, the
// jukebox for the next two, the arcade cabinet for the fourth, who steps
// onto the front row to play it. With TOLVENNA_SHOT_DIR set the furnished
// lobby is written there as a PNG.
TEST_P(LobbyFurniture, WaitingCustomersUseThePiecesWithinReach) {
  const Screen screen = GetParam();
  GameHarness h(screen.width, screen.height);
  GameModule& game = *h.game;
  varovaZadi::UserData& user = *game.userData;
  user.createNewSlot(1, "Pim");
  user.currentDay = 2;
  const struct {
    const char* tag;
    int x, y;
  } placed[] = {
      {"furni_gumballmachine", 0, 2}, {"furni_jukebox", 3, 1},      {"furni_arcade_tarkle", 8, 2},
      {"furni_small_table", 0, 0},    {"furni_christmas_tree", 6, 0}, {"furni_bookshelf", 11, 0},
      {"poster_bacon", 0, 1},         {"poster_window", 5, 1},      {"poster_lettuce", 11, 2},
      {"furni_palm_tree", 13, 1},
  };
  for (const auto& p : placed) {
    user.earnMinigameFurniture(p.tag);
    ASSERT_TRUE(user.placeFurniInLobby(p.tag, p.x, p.y)) << p.tag;
  }
  game.removeSplashScreen();
  game.setupGame();
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }));
  ASSERT_TRUE(h.press(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return game.controls && game.gameStage->hasEventListener("enterFrame"); }, 3000));

  varovaZadi::OrderScreen& lobby = *game.orderScreen;
  ASSERT_EQ(lobby.furniItems.size(), std::size(placed));
  // Drawn into the lobby's front picture, the piece stays as the record of
  // where it stands.
  const varovaZadi::FurnitureItem& arcade = *lobby.furniItems[2];
  EXPECT_FALSE(arcade.clip);
  EXPECT_EQ(arcade.xtile, 8);
  EXPECT_EQ(arcade.ytile, 2);
  ASSERT_TRUE(lobby.frontBitmap);
  EXPECT_EQ(lobby.frontBitmap->parent()->name(), "floor2_layer");

  varovaZadi::CustomerManager& manager = *game.customerManager;
  ASSERT_TRUE(h.stepUntil(
      [&] { return manager.orderline.size() == 4 && !manager.orderline[3]->isWalking; }, 7000));
  // To the grill and back, by the head-up display's buttons.
  ASSERT_TRUE(h.headless.driver().click("grill_btn"));
  ASSERT_TRUE(
      h.stepUntil([&] { return game.hud->currentStationName() == "grill" && !game.hud->duringTransition(); }, 60));
  ASSERT_TRUE(h.headless.driver().click("order_btn"));
  ASSERT_TRUE(
      h.stepUntil([&] { return game.hud->currentStationName() == "order" && !game.hud->duringTransition(); }, 60));
  h.step(2);

  const auto label = [&](size_t i) { return manager.orderline[i]->clip->currentLabel(); };
  EXPECT_TRUE(has(label(0), "chewgum")) << label(0);
  EXPECT_TRUE(has(label(1), "dance")) << label(1);
  EXPECT_TRUE(has(label(2), "dance")) << label(2);
  EXPECT_TRUE(has(label(3), "playgame")) << label(3);
  const rt::Clip& player = *manager.orderline[3]->clip;
  EXPECT_EQ(player.parent()->name(), "floor2_layer");
  EXPECT_EQ(player.x(), 186 + 32 * 8);
  EXPECT_EQ(player.y(), 235);
  EXPECT_TRUE(arcade.isOccupied);

  testsupport::saveShotIfAsked(h.headless, "furnished_lobby", screen.width, screen.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyFurniture, ::testing::Values(Screen{640, 480}, Screen{1920, 1080}),
                         [](const auto& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
