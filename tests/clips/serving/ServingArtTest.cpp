/*
 * Checks that the give-order scene has the parts, frame counts and labels its station looks up,
 * and that the score bubbles fire their stamp on time. The fixture registers the serving symbols
 * in a library of its own, so each test starts from fresh definitions. The reveal test puts its
 * clip on a headless stage and steps it by frames. The last test poses a finished order, built
 * mainly from the shared library, and renders it to a picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "clips/GameSymbols.h"
#include "clips/customers/CustomerBuilder.h"
#include "clips/serving/ScoreBubblesClip.h"
#include "clips/serving/ServingSymbols.h"
#include "runtime/display/Clip.h"
#include "runtime/display/HeadlessStage.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/PartOf.h"

// The give-order station's art as its code relies on it: the named
// children, their frames and labels.

namespace {

// The root clip is dereferenced without a check, so callers assert it first. T has to be named
// when the part is not a Clip, as for a TextField.
template <class T = rt::Clip>
std::shared_ptr<T> part(const rt::ClipPtr& clip, const std::string& path) {
  return testsupport::partOf<T>(*clip, path);
}

class ServingArt : public ::testing::Test {
 protected:
  ServingArt() { varovaZadi::registerServingSymbols(library); }
  // The cast gives null when the symbol makes something other than a Clip, which the callers'
  // ASSERT_TRUE reports.
  rt::ClipPtr make(const std::string& name) { return std::dynamic_pointer_cast<rt::Clip>(library.create(name)); }

  rt::SymbolLibrary library;
};

TEST_F(ServingArt, EverySymbolChecksClean) {
  for (const auto& p : library.check()) ADD_FAILURE() << p.toString();
}

TEST_F(ServingArt, SceneHasEveryPartTheStationReaches) {
  rt::ClipPtr scene = make("giveOrderMC");
  ASSERT_TRUE(scene);
  for (const char* path : {"customer_holder", "burger_holder", "backdrop_holder", "customername_txt", "gameticketholder",
                           "dwight.hair", "loretta.hair", "stars.currentseal", "stars.award.seal", "stars.ribbon",
                           "stars.fireworks", "tipjar.clip.coins", "starburst.burst.money", "ticketmeter.bar",
                           "ticketmeter.masker", "ticketmeter.ball3", "bubbles.perfect", "bubbles.total_score.score_txt"})
    EXPECT_TRUE(scene->findByPath(path)) << path;
  const std::pair<const char*, int> frames[] = {{"bg", 7},  {"tips", 6},           {"tipjar.clip.coins", 10},
                                                {"stars.star5", 4}, {"stars.currentseal", 3}};
  for (const auto& [path, count] : frames) {
    EXPECT_EQ(part(scene, path)->totalFrames(), count) << path;
  }
  EXPECT_GE(part<rt::Clip>(scene, "countertop")->totalFrames(), 52);
  for (const char* worker : {"dwight", "loretta"}) EXPECT_TRUE(part<rt::Clip>(scene, worker)->hasLabel("giveorder"));
  EXPECT_TRUE(part<rt::Clip>(scene, "ticketmeter.ball1")->hasLabel("earn"));
  // The ticket is not looked up in the scene: it is a symbol of its own, made as needed and added
  // to gameticketholder, as the picture test does.
  EXPECT_TRUE(make("game_ticket_counter"));
}

// Every look of the counter keeps its panels, tiles, stripes and planks
// inside the face's outline, so all of them cover just what the first does.
TEST_F(ServingArt, EveryCounterLookStaysInsideItsOutline) {
  rt::ClipPtr counter = make("giveOrderCountertop");
  ASSERT_TRUE(counter);
  counter->gotoAndStop(1);
  // Look 1 sets the measure, in the counter's own coordinates. The left, right and lower edges are
  // compared, the upper one is not, and the tolerance allows for rounding.
  const rt::Rect first = counter->getBounds(counter.get());
  for (int look = 2; look <= counter->totalFrames(); ++look) {
    counter->gotoAndStop(look);
    const rt::Rect box = counter->getBounds(counter.get());
    EXPECT_NEAR(box.x, first.x, 1e-6) << "look " << look;
    EXPECT_NEAR(box.x + box.width, first.x + first.width, 1e-6) << "look " << look;
    EXPECT_NEAR(box.y + box.height, first.y + first.height, 1e-6) << "look " << look;
  }
}

TEST_F(ServingArt, BubblesRevealTheirScoresAndFireTheStampAtItsFrame) {
  rt::HeadlessStage stage(640, 480);
  auto bubbles = std::dynamic_pointer_cast<varovaZadi::ScoreBubblesClip>(library.create(varovaZadi::ScoreBubblesClip::SYMBOL));
  ASSERT_TRUE(bubbles);
  // The clip has to be on the stage, since stepping the stage is what moves it on.
  stage.stage().addChild(bubbles);
  for (const char* name : {"order_score", "grill_score", "build_score", "drink_score", "total_score"})
    EXPECT_TRUE(bubbles->findByPath(std::string(name) + ".score_txt")) << name;
  auto stamp = part(bubbles, "perfect");
  EXPECT_TRUE(stamp->hasLabel("fireworks"));
  bubbles->gotoAndPlay("reveal");
  // Read back rather than written as a number, so the label can move without breaking the test. If
  // it stood at frame 2 and the stamp were due at 30, the first step would be 27 frames, ending at
  // 29 with the stamp still on frame 1; one more step has to reach 30 and fire it.
  const int reveal = bubbles->currentFrame();
  stage.step(varovaZadi::ScoreBubblesClip::FIREWORKS_FRAME - reveal - 1);
  EXPECT_EQ(stamp->currentFrame(), 1);
  stage.step();
  EXPECT_EQ(bubbles->currentFrame(), varovaZadi::ScoreBubblesClip::FIREWORKS_FRAME);
  EXPECT_EQ(stamp->currentLabel(), "fireworks");
  // The reveal has to run out and stop by itself within 40 frames of the stamp.
  stage.step(40);
  EXPECT_EQ(bubbles->currentFrame(), varovaZadi::ScoreBubblesClip::LAST_FRAME);
  EXPECT_FALSE(bubbles->isPlaying());
}

// With TOLVENNA_SHOT_DIR set, writes the scene at the end of a perfect
// order's presentation, for a look.
TEST_F(ServingArt, SceneForALook) {
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the picture";
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  rt::HeadlessStage stage(640, 480);
  rt::SymbolLibrary& shared = rt::SymbolLibrary::shared();
  // This scene comes from the shared library with the game's symbols, not from the fixture's own,
  // which holds the serving ones.
  varovaZadi::registerGameSymbols(shared);
  auto scene = std::dynamic_pointer_cast<rt::Clip>(shared.create("giveOrderMC"));
  ASSERT_TRUE(scene);
  stage.stage().addChild(scene);
  // Without a figure the picture is still written, just with no customer in it.
  if (auto figure = varovaZadi::buildCustomerFigure("OrnellaVesparo")) {
    figure->setPosition(245, 109);
    part<rt::Sprite>(scene, "customer_holder")->addChild(figure);
    figure->gotoAndPlay("overjoyed");
  }
  part<rt::Clip>(scene, "bg")->gotoAndStop(5);
  part<rt::Clip>(scene, "countertop")->gotoAndStop(1);
  part<rt::Clip>(scene, "loretta")->setVisible(false);
  part<rt::Clip>(scene, "dwight")->gotoAndPlay("giveorder");
  part<rt::Clip>(scene, "tips")->gotoAndStop(6);
  part<rt::Clip>(scene, "tipjar.clip.coins")->gotoAndStop(6);
  part<rt::Clip>(scene, "tipjar")->gotoAndPlay(2);
  part<rt::TextField>(scene, "starburst.burst.money")->setText("$3.00");
  part<rt::Clip>(scene, "starburst")->gotoAndPlay(2);
  part<rt::TextField>(scene, "customername_txt")->setText("Ornella Vesparo");
  // Stars 1 and 2 go to frame 2 and star 3 to frame 3, so the picture shows two different star
  // looks.
  for (int i = 1; i <= 3; ++i) part<rt::Clip>(scene, "stars.star" + std::to_string(i))->gotoAndStop(i == 3 ? 3 : 2);
  part<rt::Clip>(scene, "stars.currentseal")->gotoAndStop(2);
  part<rt::Clip>(scene, "stars.ribbon")->gotoAndPlay(2);
  auto bar = part<rt::DisplayObject>(scene, "ticketmeter.bar");
  // The mask keeps the bar within the meter's shape, while the scale shortens it to 64 percent of
  // its width.
  bar->setMask(part<rt::DisplayObject>(scene, "ticketmeter.masker"));
  bar->setScaleX(0.64);
  part<rt::Clip>(scene, "ticketmeter.ball1")->gotoAndPlay("earn");
  part<rt::Clip>(scene, "ticketmeter.ball2")->gotoAndPlay("earn");
  for (int k = 0; k < 2; ++k) {
    auto ticket = make("game_ticket_counter");
    ASSERT_TRUE(ticket);
    // Puts the tickets at (-1, 0) and (1, -4), so the second lies slightly higher and to the
    // right, and both can be seen in the pile.
    ticket->setPosition(k * 2 - 1, -4 * k);
    part<rt::Sprite>(scene, "gameticketholder")->addChild(ticket);
  }
  // Spelling out the first pair fixes the type of the list; the bare braces after it are converted
  // to that type.
  for (const auto& [name, text] : {std::pair{"order_score", "95%"}, {"grill_score", "100%"}, {"build_score", "100%"},
                                   {"total_score", "98 POINTS"}})
    part<rt::TextField>(scene, std::string("bubbles.") + name + ".score_txt")->setText(text);
  // The drink bubble gets no text above, so it is hidden.
  part<rt::Clip>(scene, "bubbles.drink_score")->setVisible(false);
  part<rt::Clip>(scene, "bubbles")->gotoAndPlay("reveal");
  // The clips set playing above move on together during these 100 frames, so the picture has to be
  // rendered after this step.
  stage.step(100);
  rt::FrameSurface frame(640, 480);
  frame.render(stage.stage(), system->renderer(), 0x000000);
  ASSERT_TRUE(frame.writePng(std::string(dir) + "/give_order.png", &error)) << error;
}

}  // namespace
