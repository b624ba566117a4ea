#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyEditorFixture.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/managers/SoundManager.h"

using testsupport::LobbyEditorFixture;
using varovaZadi::FurniInventoryRow;
using varovaZadi::LobbyPlacementRow;
using Grid = varovaZadi::LobbyEditorGrids::Grid;
using Rows = std::vector<std::string>;

namespace {

// `count` furniture tags of the catalogue, one of each in stock.
std::vector<FurniInventoryRow> stockOf(LobbyEditorFixture& f, int count) {
  std::vector<FurniInventoryRow> rows;
  for (const auto& data : f.game.gameData->furniItems) {
    if (static_cast<int>(rows.size()) == count) break;
    if (data.type == varovaZadi::FurniData::TYPE_FURNI) rows.push_back({data.tag, 1, 0});
  }
  return rows;
}

}  // namespace

TEST(LobbyEditor, ANewSlotsDrawerOffersTheStarterWallAndFloorOnOnePage) {
  LobbyEditorFixture f({});
  EXPECT_EQ(f.editor().workingArray, (Rows{"wall1", "floor1"}));
  ASSERT_TRUE(f.openDrawer());
  f.h.step(2);
  EXPECT_TRUE(f.shown("inventory.panels.panel2"));
  EXPECT_FALSE(f.shown("inventory.panels.panel3"));
  EXPECT_FALSE(f.shown("inventory.next_btn"));
  EXPECT_FALSE(f.shown("inventory.prev_btn"));
  EXPECT_EQ(f.text("inventory.panels.panel1.title_txt"), "Starter Wall");

  ASSERT_TRUE(f.h.driver().click("lobbyEditorScreen.mute_btn"));
  EXPECT_TRUE(f.game.soundManager->isMute);
  EXPECT_TRUE(f.shown("unmute_btn"));
  EXPECT_FALSE(f.shown("mute_btn"));
  ASSERT_TRUE(f.h.driver().click("lobbyEditorScreen.unmute_btn"));
  EXPECT_FALSE(f.game.soundManager->isMute);
  EXPECT_TRUE(f.shown("mute_btn"));
}

// Rows of a hand-edited slot that the editor could not pick up and put down
// again are left out; the rest stand on their tiles with their cells taken.
TEST(LobbyEditor, OpeningShowsTheSlotsPiecesAndSkipsRowsItCannotHandle) {
  LobbyEditorFixture f({{"furni_jukebox", 0, 1}, {"poster_window", 0, 1}},
                       {{"furni_jukebox", 2, 1}, {"poster_window", 14, 0}, {"poster_bacon", 0, 0},
                        {"no_such_thing", 1, 1}, {"poster_window", 4, 4}});
  ASSERT_EQ(f.editor().furniItems.size(), 2u);
  EXPECT_EQ(f.editor().furniItems[0]->clip->parent()->name(), "floor1_layer");
  EXPECT_EQ(f.editor().furniItems[1]->clip->parent()->name(), "wall_layer");
  EXPECT_TRUE(f.editor().grids.isTaken(Grid::floor, 4, 1));
  EXPECT_TRUE(f.editor().grids.isTaken(Grid::wall, 6, 6));
  EXPECT_FALSE(f.editor().grids.isTaken(Grid::wall, 14, 0));
  EXPECT_EQ(f.game.soundManager->track_jukebox->volume(), 1);
  EXPECT_EQ(f.user.lobbyPlacement.size(), 5u) << "the slot's rows stay as they were";
}

