#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/display/StagePath.h"
#include "support/GameHarness.h"
#include "support/ScreenShot.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/screens/LobbyEditorScreen.h"
#include "varovaZadi/screens/OrderScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

struct Screen {
  int width, height;
};

class LobbyEditorRun : public ::testing::TestWithParam<Screen> {};

std::vector<std::string> rowsOf(const varovaZadi::UserData& user) {
  std::vector<std::string> out;
  for (const auto& r : user.lobbyPlacement) out.push_back(r.tag + "@" + std::to_string(r.x) + "," + std::to_string(r.y));
  return out;
}

// From a day-2 start-of-day panel with a poster and a table in stock, as a
// player would: "Decorate Lobby", each piece out of the drawer and dragged to
// its spot, "DONE", and on into the day. The slot on disk holds both
// placements, and the day's lobby stands them where they were put.
TEST_P(LobbyEditorRun, PiecesPlacedInTheEditorStandInTheNextDaysLobby) {
  const Screen screen = GetParam();
  GameHarness h(screen.width, screen.height);
  GameModule& game = *h.game;
  varovaZadi::UserData& user = *game.userData;
  user.createNewSlot(1, "Pim");
  user.currentDay = 2;
  user.furniInventory = {{"poster_lettuce", 1, 0}, {"furni_small_table", 1, 0}};
  user.saveData();
  game.removeSplashScreen();
  game.setupGame();
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }));

  ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickEditLobby"));
  ASSERT_TRUE(h.stepUntil([&] { return static_cast<bool>(game.lobbyEditorScreen); }, 300));
  varovaZadi::LobbyEditorScreen& editor = *game.lobbyEditorScreen;
  rt::StageDriver& driver = h.driver();
  const auto at = [&](double x, double y) { return editor.clip->localToGlobal({x, y}); };
  // The day beneath, built and waiting, hears no press through the editor.
  for (const rt::Point p : {at(30, 20), at(400, 60), at(320, 300)}) {
    const rt::DisplayObject* hit = h.headless.stage().hitTarget(p);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit == editor.clip.get() || editor.clip->contains(hit)) << p.x << ", " << p.y;
  }
  const auto takeFromDrawer = [&](const std::string& tag) {
    ASSERT_TRUE(driver.click("lobbyEditorScreen.inventory_btn"));
    ASSERT_TRUE(h.stepUntil([&] { return editor.drawer.isOpen(); }, 60));
    const auto panel = std::find(editor.workingArray.begin(), editor.workingArray.end(), tag) - editor.workingArray.begin();
    ASSERT_LT(panel, 12) << tag << " is not on the first page";
    ASSERT_TRUE(driver.click("lobbyEditorScreen.inventory.panels.panel" + std::to_string(panel + 1) + ".card"));
    ASSERT_TRUE(h.stepUntil([&] { return !editor.drawer.takesItems() && !editor.drawer.isClosing(); }, 60));
  };

  takeFromDrawer("poster_lettuce");
  ASSERT_EQ(rowsOf(user), (std::vector<std::string>{"poster_lettuce@0,0"}));
  // The poster from its first tile to wall tile (6, 1).
  ASSERT_TRUE(driver.drag("lobbyEditorScreen.wall_layer.<poster_lettuce>", at(117 + 32 * 6 + 16, 13 + 32 + 16)));
  takeFromDrawer("furni_small_table");
  // The table from the back row to tile 9 of the front row.
  driver.pressAt(at(140 + 16, 290 - 16));
  driver.moveTo(at(300, 380));
  driver.moveTo(at(102 + 32 * 9 + 16, 425 - 16));
  driver.releaseAt(at(102 + 32 * 9 + 16, 425 - 16));
  const std::vector<std::string> placed{"poster_lettuce@6,1", "furni_small_table@9,2"};
  EXPECT_EQ(rowsOf(user), placed);
  testsupport::saveShotIfAsked(h.headless, "editor_run", screen.width, screen.height);

  ASSERT_TRUE(driver.click("lobbyEditorScreen.backtogame_btn"));
  ASSERT_TRUE(h.stepUntil([&] { return !game.lobbyEditorScreen && h.open(GameModule::START_DAY_PANEL) == 1; }, 120));
  user.loadData(1);
  EXPECT_EQ(rowsOf(user), placed);
  EXPECT_EQ(user.getFurniAmount("poster_lettuce"), 0);
  EXPECT_EQ(user.getFurniAmount("furni_small_table", true), 1);

  ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return game.controls && game.controls->gameplayTimer > 0; }, 3000));
  ASSERT_TRUE(game.orderScreen);
  const varovaZadi::OrderScreen& lobby = *game.orderScreen;
  std::vector<std::string> standing;
  for (const auto& item : lobby.furniItems) {
    standing.push_back(item->data->tag + "@" + std::to_string(item->xtile) + "," + std::to_string(item->ytile));
  }
  EXPECT_EQ(standing, placed);
  // Drawn into the lobby's pictures: the poster with the wall, the table
  // into the front row's.
  ASSERT_TRUE(lobby.backdropBitmap && lobby.frontBitmap);
  EXPECT_EQ(lobby.frontBitmap->parent()->name(), "floor2_layer");
  EXPECT_EQ(lobby.backdropBitmap->parent()->name(), "backdrop_holder");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyEditorRun, ::testing::Values(Screen{640, 480}, Screen{1920, 1080}),
                         [](const auto& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
