/*
 * Checks the art against the code that uses it, building clips by symbol name and looking for the
 * named children, frame labels and stacking order that the screens rely on. Renaming a part in the
 * art would break those lookups at run time, not at compile time. The later tests use the
 * fixture's game to dress a worker from the user's data and to take the drink station on and off
 * the stage.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "clips/GameSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/screens/DrinkScreen.h"
#include "varovaZadi/screens/WorkerHat.h"

using varovaZadi::GameModule;

namespace {

rt::ClipPtr make(const std::string& name) {
  // Registering on each call lets any test run alone or in any order, so it must bear being
  // repeated on the shared library.
  varovaZadi::registerGameSymbols(rt::SymbolLibrary::shared());
  return rt::SymbolLibrary::shared().createClip(name);
}

TEST(HudArt, TheDisplayClipHoldsEveryPartTheCodeReaches) {
  auto hud = make("hudMC");
  ASSERT_TRUE(hud);
  for (const char* name : {"order_btn", "grill_btn", "build_btn", "drink_btn", "pause_btn", "menu_btn", "mute_btn",
                           "unmute_btn", "photo_btn"}) {
    auto button = hud->child<rt::Clip>(name);
    ASSERT_TRUE(button) << name;
    EXPECT_TRUE(button->buttonMode()) << name;
    // With its children deaf to the pointer, a press anywhere on the button has the button itself
    // as its target.
    EXPECT_FALSE(button->mouseChildren()) << name;
    for (const char* state : {"_up", "_over", "_down"}) EXPECT_TRUE(button->hasLabel(state)) << name << state;
  }
  for (const char* name : {"drink_lock", "order_ring", "grill_ring", "build_ring", "drink_ring", "pausedBG",
                           "transition", "ticket_holder", "ticketline_left", "ticketline_right", "photopopup",
                           "blue_timer", "yellow_timer", "red_timer"}) {
    EXPECT_TRUE(hud->getChildByName(name)) << name;
  }
  // The dotted path reaches a text field nested inside another part, so both names must hold.
  EXPECT_TRUE(hud->find<rt::TextField>("doorchime_alert.num_txt"));
  EXPECT_TRUE(hud->child<rt::TextField>("fps_txt"));
  // The covers take the presses aimed at what lies beneath them.
  for (const char* cover : {"transition", "pausedBG"}) EXPECT_TRUE(hud->getChildByName(cover)->mouseEnabled());
  // The tickets go over the buttons; the pause cover over everything.
  const auto at = [&](const char* name) { return hud->getChildIndex(hud->getChildByName(name).get()); };
  // A higher child index is drawn later and lies on top; at 0 the fade's cover sits beneath the
  // buttons.
  EXPECT_EQ(at("transition"), 0);
  EXPECT_GT(at("ticket_holder"), at("order_btn"));
  EXPECT_GT(at("ticket_holder"), at("mute_btn"));
  EXPECT_EQ(at("pausedBG"), hud->numChildren() - 1);
}

TEST(HudArt, TheHintClipHasTheTutorialsFramesTheHintLabelsAndTheWarning) {
  auto training = make("trainingMC");
  ASSERT_TRUE(training);
  EXPECT_FALSE(training->isPlaying());
  for (const char* label : {"critic", "closer", "ribbon", "boost", "inventory", "poster", "furni", "decorate"}) {
    // Frames 1 to 26 belong to the tutorial's steps, so a hint label at 26 or below would land on
    // one of them.
    EXPECT_GT(training->frameOfLabel(label), 26) << label;
  }
  // A sample from both ends of the steps and just past them, as warningMC has to be found
  // whichever frame the clip stands on.
  for (int frame : {1, 13, 25, 26, 27}) {
    training->gotoAndStop(frame);
    auto warning = training->child<rt::Clip>("warningMC");
    ASSERT_TRUE(warning) << frame;
    for (const char* label : {"hidden", "waitgrill", "waittrash"}) EXPECT_TRUE(warning->hasLabel(label)) << label;
  }
  // A warning flashes and goes back to hiding.
  auto warning = training->child<rt::Clip>("warningMC");
  warning->gotoAndPlay("waittrash");
  // The clip is on no stage, so its frames are advanced by hand; 60 is ample for the flash to end.
  for (int i = 0; i < 60; ++i) warning->advance();
  EXPECT_EQ(warning->currentLabel(), "hidden");
  EXPECT_FALSE(warning->isPlaying());
}

using Hats = hudtest::Hud;

TEST_F(Hats, EveryHatOfTheCatalogueHasBothLooksForBothWorkers) {
  for (const auto& row : game().gameData->hats) {
    const std::string& hat = row.tag;
    for (const char* kind : {"male", "female"}) {
      // The worker's kind and the hat's tag make up the symbol name, as in
      // "newworkerhat_male_crown", so a new row in the catalogue needs two clips.
      auto clip = make(std::string("newworkerhat_") + kind + "_" + hat);
      ASSERT_TRUE(clip) << kind << " " << hat;
      EXPECT_TRUE(clip->hasLabel("front") && clip->hasLabel("back")) << kind << " " << hat;
      EXPECT_EQ(clip->currentLabel(), "front");
      EXPECT_FALSE(clip->isPlaying());
      // A clip that exists but has no drawing would measure 0 wide and fail here.
      EXPECT_GT(clip->getBounds(clip.get()).width, 40) << kind << " " << hat;
    }
  }
}

TEST_F(Hats, TheWornHatGoesOnTheChosenWorkersHairAndReplacesTheLastOne) {
  game().userData->createNewSlot(1, "Pim", "loretta");
  auto screen = std::make_shared<rt::Sprite>();
  // Both workers stand on the screen, so the test can tell that the hat goes to the chosen one,
  // found by a path such as "loretta.hair".
  for (const char* worker : {"dwight", "loretta"}) {
    auto figure = std::make_shared<rt::Sprite>();
    figure->setName(worker);
    auto hair = std::make_shared<rt::Sprite>();
    hair->setName("hair");
    figure->addChild(hair);
    screen->addChild(figure);
  }
  auto hairOf = [&](const char* worker) { return screen->find<rt::Sprite>(std::string(worker) + ".hair"); };
  varovaZadi::WorkerHat hat;
  rt::ClipPtr first = hat.setupHat(*screen, *game().userData);
  ASSERT_TRUE(first);
  // The new slot was made with loretta and no hat was picked, so the slot's default visor in its
  // female form is expected.
  EXPECT_EQ(first->symbolName(), "newworkerhat_female_visor");
  EXPECT_EQ(first->parent(), hairOf("loretta").get());
  hat.showView("back");
  EXPECT_EQ(first->currentLabel(), "back");

  game().userData->wearingHat = "crown";
  game().userData->whichCharacter = "dwight";
  // The same WorkerHat is used again: it has to take its earlier clip off loretta before hanging
  // the new one on dwight.
  rt::ClipPtr second = hat.setupHat(*screen, *game().userData);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->symbolName(), "newworkerhat_male_crown");
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(hairOf("loretta")->numChildren(), 0);
  EXPECT_EQ(hairOf("dwight")->numChildren(), 1);
  hat.remove();
  EXPECT_EQ(hairOf("dwight")->numChildren(), 0);
  EXPECT_FALSE(hat.hatClipFront);

  // A screen without the figure gets no hat, and says so.
  auto empty = std::make_shared<rt::Sprite>();
  EXPECT_FALSE(hat.setupHat(*empty, *game().userData));
}

using Drink = hudtest::Hud;

TEST_F(Drink, TheDrinkStationOnlyPlaysItsMusicAndComesAndGoes) {
  buildDay(2);
  varovaZadi::DrinkScreen& drink = *game().drinkScreen;
  EXPECT_EQ(drink.clip->numChildren(), 0);
  drink.attachScreen();
  // Attaching twice must leave a single child on the stage.
  drink.attachScreen();
  EXPECT_EQ(drink.clip->parent(), game().gameStage.get());
  EXPECT_EQ(game().gameStage->numChildren(), 1);
  drink.activateScreen();
  EXPECT_TRUE(drink.isActive);
  EXPECT_EQ(game().soundManager->fadingWhichTrack, "other");
  drink.deactivateScreen();
  EXPECT_FALSE(drink.isActive);
  EXPECT_EQ(drink.clip->parent(), nullptr);
  // Attached again first, so that destroy has something to take off the stage as well as a clip to
  // let go.
  drink.attachScreen();
  drink.destroy();
  EXPECT_FALSE(drink.clip);
  EXPECT_EQ(game().gameStage->numChildren(), 0);
}

}  // namespace
