/*
 * Checks how idle customers get something to do from the furniture near them: the reach and filter
 * of getBonusesWithinRange(), then handOut(), which sets an animation label on the figures, and
 * returnToLine(). Fake figures carry the labels and props, and scripted random numbers decide the
 * outcomes, so the draws must be pushed in the exact order they are consumed. A chosen arcade is
 * marked occupied and its player moves to the layer of its row, so the player has to be brought
 * back into line before the next hand-out.
 */
#include "varovaZadi/managers/CustomerIdleActivities.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clips/art/ArtKit.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/models/FurnitureItem.h"

namespace {

using varovaZadi::CustomerIdleActivities;
using varovaZadi::FurniData;
using varovaZadi::FurnitureItem;
using Line = std::vector<CustomerIdleActivities::LineCustomer>;

using varovaZadi::LobbyLine;

constexpr LobbyLine WAIT = LobbyLine::Wait;
constexpr LobbyLine ORDER = LobbyLine::Order;

FurniData piece(const std::string& tag, const std::string& special, int width) {
  return FurniData{.tag = tag, .title = tag, .width = width, .waitingOffset = 1, .special = special,
                   .effect = "", .description = ""};
}

// A figure with the labels the hand-out plays and the two props, the mug
// left out when asked.
std::shared_ptr<rt::SymbolDef> figureDef(bool withMug) {
  using varovaZadi::art::ClipMaker;
  std::vector<std::string> labels = {"stand", "initstand", "initstand2", "initstand3"};
  for (const char* activity : {"initchewgum", "initdance", "initreadpaper", "initdrinkcoffee", "initplaygame"})
    for (int v = 1; v <= 4; ++v) labels.push_back(activity + std::to_string(v));
  // Two frames go to each label: 4 stands plus 5 activities times 4 variations make 24 labels, on
  // frames 1, 3 and so on up to 47 of 48.
  ClipMaker figure("fakeFigure", static_cast<int>(labels.size()) * 2);
  for (size_t i = 0; i < labels.size(); ++i) figure.label(static_cast<int>(i) * 2 + 1, labels[i]);
  ClipMaker book("fakeBook", 3);
  book.label(1, "book").label(2, "newspaper").label(3, "comics").startStopped();
  figure.nest("book", book.done(), 0, 0);
  if (withMug) {
    ClipMaker mug("fakeMug", 3);
    mug.label(1, "coffee").label(2, "punch").label(3, "soda").startStopped();
    figure.nest("mug", mug.done(), 0, 0);
  }
  return figure.done();
}

class IdleActivitiesTest : public ::testing::Test {
 protected:
  IdleActivitiesTest() {
    // The layers are found by name: a figure playing at an arcade in row 1 moves to floor1_layer,
    // and figures in line stand in waitline_holder.
    for (const char* name : {"floor0_layer_arcade", "floor1_layer", "floor2_layer", "waitline_holder"}) {
      auto layer = std::make_shared<rt::Sprite>();
      layer->setName(name);
      lobby->addChild(layer);
    }
  }

  FurnitureItem& place(const FurniData& data, int x, int y) {
    // Rows and items live behind unique_ptr, so their addresses stay fixed while the vectors grow;
    // list holds plain pointers to the items in the order they were placed.
    rows.push_back(std::make_unique<FurniData>(data));
    items.push_back(std::make_unique<FurnitureItem>(game, nullptr, *rows.back(), x, y, false, true));
    items.back()->destroy();  // as the lobby keeps them: records without clips
    list.push_back(items.back().get());
    return *items.back();
  }
  std::vector<FurnitureItem*> candidates(LobbyLine line, int index) {
    return CustomerIdleActivities::getBonusesWithinRange(list, line, index);
  }
  rt::ClipPtr figure(bool withMug = true) {
    auto clip = std::dynamic_pointer_cast<rt::Clip>(library.instantiate(figureDef(withMug)));
    clip->gotoAndStop("stand");
    figures.push_back(clip);
    std::dynamic_pointer_cast<rt::Sprite>(lobby->getChildByName("waitline_holder"))->addChild(clip);
    return clip;
  }
  std::string propLabel(const rt::ClipPtr& fig, const char* child) {
    return std::dynamic_pointer_cast<rt::Clip>(fig->getChildByName(child))->currentLabel();
  }

