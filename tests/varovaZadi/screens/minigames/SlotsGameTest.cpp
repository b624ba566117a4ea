/*
 * Runs the slot machine on its fixture and checks a play from the set-up to the report. The reels
 * turn from the first frame, each button fixes its reel's chosen cell, and the third stop starts a
 * delay, after which the critic reacts and one result goes to the host. The tests either wait for
 * a cell and press, or set a reel's x and call the handler to get a known number of matches. The
 * symbol library is shared between tests, so the one that alters it also puts the scene back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clips/art/ArtKit.h"
#include "clips/minigames/SlotsSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/data/MiniGamePrizes.h"
#include "varovaZadi/screens/minigames/SlotsFixture.h"

using slotstest::SlotsTable;
using varovaZadi::SlotsRules;

TEST(SlotsGame, SetsUpReelsOrderAndSoundByPrizesOwned) {
  struct Case {
    int owned, speed, cells;
  };
  // Prizes owned set both the speed and the number of cells: one prize adds only speed, while
  // eight give speed 25 and six cells.
  for (const Case& c : {Case{0, 16, 3}, Case{1, 17, 3}, Case{8, 25, 6}}) {
    SCOPED_TRACE(std::to_string(c.owned) + " owned");
    SlotsTable t(c.owned);
    ASSERT_TRUE(t.slots->clip);
    ASSERT_EQ(t.slots->setupError, "");
    EXPECT_EQ(t.host->holder->numChildren(), 1);
    EXPECT_EQ(t.host->titles, std::vector<std::string>{"Dideze Rered"});
    EXPECT_EQ(t.host->stars, (std::vector<std::pair<int, int>>{{c.owned, 14}}));
    EXPECT_EQ(t.slots->spinnerSpeed, c.speed);
    EXPECT_EQ(t.cells(), c.cells);
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE("reel " + std::to_string(r));
      const std::string reel = "spinner" + std::to_string(r);
      const auto& names = t.slots->spinners[static_cast<size_t>(r)];
      ASSERT_EQ(static_cast<int>(names.size()), c.cells);
      for (int j = 0; j < c.cells; ++j) EXPECT_EQ(t.label(reel + ".part" + std::to_string(j)), names[static_cast<size_t>(j)]);
      // The strip holds one cell more than the reel counts, a copy of the first: with 3 cells,
      // part3 repeats part0. That keeps the window filled where the strip wraps round.
      EXPECT_EQ(t.label(reel + ".part" + std::to_string(c.cells)), names[0]);
      EXPECT_EQ(t.part(reel)->mask(), t.part("mask" + std::to_string(r)));
      // The middle reel runs against its two neighbours.
      EXPECT_EQ(t.slots->reels[static_cast<size_t>(r)].speed, r == 1 ? -c.speed : c.speed);
      // A reel starts within one cell's width, 155, to the left of 380: 380 itself is allowed, 225
      // is not.
      EXPECT_GT(t.x(reel), 380 - 155);
      EXPECT_LE(t.x(reel), 380);
      EXPECT_EQ(t.label("quilloorder.inside.part" + std::to_string(r)), t.slots->orderedName(r));
    }
    // The order stands on its patty, stacked by the layers' heights.
    EXPECT_EQ(t.slots->orderedName(2), "patty");
    const std::string top = t.slots->orderedName(0), middle = t.slots->orderedName(1);
    const auto stack = SlotsRules::stackOrder({top, middle, "patty"});
    // Heights are measured upwards from the patty at 0, so y is negative above it, and the bun
    // goes 10 beyond the top of the stack.
    EXPECT_EQ(t.slots->orderHeight, stack.height);
    EXPECT_EQ(t.part("quilloorder.inside.part0")->y(), stack.layerY[0]);
    EXPECT_EQ(t.part("quilloorder.inside.part2")->y(), 0);
    EXPECT_EQ(t.part("quilloorder.inside.bun")->y(), -stack.height - 10);
    EXPECT_EQ(t.part("quilloorder")->mask(), t.part("quillomask"));
    auto order = t.part<rt::Clip>("quilloorder");
    ASSERT_TRUE(order);
    EXPECT_TRUE(order->isPlaying());
    auto seat = t.part<rt::DisplayObjectContainer>("quilloorder.critic");
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->numChildren(), 1);
    ASSERT_TRUE(t.slots->spinSound);
    EXPECT_TRUE(t.slots->spinSound->isPlaying());
    // Set-up plays the spin sound once and no other.
    EXPECT_EQ(t.h.platform.mixer.playedNames(), std::vector<std::string>{"minigame_slotspin.wav"});
  }
}

// The reels run from the first frame and nothing ends until all three are
// stopped; each button stops its reel once, by a press; the result comes 20
// frames after the last stop and the report 45 frames after that, once.
TEST(SlotsGame, ReelsRunUntilStoppedAndThePlayEndsOnSchedule) {
  SlotsTable t;
  const double before = t.slots->reels[0].x;
  t.h.step();
  EXPECT_EQ(t.slots->reels[0].x, SlotsRules::runStep(before, 16, 3));
  EXPECT_EQ(t.x("spinner0"), t.slots->reels[0].x);
  double lastMiddle = t.slots->reels[1].x;
  for (int frame = 0; frame < 300; ++frame) {
    t.h.step();
    const double middle = t.slots->reels[1].x;
    // This reel's speed is -16, which makes its x grow by 16 a frame until it wraps back by the
    // strip's length, 3 * 155 = 465. In 300 frames it travels 4800, so at least ten wraps are
    // checked.
    ASSERT_TRUE(middle == lastMiddle + 16 || middle == lastMiddle + 16 - 465) << frame;
    lastMiddle = middle;
  }
  EXPECT_TRUE(t.host->finishes.empty());

  ASSERT_TRUE(t.stopOn(1, 2));
  EXPECT_FALSE(t.part("btn_1")->visible());
  EXPECT_FALSE(t.slots->reels[1].running);
  EXPECT_EQ(t.slots->reels[1].chosen, 2);
  EXPECT_EQ(t.played("minigame_slotstop.wav"), 1);
  // A press where the hidden button was, and a late call, do nothing.
  t.h.driver().clickAt(t.part("btn_1")->localToGlobal({0, 0}));
  t.slots->clickButton(1);
  EXPECT_EQ(t.played("minigame_slotstop.wav"), 1);
  EXPECT_EQ(t.slots->reels[1].chosen, 2);
  ASSERT_TRUE(t.stopOn(0, 1));
  // Two stops must not decide the play, even after five times the 20 frames that follow the third.
  t.h.step(100);
  EXPECT_FALSE(t.slots->isWaitingToClose);
  EXPECT_EQ(t.x("spinner1"), SlotsRules::cellX(2));

  // The cell does not matter here, only the time, so the handler is called directly and the count
  // of 20 starts at this line: 19 frames leave the play open and the next one decides it.
  t.slots->clickButton(2);
  t.h.step(19);
  EXPECT_FALSE(t.slots->isWaitingToClose);
  EXPECT_TRUE(t.slots->spinSound->isPlaying());
  t.h.step();
  EXPECT_TRUE(t.slots->isWaitingToClose);
  EXPECT_FALSE(t.slots->spinSound);
  // The host's frame count is kept so that the report can be placed exactly, 45 frames on.
  const int decided = t.host->frame;
  t.h.step(44);
  EXPECT_TRUE(t.host->finishes.empty());
  t.h.step();
  ASSERT_EQ(t.host->finishes.size(), 1u);
  EXPECT_EQ(t.host->finishes[0].frame, decided + 45);
  t.h.step(120);
  EXPECT_EQ(t.host->finishes.size(), 1u);
  // A stopped reel ends exactly on its chosen cell, not where the press caught it.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(t.x("spinner" + std::to_string(r)), SlotsRules::cellX(t.slots->reels[static_cast<size_t>(r)].chosen));
}

TEST(SlotsGame, MatchesPayTheirPrizeAndTheCriticReacts) {
  struct Case {
    int owned;
    int matches;
    std::string sku;
    int amount;
    const char* sound;
    const char* reaction;
  };
  // Three matches pay the next prize not yet won, two pay 100 in tips, one pays 50 and none pays
  // nothing. One and two matches share the critic's middle reaction.
  for (const Case& c : {Case{0, 3, "poster_burgerzilla", 1, "customer_happy.wav", "happy"},
                        Case{13, 3, "furni_burger_burger", 1, "customer_happy.wav", "happy"},
                        Case{2, 2, "tips", 100, "customer_decent.wav", "decent"},
                        Case{14, 1, "tips", 50, "customer_decent.wav", "decent"},
                        Case{0, 0, "", 0, "customer_pissed.wav", "pissed"}}) {
    SCOPED_TRACE(std::to_string(c.owned) + " owned, " + std::to_string(c.matches) + " matches");
    SlotsTable t(c.owned);
    for (int r = 0; r < 3; ++r) {
      // The first reels match and the rest take the cell after the wanted one. The remainder wraps
      // the last cell to the first: with 3 cells, 2 becomes 0. At least three cells make this a
      // different cell each time.
      const int cell = r < c.matches ? t.wanted(r) : (t.wanted(r) + 1) % t.cells();
      // Placing the reel and stopping it with no frame between leaves it no time to move off the
      // cell.
      t.slots->reels[static_cast<size_t>(r)].x = SlotsRules::cellX(cell);
      t.slots->clickButton(r);
    }
    EXPECT_EQ(t.slots->matchCount(), c.matches);
    // The report is due 20 + 45 = 65 frames after the last stop, so 70 is enough.
    ASSERT_TRUE(t.h.stepUntil([&] { return !t.host->finishes.empty(); }, 70));
    EXPECT_EQ(t.host->finishes[0].sku, c.sku);
    EXPECT_EQ(t.host->finishes[0].amount, c.amount);
    EXPECT_EQ(t.played(c.sound), 1);
    auto seat = t.part<rt::DisplayObjectContainer>("quilloorder.critic");
    ASSERT_TRUE(seat && seat->numChildren() == 1);
    auto figure = std::dynamic_pointer_cast<rt::Clip>(seat->getChildAt(0));
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->currentLabel(), c.reaction);
  }
}

TEST(SlotsGame, AllPrizesOwnedWinsAnItemThatMayBeWonAgain) {
  // The piece is drawn afresh in each play, so several plays are tried, each on a new machine.
  for (int play = 0; play < 6; ++play) {
    SlotsTable t(14);
    for (int r = 0; r < 3; ++r) {
      t.slots->reels[static_cast<size_t>(r)].x = SlotsRules::cellX(t.wanted(r));
      t.slots->clickButton(r);
    }
    ASSERT_TRUE(t.h.stepUntil([&] { return !t.host->finishes.empty(); }, 70));
    EXPECT_TRUE(varovaZadi::MiniGamePrizes::allowedForRandom(t.host->finishes[0].sku)) << t.host->finishes[0].sku;
  }
}

// A machine that cannot be built says why and ends the play with nothing
// won on the next frame, so the visit can go on.
TEST(SlotsGame, AFailedSetUpShowsItsMessageAndEndsWithNothingWon) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  varovaZadi::registerSlotsSymbols(library);
  // An empty clip takes the scene's name in the shared library, so the machine is created but its
  // parts cannot be found. It is added after the real symbols so that it replaces the scene.
  library.add(varovaZadi::art::ClipMaker(varovaZadi::MiniGameSlots::SYMBOL).done());
  {
    // The table lives in a block of its own and is gone before the real scene is put back.
    SlotsTable t;
    EXPECT_NE(t.slots->setupError, "");
    auto notice = t.h.game->find<rt::DisplayObject>("errorMessage");
    EXPECT_TRUE(notice) << "no message shown";
    // The constructor itself must not report, so the host hears of the failure from the first
    // update.
    EXPECT_TRUE(t.host->finishes.empty());
    t.h.step();
    ASSERT_EQ(t.host->finishes.size(), 1u);
    EXPECT_EQ(t.host->finishes[0].sku, "");
    EXPECT_EQ(t.host->finishes[0].amount, 0);
    // More updates must not report the same failure again.
    t.h.step(10);
    EXPECT_EQ(t.host->finishes.size(), 1u);
  }
  // The library outlives this test, and later ones would otherwise build their machine from the
  // empty clip.
  library.add(varovaZadi::art::slots::buildScene());
}

TEST(SlotsGame, DestroyStopsTheReelSoundAndTakesTheMachineDownOnce) {
  SlotsTable t;
  // Sound and button are held here to be asked after the machine has let go of them.
  auto sound = t.slots->spinSound;
  auto button = t.part("btn_0");
  t.slots->destroy();
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_FALSE(t.slots->clip);
  EXPECT_EQ(t.host->holder->numChildren(), 0);
  EXPECT_FALSE(button->hasEventListener(rt::events::kMouseDown));
  t.slots->destroy();
  t.slots->clickButton(0);
  // The fixture goes on calling updateScreen on the destroyed machine, which must neither fail nor
  // report a result.
  t.h.step(5);
  EXPECT_TRUE(t.host->finishes.empty());
}

// Every topping the reels can draw has its labelled frame in a reel's cell
// and in a layer of the critic's burger.
TEST(SlotsGame, EveryToppingHasItsFrameInTheCellsAndTheOrder) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  varovaZadi::registerSlotsSymbols(library);
  // The cell and the layer are separate symbols, so a topping added to one could be lacking in the
  // other.
  for (const char* symbol : {"slotsCell", "slotsLayer"}) {
    rt::ClipPtr clip = library.createClip(symbol);
    ASSERT_TRUE(clip) << symbol;
    for (const auto& topping : SlotsRules::toppings()) {
      const std::string name(topping.name);
      // The label is read back after the move, which shows that the clip really has a frame of
      // that name.
      clip->gotoAndStop(name);
      EXPECT_EQ(clip->currentLabel(), name) << symbol;
    }
  }
  auto machine = library.createClip(varovaZadi::MiniGameSlots::SYMBOL);
  ASSERT_TRUE(machine);
  // One reel needs a part for each cell and one for the repeated first: six cells use part0 to
  // part6.
  for (int j = 0; j < varovaZadi::art::slots::CELLS; ++j) {
    EXPECT_TRUE(machine->find<rt::Clip>("spinner2.part" + std::to_string(j))) << j;
  }
}
