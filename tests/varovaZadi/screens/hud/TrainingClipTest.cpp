#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "clips/GameSymbols.h"
#include "clips/hud/HudSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"

namespace {

rt::ClipPtr makeTraining() {
  varovaZadi::registerGameSymbols(rt::SymbolLibrary::shared());
  return rt::SymbolLibrary::shared().createClip("trainingMC");
}

// Each step's frame stays put and shows its card; only the drag frames
// carry the drag hint, with the values their scripts hand it, and the
// parts the game module moves.
TEST(TrainingClip, EveryStepHasItsCardAndTheDragFramesTheirHint) {
  auto training = makeTraining();
  ASSERT_TRUE(training);
  std::set<int> dragFrames;
  for (const auto& hint : varovaZadi::trainingDragHints()) dragFrames.insert(hint.frame);
  EXPECT_EQ(dragFrames, (std::set<int>{17, 19, 20, 21, 22, 23}));

  for (int frame = 1; frame <= 26; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    training->gotoAndPlay(frame);
    training->advance();
    EXPECT_EQ(training->currentFrame(), frame);
    EXPECT_FALSE(training->isPlaying());
    if (frame <= 25) {
      auto words = training->find<rt::TextField>("card.body.words_txt");
      ASSERT_TRUE(words);
      EXPECT_FALSE(words->text().empty());
      auto number = training->find<rt::TextField>("card.body.step_txt");
      ASSERT_TRUE(number);
      EXPECT_EQ(number->text(), std::to_string(frame) + "/25");
    } else {
      EXPECT_FALSE(training->getChildByName("card"));
      EXPECT_TRUE(training->getChildByName("cheer"));
    }
    EXPECT_EQ(training->getChildByName("arrow") != nullptr, frame == 6);
    auto dragger = training->child<rt::Clip>("dragger");
    ASSERT_EQ(dragger != nullptr, dragFrames.count(frame) == 1);
    if (!dragger) continue;
    const auto& hint = varovaZadi::trainingDragHints()[static_cast<size_t>(frame == 17 ? 0 : frame - 18)];
    const rt::PropertyBag& values = dragger->props();
    EXPECT_EQ(values.number("startX"), hint.startX);
    EXPECT_EQ(values.number("startY"), hint.startY);
    EXPECT_EQ(values.text("startOffsetStyle"), hint.startOffsetStyle);
    EXPECT_EQ(values.number("endX"), hint.endX);
    EXPECT_EQ(values.number("endY"), hint.endY);
    EXPECT_EQ(values.text("endOffsetStyle"), hint.endOffsetStyle);
    auto hand = dragger->child<rt::Clip>("mouseicon");
    auto pulse = dragger->child<rt::Clip>("pulse");
    auto path = dragger->child<rt::Clip>("arrow");
    ASSERT_TRUE(hand && pulse && path);
    EXPECT_EQ(hand->totalFrames(), 3);
    EXPECT_TRUE(pulse->hasLabel("pulse"));
    EXPECT_GE(path->totalFrames(), 2);
    for (const auto& part : {hand, pulse, path}) {
      EXPECT_EQ(part->currentFrame(), 1);
      EXPECT_FALSE(part->isPlaying());
    }
  }
  // Each hint has its card on its own frame.
  for (const char* label : {"critic", "closer", "ribbon", "boost", "inventory", "poster", "furni", "decorate"}) {
    training->gotoAndStop(label);
    EXPECT_TRUE(training->find<rt::TextField>("card.body.words_txt")) << label;
    EXPECT_FALSE(training->getChildByName("dragger")) << label;
  }
}

// The pulse and the path play once and come back to rest, empty, so that
// a cycle of the drag hint can start them again.
TEST(TrainingClip, TheDragHintsPartsPlayOnceAndRest) {
  auto training = makeTraining();
  training->gotoAndStop(19);
  auto dragger = training->child<rt::Clip>("dragger");
  ASSERT_TRUE(dragger);
  for (const char* name : {"pulse", "arrow"}) {
    auto part = dragger->child<rt::Clip>(name);
    ASSERT_TRUE(part) << name;
    if (std::string(name) == "pulse") {
      part->gotoAndPlay("pulse");
    } else {
      part->gotoAndPlay(2);
    }
    EXPECT_GT(part->numChildren(), 0) << name;
    for (int i = 0; i < 80; ++i) part->advance();
    EXPECT_FALSE(part->isPlaying()) << name;
    EXPECT_EQ(part->numChildren(), 0) << name;
  }
}

// The cards leave clear what the player must see while reading them: the
// top edge of the stage on every step, and in the lobby the open sign and
// the day clock hung in its top right corner.
TEST(TrainingClip, TheCardsKeepOffTheTopEdgeAndTheLobbysSign) {
  auto training = makeTraining();
  const rt::Rect sign{492, 0, 148, 152};
  const std::set<std::string> lobby = {"1", "4", "5", "7", "25", "critic", "closer", "ribbon", "decorate"};
  std::vector<std::string> frames;
  for (int step = 1; step <= 25; ++step) frames.push_back(std::to_string(step));
  for (const char* hint : {"critic", "closer", "ribbon", "boost", "inventory", "poster", "furni", "decorate"}) {
    frames.push_back(hint);
  }
  for (const std::string& frame : frames) {
    SCOPED_TRACE("frame " + frame);
    if (std::isdigit(static_cast<unsigned char>(frame[0]))) {
      training->gotoAndStop(std::stoi(frame));
    } else {
      training->gotoAndStop(frame);
    }
    auto card = training->child<rt::Clip>("card");
    ASSERT_TRUE(card);
    // Let the card settle after its pop.
    for (int i = 0; i < 10; ++i) card->advance();
    const rt::Rect box = card->getBounds(training.get());
    EXPECT_GE(box.y, 0);
    if (lobby.count(frame) == 0) continue;
    const bool overlaps = box.x < sign.x + sign.width && sign.x < box.x + box.width && box.y < sign.y + sign.height &&
                          sign.y < box.y + box.height;
    EXPECT_FALSE(overlaps) << "the card spans x " << box.x << " to " << box.x + box.width;
  }
}

// Where a drag begins by the trays in the bottom left, the hand waiting
// there leaves the menu button beside them to be seen.
TEST(TrainingClip, TheDragHandLeavesTheMenuButtonClear) {
  auto training = makeTraining();
  auto hud = rt::SymbolLibrary::shared().createClip("hudMC");
  ASSERT_TRUE(hud);
  auto menu = hud->getChildByName("menu_btn");
  ASSERT_TRUE(menu);
  const rt::Rect button = menu->getBounds(hud.get());
  for (const auto& hint : varovaZadi::trainingDragHints()) {
    SCOPED_TRACE("frame " + std::to_string(hint.frame));
    training->gotoAndStop(hint.frame);
    auto hand = training->find<rt::Clip>("dragger.mouseicon");
    ASSERT_TRUE(hand);
    for (int look = 1; look <= hand->totalFrames(); ++look) {
      hand->gotoAndStop(look);
      // The hand's own drawing, not its box: tilted, its box takes in corners
      // it does not cover.
      int covered = 0;
      for (double x = button.x; x <= button.x + button.width; x += 2) {
        for (double y = button.y; y <= button.y + button.height; y += 2) covered += hand->hitTestPoint(x, y, true);
      }
      EXPECT_EQ(covered, 0) << "look " << look;
    }
  }
}

}  // namespace