// 11 pieces and the two starters make 13 entries: two pages. Placing one
// piece leaves 12, and the second page folds back onto the first.
TEST(LobbyEditor, ThirteenEntriesPageOverAndTwelveFoldBack) {
  LobbyEditorFixture f({});
  f.user.furniInventory = stockOf(f, 11);
  f.editor().refreshInventory();
  ASSERT_EQ(f.editor().workingArray.size(), 13u);
  ASSERT_TRUE(f.openDrawer());
  f.h.step(2);
  EXPECT_TRUE(f.shown("inventory.panels.panel12"));
  EXPECT_TRUE(f.shown("inventory.next_btn"));
  EXPECT_FALSE(f.shown("inventory.prev_btn"));

  ASSERT_TRUE(f.h.driver().click("lobbyEditorScreen.inventory.next_btn"));
  EXPECT_FALSE(f.shown("inventory.next_btn")) << "no arrows while the strip slides";
  ASSERT_TRUE(f.h.stepUntil([&] { return f.shown("inventory.prev_btn"); }, 60));
  EXPECT_EQ(f.editor().whichSet, 2);
  EXPECT_TRUE(f.shown("inventory.panels.panel1"));
  EXPECT_FALSE(f.shown("inventory.panels.panel2"));
  EXPECT_FALSE(f.shown("inventory.next_btn"));
  EXPECT_EQ(f.text("inventory.panels.panel1.title_txt"), "Starter Floor");

  // The first piece goes onto the floor through the slot, as a drop would.
  const auto* first = f.game.gameData->getFurniFromTag(f.user.furniInventory[0].tag);
  ASSERT_TRUE(first);
  f.editor().placeFurni(*first, 0, 0);
  EXPECT_EQ(f.editor().workingArray.size(), 12u);
  EXPECT_EQ(f.editor().whichSet, 1);
}

// From the drawer a poster and a piece go to their first free spots, leave
// the stock and gain a placement row at once; the drawer closes.
TEST(LobbyEditor, TakingFromTheDrawerPlacesOnTheFirstFreeSpot) {
  LobbyEditorFixture f({{"poster_lettuce", 2, 0}, {"furni_small_table", 1, 0}}, {}, false);
  EXPECT_EQ(f.editor().whichContextTraining, "inventory");
  ASSERT_TRUE(f.openDrawer());
  EXPECT_EQ(f.editor().whichContextTraining, "none");
  EXPECT_EQ(f.text("inventory.panels.panel1.tally.amount_txt"), "2");
  EXPECT_TRUE(f.shown("inventory.panels.panel1.tally"));
  EXPECT_FALSE(f.shown("inventory.panels.panel2.tally")) << "a single item shows no count";

  ASSERT_TRUE(f.clickPanel(1));
  EXPECT_TRUE(f.editor().drawer.isClosing());
  EXPECT_EQ(f.rows(), (Rows{"poster_lettuce@0,0"}));
  EXPECT_EQ(f.stock("poster_lettuce"), 1);
  EXPECT_EQ(f.editor().whichContextTraining, "poster");
  EXPECT_TRUE(f.user.hasTrainedPoster);
  EXPECT_EQ(f.played("droptopping.wav"), 1);

  ASSERT_TRUE(f.openDrawer());
  ASSERT_TRUE(f.clickPanel(1));
  EXPECT_EQ(f.rows(), (Rows{"poster_lettuce@0,0", "poster_lettuce@3,0"}));
  EXPECT_EQ(f.editor().workingArray, (Rows{"furni_small_table", "wall1", "floor1"}));

  ASSERT_TRUE(f.openDrawer());
  ASSERT_TRUE(f.clickPanel(1));
  EXPECT_EQ(f.rows().back(), "furni_small_table@0,0");
  EXPECT_EQ(f.editor().whichContextTraining, "furni");
  EXPECT_TRUE(f.editor().grids.isTaken(Grid::floor, 1, 0));
  EXPECT_EQ(f.editor().furniItems.size(), 3u);
}

// Tires are 5 wide: three in every row leave one column, no room for a
// jukebox, while a poster still fits.
TEST(LobbyEditor, AFullFloorWarnsOnThePanelAndPlacesNothing) {
  std::vector<LobbyPlacementRow> placed;
  for (int row = 0; row < 3; ++row) {
    for (int x : {0, 5, 10}) placed.push_back({"furni_vovirozav_tires", x, row});
  }
  LobbyEditorFixture f({{"furni_vovirozav_tires", 0, 9}, {"furni_jukebox", 1, 0}, {"poster_bbq", 1, 0}}, placed);
  ASSERT_EQ(f.editor().furniItems.size(), 9u);
  ASSERT_TRUE(f.openDrawer());
  f.h.headless.log().clear();
  ASSERT_TRUE(f.clickPanel(1));
  EXPECT_TRUE(f.shown("inventory.panels.panel1.warning"));
  EXPECT_TRUE(f.h.headless.log().contains("NOT ENOUGH ROOM!"));
  EXPECT_TRUE(f.editor().drawer.isOpen());
  EXPECT_EQ(f.stock("furni_jukebox"), 1);
  ASSERT_TRUE(f.clickPanel(2));
  EXPECT_EQ(f.rows().back(), "poster_bbq@0,0");
}