  // Members are built in this order and destroyed in reverse: the stores and the random source
  // must come before the game that takes them, and the rows before the items made from them.
  rt::MemoryStoreProvider stores;
  rt::ScriptedRandom random;
  varovaZadi::GameModule game{stores, random};
  rt::SymbolLibrary library;
  rt::CapturedDebugOutput log;
  std::shared_ptr<rt::Sprite> lobby = std::make_shared<rt::Sprite>();
  std::vector<std::unique_ptr<FurniData>> rows;
  std::vector<std::unique_ptr<FurnitureItem>> items;
  std::vector<FurnitureItem*> list;
  std::vector<rt::ClipPtr> figures;
  CustomerIdleActivities idle{random};
};

TEST_F(IdleActivitiesTest, ReachByLineRowAndIndex) {
  FurnitureItem& back = place(piece("furni_gumballmachine", "bubblegum", 2), 0, 0);
  FurnitureItem& middle = place(piece("furni_jukebox", "music", 3), 3, 1);
  FurnitureItem& front = place(piece("furni_coffee", "coffee", 3), 13, 2);
  FurnitureItem& wide = place(piece("furni_arcade_tarkle", "arcade", 5), 4, 1);
  // A piece covers as many columns as its width, counted from its own: the jukebox 3-5, the arcade
  // 4-8, the coffee 13-15. Waiting customers reach rows 0 and 1, ordering ones rows 1 and 2, and
  // one shared column is enough.
  const struct {
    LobbyLine line;
    int index;
    std::vector<FurnitureItem*> found;
  } cases[] = {
      {WAIT, 0, {&back}},             // columns 0-2 of rows 0 and 1
      {ORDER, 0, {}},                 // the front row is not the back row; the arcade is off the counter's list
      {WAIT, 1, {&middle, &wide}},    // columns 3-5
      {ORDER, 1, {&middle, &wide}},
      {WAIT, 2, {&middle, &wide}},    // columns 5-7: both share column 5
      {WAIT, 3, {&wide}},             // columns 8-10: the arcade's last column is 8
      {WAIT, 4, {}},
      {ORDER, 5, {&front}},           // columns 13-15 of rows 1 and 2
      {WAIT, 5, {}},
      {ORDER, 6, {}},                 // beyond the sixth, no reach at all
      {LobbyLine::Leave, 1, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(candidates(c.line, c.index), c.found) << varovaZadi::lobbyLineName(c.line) << " " << c.index;
}

TEST_F(IdleActivitiesTest, CandidateFilter) {
  for (const auto& [tag, special] : std::vector<std::pair<std::string, std::string>>{
           {"furni_small_table", "none"},
           {"furni_vesparo_painting", "score"},
           {"furni_arcade_tarkle", "arcade"},
           {"furni_bookshelf", "book"},
           {"furni_comicbooks", "comics"},
           {"furni_newspapers", "newspaper"},
           {"furni_gumballmachine", "bubblegum"},
           {"furni_jukebox", "music"},
           {"furni_tiki_punch", "punch"},
       }) {
    // All nine share one spot, row 1 from column 0, which both lines can reach, so the filter
    // alone decides what is left.
    place(piece(tag, special, 2), 0, 1);
  }
  // The customer at the counter may chew, dance or drink, never play or read.
  std::vector<std::string> atCounter;
  for (FurnitureItem* item : candidates(ORDER, 0)) atCounter.push_back(item->data->special);
  EXPECT_EQ(atCounter, (std::vector<std::string>{"bubblegum", "music", "punch"}));
  // Seven of nine: the pieces marked none and score offer nothing to do. Occupying the arcade,
  // list[2], leaves six.
  EXPECT_EQ(candidates(WAIT, 0).size(), 7u);
  list[2]->isOccupied = true;
  EXPECT_EQ(candidates(WAIT, 0).size(), 6u);
}

TEST_F(IdleActivitiesTest, WithNothingToDoEveryoneStands) {
  place(piece("furni_small_table", "none", 2), 0, 1);
  rt::ClipPtr a = figure(), b = figure(), c = figure(), walker = figure(), far = figure();
  walker->gotoAndStop("stand");
  Line wait(7);
  wait[0] = {a.get(), false};
  wait[1] = {b.get(), false};
  wait[2] = {c.get(), false};
  wait[3] = {walker.get(), true};
  wait[6] = {far.get(), false};
  // Each within reach draws its variation first; the stand then takes one
  // draw (below 0.3) or two (below 0.6 on the second, else the third stand).
  for (double r : {0.5, 0.29, 0.5, 0.3, 0.59, 0.5, 0.3, 0.6, 0.99, 0.99}) random.push(r);
  // The draws go out as 0.5, 0.29 for the first, 0.5, 0.3, 0.59 for the second, 0.5, 0.3, 0.6 for
  // the third and 0.99, 0.99 for the far one. Both limits are exclusive, so 0.3 and 0.6 fall
  // through. The walker and the empty slots take none.
  idle.handOut(list, wait, {}, lobby.get());
  EXPECT_EQ(a->currentLabel(), "initstand");
  EXPECT_EQ(b->currentLabel(), "initstand2");
  EXPECT_EQ(c->currentLabel(), "initstand3");
  EXPECT_EQ(walker->currentLabel(), "stand");
  EXPECT_EQ(far->currentLabel(), "initstand3");  // no variation drawn past the sixth
  EXPECT_EQ(random.pending(), 0u);
}

TEST_F(IdleActivitiesTest, AnArcadeTakesOnePlayerWhoMovesOntoItsRow) {
  FurnitureItem& arcade = place(piece("furni_arcade_tarkle", "arcade", 5), 4, 1);
  rt::ClipPtr first = figure(), second = figure();
  // The empty first slot puts the two figures at indexes 1 and 2, which both reach the arcade, so
  // the second goes without just because the first has taken it.
  Line wait = {{nullptr, false}, {first.get(), false}, {second.get(), false}};
  for (double r : {0.5, 0.0, 0.99, 0.1}) random.push(r);  // v 3, the one candidate; v 4, a stand
  idle.handOut(list, wait, {}, lobby.get());
  EXPECT_EQ(first->currentLabel(), "initplaygame3");
  EXPECT_TRUE(arcade.isOccupied);
  EXPECT_EQ(first->parent(), lobby->getChildByName("floor1_layer").get());
  EXPECT_DOUBLE_EQ(first->x(), 205 + 32 * 4);
  EXPECT_DOUBLE_EQ(first->y(), 168);
  EXPECT_EQ(second->currentLabel(), "initstand");

  // The next hand-out frees the cabinet; the manager first sends the player
  // back into its line, behind the others, at its slot.
  auto holder = std::dynamic_pointer_cast<rt::Sprite>(lobby->getChildByName("waitline_holder"));
  // True tells that the figure was moved: the player comes back from the floor layer, while the
  // second never left the line. The player goes in at child index 0, behind the other.
  EXPECT_TRUE(CustomerIdleActivities::returnToLine(*first, *holder, 141 + 85, 131));
  EXPECT_FALSE(CustomerIdleActivities::returnToLine(*second, *holder, 141 + 170, 131));
  EXPECT_EQ(holder->getChildIndex(first.get()), 0);
  EXPECT_DOUBLE_EQ(first->x(), 226);
  for (double r : {0.0, 0.0, 0.0, 0.0}) random.push(r);
  idle.handOut(list, wait, {}, lobby.get());
  // The arcade was still marked occupied from the first round, so playing again shows that the
  // hand-out clears the mark before choosing.
  EXPECT_EQ(first->currentLabel(), "initplaygame1");
  EXPECT_EQ(second->currentLabel(), "initstand");
}

TEST_F(IdleActivitiesTest, ReadersAndDrinkersHoldTheirProp) {
  place(piece("furni_comicbooks", "comics", 2), 0, 1);
  // Columns 3-6 put the machine within reach of both index 1 and index 2, and unlike an arcade it
  // can serve two customers at once.
  place(piece("furni_popmachine", "soda", 4), 3, 1);
  rt::ClipPtr reader = figure(), drinker = figure(), noMug = figure(false);
  Line wait = {{reader.get(), false}, {drinker.get(), false}, {noMug.get(), false}};
  // Draws come in pairs, variation then candidate. The variation is four times the draw, rounded
  // down, plus 1, so 0.0, 0.25 and 0.5 give 1, 2 and 3.
  for (double r : {0.0, 0.0, 0.25, 0.0, 0.5, 0.0}) random.push(r);
  idle.handOut(list, wait, {}, lobby.get());
  EXPECT_EQ(reader->currentLabel(), "initreadpaper1");
  EXPECT_EQ(propLabel(reader, "book"), "comics");
  EXPECT_EQ(drinker->currentLabel(), "initdrinkcoffee2");
  EXPECT_EQ(propLabel(drinker, "mug"), "soda");
  // A figure without the prop still drinks; the failure is logged.
  EXPECT_EQ(noMug->currentLabel(), "initdrinkcoffee3");
  EXPECT_TRUE(log.contains("Error setting correct drink for Customer.. (Trying to go to drinkcoffee3, trying to set "
                           "drink to soda)"));
}

}  // namespace
