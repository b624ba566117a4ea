/*
 * Drives furniture pieces with pointer moves, presses and releases over a fake editor, and checks
 * where they land. A press picks a piece up and frees its tiles; a release either places it on the
 * tile under the pointer or sends it easing back to its last one. The pieces report to the
 * editor's tile sets and call log, while the harness supplies the sounds, the metrics and the
 * frames. Most positions are written as origin plus column times 32, with each floor row starting
 * 19 further left than the one above.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "FakeFurnitureEditor.h"
#include "support/FakeServiceMetrics.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"

namespace furnituretest {
namespace {

using varovaZadi::FurnitureItem;
using Tile = FurnitureItem::Tile;

// The game on a 640 by 480 stage, where lobby points are stage points, with
// a fake editor on its game stage.
class FurnitureItemTest : public ::testing::Test {
 protected:
  FurnitureItemTest() : h(640, 480, false) {
    // Both sounds are in the platform before launch, and played() counts them later by these
    // names.
    for (const char* sound : {"grabtopping.wav", "droptopping.wav"}) h.platform.addSound(sound, 100);
    h.launch();
    h.game->metrics = &metrics;
    h.game->gameStage->addChild(editor.clip);
    // The metric goes out on the first placement alone, so each test starts with none made.
    h.game->userData->hasPlacedFurniture = false;
  }
  // Members die in reverse order, so the editor and the metrics go before the harness. The game
  // must let go of both first, or it would keep a pointer to dead metrics.
  ~FurnitureItemTest() override {
    h.game->metrics = nullptr;
    editor.clip->removeFromParent();
  }

  const varovaZadi::FurniData& row(const std::string& tag) { return *h.game->gameData->getFurniFromTag(tag); }
  // Makes a piece tied to the fake editor, in the layer that fits its type and row. It marks no
  // tiles itself, so a test that picks up a standing piece fills the editor's sets to match.
  std::unique_ptr<FurnitureItem> editable(const std::string& tag, int x, int y, bool dragging = false,
                                          bool hilite = false) {
    const auto& data = row(tag);
    const char* layer = data.type == "poster" ? "wall_layer" : (y == 0 ? "floor0_layer" : y == 1 ? "floor1_layer" : "floor2_layer");
    return std::make_unique<FurnitureItem>(*h.game, editor.layer(layer), data, x, y, dragging, false, hilite, &editor);
  }
  // Turns a point in the editor's clip into a stage point, so tests can give lobby coordinates.
  rt::Point at(double x, double y) const { return editor.clip->localToGlobal({x, y}); }
  void moveTo(double x, double y) { h.headless.driver().moveTo(at(x, y)); }
  void pressAt(double x, double y) { h.headless.driver().pressAt(at(x, y)); }
  void releaseAt(double x, double y) { h.headless.driver().releaseAt(at(x, y)); }
  int played(const std::string& sound) {
    int n = 0;
    for (const auto& name : h.platform.mixer.playedNames()) n += name == sound ? 1 : 0;
    return n;
  }
  // Both the clip's real parent and the item's own record of its container must agree.
  bool in(const FurnitureItem& item, const std::string& layer) {
    return item.clip && item.clip->parent() == editor.layer(layer).get() && item.container == editor.layer(layer);
  }

  testsupport::GameHarness h;
  testsupport::FakeServiceMetrics metrics;
  FakeFurnitureEditor editor;
};

TEST_F(FurnitureItemTest, TileBandsAndGridBounds) {
  const struct {
    const char* tag;
    double x, y;
    std::optional<Tile> tile;
  } cases[] = {
      // Floor rows are the bands 258-290, 326-358 and 393-425, ends included.
      {"furni_small_table", 140, 258, Tile{0, 0}},
      {"furni_small_table", 140, 290, Tile{0, 0}},
      {"furni_small_table", 172, 274, Tile{1, 0}},
      {"furni_small_table", 200, 291, std::nullopt},
      {"furni_small_table", 200, 325, std::nullopt},
      {"furni_small_table", 200, 326, Tile{2, 1}},
      {"furni_small_table", 102, 425, Tile{0, 2}},
      {"furni_small_table", 102, 426, std::nullopt},
      {"furni_small_table", 139, 274, std::nullopt},
      {"furni_small_table", 651, 274, Tile{15, 0}},
      {"furni_small_table", 652, 274, std::nullopt},
      // The wall spans x 117 to 629 and y 13 to 237.
      {"poster_bacon", 117, 13, Tile{0, 0}},
      {"poster_bacon", 628, 236, Tile{15, 6}},
      {"poster_bacon", 629, 100, std::nullopt},
      {"poster_bacon", 116, 100, std::nullopt},
      {"poster_bacon", 300, 237, std::nullopt},
      {"poster_bacon", 300, 12, std::nullopt},
  };
  // Both pieces begin in the dragging state, so each can be asked for its tile after a plain
  // pointer move, with no press.
  auto table = editable("furni_small_table", 0, 0, true);
  auto poster = editable("poster_bacon", 0, 0, true);
  for (const auto& c : cases) {
    moveTo(c.x, c.y);
    FurnitureItem& item = std::string(c.tag) == "poster_bacon" ? *poster : *table;
    // Tiles are 32 wide: on row 0, which starts at 140, x 172 gives column 1 and x 651 column 15,
    // while 652 is past the end.
    EXPECT_EQ(item.getGridTile(), c.tile) << c.tag << " at " << c.x << ", " << c.y;
  }
}

TEST_F(FurnitureItemTest, DraggingSnapsOnlyWhereTheWholeBlockIsFree) {
  auto table = editable("furni_small_table", 0, 0, true);
  // Between two floor bands: beside the pointer, see-through, off the grids.
  moveTo(200, 300);
  EXPECT_DOUBLE_EQ(table->clip->alpha(), 0.5);
  EXPECT_TRUE(in(*table, "moving_layer"));
  // Unsnapped, the piece sits 16 left of the pointer and 16 below it: 200 - 16 and 300 + 16.
  EXPECT_DOUBLE_EQ(table->clip->x(), 184);
  EXPECT_DOUBLE_EQ(table->clip->y(), 316);
  // On a free block of row 0: snapped to its tile.
  moveTo(150, 280);
  EXPECT_DOUBLE_EQ(table->clip->alpha(), 0.9);
  EXPECT_TRUE(in(*table, "floor0_layer"));
  EXPECT_DOUBLE_EQ(table->clip->x(), 140);
  // A floor piece is placed by the bottom edge of its row's band, here 290.
  EXPECT_DOUBLE_EQ(table->clip->y(), 290);
  // Its second tile taken: the row's layer, but not snapped.
  editor.floor.insert({1, 0});
  // One pixel lower than before, so the pointer really moves and the piece looks at the grid
  // again.
  moveTo(150, 281);
  EXPECT_DOUBLE_EQ(table->clip->alpha(), 0.5);
  EXPECT_TRUE(in(*table, "floor0_layer"));
  EXPECT_DOUBLE_EQ(table->clip->x(), 134);

  // A poster three wide from column 14 has a tile but no block.
  auto pickle = editable("poster_pickle", 0, 0, true);
  // This is x 570, and (570 - 117) / 32 is a little over 14. The poster would need columns 14 to
  // 16.
  moveTo(117 + 14 * 32 + 5, 20);
  EXPECT_EQ(pickle->getGridTile(), (Tile{14, 0}));
  EXPECT_DOUBLE_EQ(pickle->clip->alpha(), 0.5);
  EXPECT_TRUE(in(*pickle, "wall_layer"));
}

TEST_F(FurnitureItemTest, PressAndReleaseInPlacePicksUpAndDropsOnTheSameTile) {
  auto pickle = editable("poster_pickle", 2, 1);
  // The pickup frees these three tiles; without that, the piece would find its own place taken
  // when dropped there again.
  editor.wall = {{2, 1}, {3, 1}, {4, 1}};
  pressAt(117 + 2 * 32 + 16, 13 + 32 + 16);
  EXPECT_EQ(played("grabtopping.wav"), 1);
  EXPECT_TRUE(pickle->isDragging);
  EXPECT_EQ(editor.activeFurni(), pickle.get());
  EXPECT_TRUE(editor.shown("putaway_btn"));
  EXPECT_FALSE(editor.shown("inventory_btn"));

  releaseAt(117 + 2 * 32 + 16, 13 + 32 + 16);
  EXPECT_EQ(editor.calls, (std::vector<std::string>{"pickup poster_pickle 2,1", "place poster_pickle 2,1"}));
  EXPECT_EQ(played("droptopping.wav"), 1);
  EXPECT_FALSE(pickle->isDragging);
  EXPECT_EQ(editor.activeFurni(), nullptr);
  EXPECT_DOUBLE_EQ(pickle->clip->alpha(), 1);
  EXPECT_TRUE(in(*pickle, "wall_layer"));
  EXPECT_FALSE(editor.shown("putaway_btn"));
  EXPECT_TRUE(editor.shown("inventory_btn"));
  EXPECT_EQ(metrics.metrics, std::vector<std::string>{"Screens/Placed_Furniture"});
  EXPECT_TRUE(h.game->userData->hasPlacedFurniture);
}

TEST_F(FurnitureItemTest, ThePressedTileBecomesTheFirstTile) {
  auto table = editable("furni_medium_table", 3, 1);
  editor.floor = {{3, 1}, {4, 1}, {5, 1}};
  // Pressed on its third column, it lands two columns further right.
  pressAt(121 + 5 * 32 + 16, 358 - 16);
  ASSERT_TRUE(table->isDragging);
  // The pointer is at x 297 in row 1, which starts at 121: 176 / 32 = 5.5, so column 5. The drop
  // makes that the first column, and the piece now covers 5 to 7.
  releaseAt(121 + 5 * 32 + 16, 358 - 16);
  EXPECT_EQ(table->xtile, 5);
  EXPECT_EQ(table->ytile, 1);
  EXPECT_EQ(table->lastXtile, 5);
  EXPECT_DOUBLE_EQ(table->clip->x(), 121 + 5 * 32);
  EXPECT_EQ(editor.calls.back(), "place furni_medium_table 5,1");

  // Pressed high on the piece, above every band, it eases back.
  pressAt(121 + 5 * 32 + 16, 358 - 50);
  moveTo(121 + 5 * 32 + 16, 358 - 52);
  // Heights 308 and 306 fall in the gap between the bands, 291 to 325, so the release finds no
  // tile.
  releaseAt(121 + 5 * 32 + 16, 358 - 52);
  EXPECT_TRUE(table->isTweeningBack);
  // The press has logged a pickup since the last check, so this is a new entry: the piece is put
  // back on the tile of its last good drop.
  EXPECT_EQ(editor.calls.back(), "place furni_medium_table 5,1");
  // The second placement sends no metric again.
  EXPECT_EQ(metrics.metrics.size(), 1u);
}

TEST_F(FurnitureItemTest, AFailedDropEasesBackThenSounds) {
  auto pickle = editable("poster_pickle", 2, 1);
  editor.wall = {{2, 1}, {3, 1}, {4, 1}};
  pressAt(117 + 2 * 32 + 16, 13 + 32 + 16);
  ASSERT_TRUE(pickle->isDragging);
  moveTo(117 + 14 * 32 + 5, 20);
  releaseAt(117 + 14 * 32 + 5, 20);
  EXPECT_TRUE(pickle->isTweeningBack);
  EXPECT_FALSE(pickle->isDragging);
  // The old tiles are taken again at the release, not at the end of the easing, so nothing else
  // can claim them meanwhile.
  EXPECT_EQ(editor.calls.back(), "place poster_pickle 2,1");
  EXPECT_EQ(editor.activeFurni(), nullptr);
  EXPECT_TRUE(editor.shown("inventory_btn"));
  EXPECT_EQ(played("droptopping.wav"), 0);

  // Each frame closes five sixths of the gap, at opacity 0.9.
  const rt::Point target{117 + 2 * 32, 13 + 32};
  const double gapX = target.x - pickle->clip->x();
  ASSERT_GT(std::abs(gapX), 10);
  h.step();
  // A sixth of the gap is left after a frame: 60 would shrink to 10, then to under 2.
  EXPECT_NEAR(pickle->clip->x(), target.x - gapX / 6, 1e-9);
  EXPECT_DOUBLE_EQ(pickle->clip->alpha(), 0.9);

  // A press while it eases back is ignored.
  pressAt(pickle->clip->x() + 16, pickle->clip->y() + 16);
  EXPECT_FALSE(pickle->isDragging);

  ASSERT_TRUE(h.stepUntil([&] { return !pickle->isTweeningBack; }, 30));
  EXPECT_DOUBLE_EQ(pickle->clip->x(), target.x);
  EXPECT_DOUBLE_EQ(pickle->clip->y(), target.y);
  EXPECT_DOUBLE_EQ(pickle->clip->alpha(), 1);
  EXPECT_EQ(played("droptopping.wav"), 1);
  EXPECT_TRUE(metrics.metrics.empty());
  // A few more frames show that the easing has ended and does not sound again.
  h.step(3);
  EXPECT_EQ(played("droptopping.wav"), 1);
}

TEST_F(FurnitureItemTest, OnlyOneItemIsPickedUpAtATime) {
  auto first = editable("furni_small_table", 0, 2);
  auto second = editable("furni_small_table", 6, 2);
  editor.floor = {{0, 2}, {1, 2}, {6, 2}, {7, 2}};
  pressAt(102 + 16, 425 - 16);
  ASSERT_TRUE(first->isDragging);
  // The first table was never released, so it is still the editor's active item and keeps the
  // second from being taken.
  pressAt(102 + 6 * 32 + 16, 425 - 16);
  EXPECT_FALSE(second->isDragging);
  EXPECT_EQ(editor.activeFurni(), first.get());
  EXPECT_EQ(played("grabtopping.wav"), 1);
}

TEST_F(FurnitureItemTest, APieceFromTheDrawerIsPlacedAtOnce) {
  auto table = editable("furni_small_table", 4, 2, false, true);
  // The constructor does the placing: there was no press, and so no pickup in the log.
  EXPECT_EQ(editor.calls, std::vector<std::string>{"place furni_small_table 4,2"});
  EXPECT_EQ(played("droptopping.wav"), 1);
  EXPECT_FALSE(table->isDragging);
  EXPECT_TRUE(in(*table, "floor2_layer"));
  EXPECT_DOUBLE_EQ(table->clip->x(), 102 + 4 * 32);
  EXPECT_DOUBLE_EQ(table->clip->y(), 425);
}

TEST_F(FurnitureItemTest, DestroyLeavesARecord) {
  auto layer = std::make_shared<rt::Sprite>();
  FurnitureItem gum(*h.game, layer, row("furni_gumballmachine"), 7, 1, false, true);
  ASSERT_TRUE(gum.clip);
  EXPECT_FALSE(gum.clip->mouseEnabled());
  gum.isOccupied = true;
  gum.destroy();
  // A second destroy must do no harm, although the clip and container are already gone.
  gum.destroy();
  EXPECT_EQ(gum.clip, nullptr);
  EXPECT_EQ(gum.container, nullptr);
  EXPECT_EQ(layer->numChildren(), 0);
  // Tile, data and occupied flag outlive the clip, so the item can still be read as a record.
  EXPECT_EQ(gum.xtile, 7);
  EXPECT_EQ(gum.ytile, 1);
  EXPECT_EQ(gum.data->tag, "furni_gumballmachine");
  EXPECT_TRUE(gum.isOccupied);
}

TEST_F(FurnitureItemTest, LobbyMusicItemsAnswerAReleaseOnly) {
  auto layer = std::make_shared<rt::Sprite>();
  FurnitureItem jukebox(*h.game, layer, row("furni_jukebox"), 0, 1, false, true);
  EXPECT_TRUE(jukebox.clip->buttonMode());
  // Cleared first, so the message found below must come from this call.
  h.headless.log().clear();
  jukebox.toggleMusicVolume();  // no lobby between days
  EXPECT_TRUE(h.headless.log().contains("Error with toggling volume on furni."));
}

}  // namespace
}  // namespace furnituretest