// A poster dragged so that it would hang past column 15 eases back to where
// it was; dropped on the cells it left, it stays.
TEST(LobbyEditor, DropsThatDoNotFitGlideBackAndNothingIsLost) {
  LobbyEditorFixture f({{"poster_lettuce", 0, 1}}, {{"poster_lettuce", 4, 1}});
  ASSERT_EQ(f.editor().furniItems.size(), 1u);
  varovaZadi::FurnitureItem& poster = *f.editor().furniItems[0];
  f.drag(f.wallTile(4, 1), f.wallTile(14, 1));
  EXPECT_TRUE(poster.isTweeningBack);
  EXPECT_EQ(f.rows(), (Rows{"poster_lettuce@4,1"}));
  ASSERT_TRUE(f.h.stepUntil([&] { return !poster.isTweeningBack; }, 60));
  EXPECT_EQ(poster.clip->x(), 117 + 32 * 4);

  f.drag(f.wallTile(4, 1), f.wallTile(5, 2));
  EXPECT_EQ(f.rows(), (Rows{"poster_lettuce@5,2"}));
  EXPECT_FALSE(f.editor().grids.isTaken(Grid::wall, 4, 1));
  EXPECT_TRUE(f.editor().grids.isTaken(Grid::wall, 7, 3));
  f.drag(f.wallTile(5, 2), f.wallTile(5, 2));
  EXPECT_EQ(f.rows(), (Rows{"poster_lettuce@5,2"}));
  EXPECT_EQ(f.stock("poster_lettuce"), 0);
}

// The put-away zone runs 15 points either side of the put-away button, from
// y 433 down; a release there puts the piece back in stock.
TEST(LobbyEditor, ThePutAwayZone) {
  LobbyEditorFixture f({{"furni_small_table", 0, 1}}, {{"furni_small_table", 3, 1}});
  auto putaway = f.editor().clip->getChildByName("putaway_btn");
  ASSERT_TRUE(putaway);
  const double left = putaway->x() - 15, right = putaway->x() + putaway->width() + 15;
  struct Case {
    double x, y;
    bool inside;
  };
  for (const Case& c : {Case{left, 433, true}, Case{right, 479, true}, Case{left - 1, 450, false},
                        Case{right + 1, 450, false}, Case{left + 20, 432, false}}) {
    EXPECT_EQ(f.editor().inPutAwayZone(c.x, c.y), c.inside) << c.x << ", " << c.y;
  }

  f.h.driver().pressAt(f.floorTile(3, 1));
  EXPECT_TRUE(f.shown("putaway_btn"));
  EXPECT_FALSE(f.shown("inventory_btn"));
  f.h.step();
  EXPECT_TRUE(f.shown("grid_overlay"));
  f.h.driver().moveTo(f.at(left + 30, 455));
  f.h.driver().releaseAt(f.at(left + 30, 455));
  EXPECT_EQ(f.stock("furni_small_table"), 1);
  EXPECT_TRUE(f.rows().empty());
  EXPECT_TRUE(f.editor().furniItems.empty());
  EXPECT_EQ(f.played("boing.wav"), 1);
  EXPECT_FALSE(f.shown("putaway_btn"));
  EXPECT_TRUE(f.shown("inventory_btn"));
}

// Each jukebox in the lobby keeps the jukebox music up; only when the last
// one goes back into stock does it fall silent.
TEST(LobbyEditor, AJukeboxChannelPlaysWhileAnyJukeboxStands) {
  LobbyEditorFixture f({{"furni_jukebox", 0, 2}}, {{"furni_jukebox", 0, 0}, {"furni_jukebox", 6, 2}});
  const auto& track = f.game.soundManager->track_jukebox;
  ASSERT_TRUE(track);
  EXPECT_EQ(track->volume(), 1);
  const rt::Point zone = f.at(f.editor().clip->getChildByName("putaway_btn")->x() + 20, 460);
  f.drag(f.floorTile(0, 0), zone);
  EXPECT_EQ(f.stock("furni_jukebox"), 1);
  EXPECT_EQ(track->volume(), 1);
  f.drag(f.floorTile(6, 2), zone);
  EXPECT_EQ(f.stock("furni_jukebox"), 2);
  EXPECT_EQ(track->volume(), 0);
}

// A release on the leave button does not drop the held piece; the click
// that follows leaves with it in stock, and the slot on disk has no row.
TEST(LobbyEditor, LeavingWhileDraggingKeepsThePieceInStock) {
  LobbyEditorFixture f({{"poster_bbq", 0, 1}, {"furni_jukebox", 1, 0}}, {{"poster_bbq", 2, 2}});
  f.h.driver().pressAt(f.wallTile(2, 2));
  const rt::Point leave = f.h.driver().boundsOf("lobbyEditorScreen.backtogame_btn")->centre();
  f.h.driver().moveTo(leave);
  f.h.driver().releaseAt(leave);
  EXPECT_TRUE(f.editor().activeFurni());
  EXPECT_TRUE(f.game.lobbyEditorScreen);
  ASSERT_TRUE(f.h.driver().click("lobbyEditorScreen.backtogame_btn"));
  f.h.step();
  EXPECT_FALSE(f.game.lobbyEditorScreen);
  EXPECT_EQ(f.h.open(varovaZadi::GameModule::START_DAY_PANEL), 1);
  EXPECT_EQ(f.game.soundManager->track_jukebox->volume(), 0);

  f.user.loadData(1);
  EXPECT_TRUE(f.rows().empty());
  EXPECT_EQ(f.stock("poster_bbq"), 1);
}

// A panel filled while a piece was held up shows it in stock; once the
// piece is back in the lobby that panel must not place a piece the slot
// cannot record.
TEST(LobbyEditor, APanelLeftBehindByThePiecesStockPlacesNothing) {
  LobbyEditorFixture f({{"poster_bbq", 0, 1}}, {{"poster_bbq", 2, 2}});
  ASSERT_TRUE(f.openDrawer());
  f.h.driver().pressAt(f.wallTile(2, 2));
  f.editor().populatePanels();
  ASSERT_EQ(f.text("inventory.panels.panel1.title_txt"), f.game.gameData->getFurniFromTag("poster_bbq")->title);
  f.h.driver().releaseAt(f.wallTile(6, 0));
  ASSERT_EQ(f.rows(), (Rows{"poster_bbq@6,0"}));
  ASSERT_TRUE(f.clickPanel(1));
  EXPECT_EQ(f.rows(), (Rows{"poster_bbq@6,0"}));
  EXPECT_EQ(f.editor().furniItems.size(), 1u);
  EXPECT_EQ(f.editor().grids.isTaken(Grid::wall, 0, 0), false);
  EXPECT_EQ(f.stock("poster_bbq"), 0);
  EXPECT_EQ(f.text("inventory.panels.panel1.title_txt"), "Starter Wall");

  // Should the slot refuse a registration all the same, the piece is not
  // shown and takes no cells.
  const auto* bbq = f.game.gameData->getFurniFromTag("poster_bbq");
  EXPECT_EQ(f.editor().addFurni(*bbq, 0, 0, true), nullptr);
  EXPECT_FALSE(f.editor().grids.isTaken(Grid::wall, 0, 0));
  EXPECT_EQ(f.editor().furniItems.size(), 1u);
}

TEST(LobbyEditor, ChoosingAWallpaperRedrawsAndKeepsTheStock) {
  LobbyEditorFixture f({{"wall12", 1, 0}});
  const auto before = f.editor().backdropBitmap;
  ASSERT_TRUE(f.openDrawer());
  ASSERT_TRUE(f.clickPanel(1));
  EXPECT_EQ(f.user.lobbyWallpaper, 12);
  EXPECT_NE(f.editor().backdropBitmap, before);
  EXPECT_EQ(f.stock("wall12"), 1);
  EXPECT_EQ(f.editor().workingArray, (Rows{"wall12", "wall1", "floor1"}));
  EXPECT_TRUE(f.editor().drawer.isClosing());
}
