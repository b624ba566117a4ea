#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/display/FrameHandlerRegistry.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/Stations.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/ChallengeManager.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/Station.h"
#include "varovaZadi/utils/APIHelper.h"
#include "varovaZadi/utils/AppPromoLoader.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

// What a screen may not leave behind once it is closed and its tick is
// over: display objects on the game's layers, listeners on the stage, the
// root or the layers, and per-frame handlers anywhere.
struct Footprint {
  std::string tree;
  std::vector<size_t> listeners;
  size_t frameHandlers = 0;
  bool operator==(const Footprint&) const = default;
};

void describe(const rt::DisplayObject& object, int depth, std::ostringstream& out) {
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << object.name() << " <" << object.symbolName() << ">\n";
  if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object)) {
    for (const auto& child : container->children()) describe(*child, depth + 1, out);
  }
}

void collect(const rt::DisplayObjectPtr& object, std::vector<std::weak_ptr<rt::DisplayObject>>& into) {
  into.push_back(object);
  if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(object.get())) {
    for (const auto& child : container->children()) collect(child, into);
  }
}

class ScreenWalk : public ::testing::Test {
 protected:
  // Between two days of an open slot, with the title gone.
  void SetUp() override {
    game().userData->createNewSlot(1, "Pim");
    game().userData->currentDay = 2;
    game().removeSplashScreen();
    h.step(2);
  }

  GameModule& game() { return *h.game; }

  Footprint footprint() {
    GameModule& g = game();
    Footprint f;
    std::ostringstream tree;
    describe(g, 0, tree);
    f.tree = tree.str();
    for (const rt::EventDispatcher* d : std::initializer_list<const rt::EventDispatcher*>{
             &h.headless.stage(), &g, g.resizerClip.get(), g.gameStage.get(), g.gameOverlay.get(),
             g.badgeOverlay.get()}) {
      f.listeners.push_back(d->listenerCount());
    }
    f.frameHandlers = rt::FrameHandlerRegistry::instance().snapshot().size();
    return f;
  }

  // Every display object under the root now.
  std::vector<std::weak_ptr<rt::DisplayObject>> displayed() {
    std::vector<std::weak_ptr<rt::DisplayObject>> all;
    collect(h.game, all);
    return all;
  }

  // The display objects that were made while the screen was open are all
  // freed once it is closed, not merely taken off the layers; only the
  // promotion icons stay, as their loader keeps them for the whole run.
  void expectAllFreed(const std::vector<std::weak_ptr<rt::DisplayObject>>& whileOpen) {
    auto keptForTheRun = [this](const rt::DisplayObject* object) {
      const varovaZadi::AppPromoLoader& loader = *game().apiHelper->promoLoader;
      for (int i = 1; i <= varovaZadi::AppPromoLoader::kIconCount; ++i) {
        if (loader.iconClip(i).get() == object) return true;
      }
      return false;
    };
    for (const auto& weak : whileOpen) {
      auto alive = weak.lock();
      if (alive && alive->parent() == nullptr && alive != h.game && !keptForTheRun(alive.get())) {
        ADD_FAILURE() << "still alive off the tree: " << alive->name() << " <" << alive->symbolName() << ">";
      }
    }
  }

  bool noBadgeNotice() {
    auto* badges = dynamic_cast<varovaZadi::ChallengeManager*>(game().challengeManager);
    return !badges || (!badges->dropdown() && badges->badgeQueue.empty());
  }

  GameHarness h;
};

TEST_F(ScreenWalk, EveryOwnScreenOpensTicksAndClosesLeavingNothingBehind) {
  ASSERT_FALSE(game().ownScreens.fields().empty());
  for (varovaZadi::OwnedField* screen : game().ownScreens.fields()) {
    SCOPED_TRACE(screen->name());
    const Footprint before = footprint();
    screen->makePlain();
    ASSERT_TRUE(screen->held());
    h.step(3);
    ASSERT_TRUE(screen->held()) << "closed itself within three frames";
    const auto whileOpen = displayed();
    screen->release();
    EXPECT_FALSE(screen->held());
    h.step(2);
    // A screen may have earned a badge (pay day does): its notice drops down
    // and goes on its own.
    ASSERT_TRUE(h.stepUntil([&] { return noBadgeNotice(); }, 2000));
    EXPECT_EQ(footprint(), before);
    expectAllFreed(whileOpen);
  }
}

TEST_F(ScreenWalk, EveryMenuLabelOpensTicksAndClosesLeavingNothingBehind) {
  const std::vector<std::string> labels = game().menuScreens->registeredLabels();
  ASSERT_FALSE(labels.empty());
  for (const std::string& label : labels) {
    SCOPED_TRACE(label);
    const Footprint before = footprint();
    game().menuScreens->showScreen(label);
    ASSERT_EQ(h.open(label), 1);
    h.step(3);
    ASSERT_EQ(h.open(label), 1) << "closed itself within three frames";
    const auto whileOpen = displayed();
    game().menuScreens->removeScreen(label);
    EXPECT_EQ(h.open(label), 0);
    h.step(2);
    EXPECT_EQ(footprint(), before);
    expectAllFreed(whileOpen);
  }
}

// The day's objects are held the same way; a built day torn down leaves
// nothing of itself either.
TEST_F(ScreenWalk, ADayBuiltAndTornDownLeavesNothingBehind) {
  const Footprint before = footprint();
  game().setupGame();
  h.step(3);
  const auto whileOpen = displayed();
  game().removeStartDayPanel();
  game().removeGame();
  EXPECT_FALSE(game().dayObjects.anyHeld());
  h.step(2);
  EXPECT_EQ(footprint(), before);
  expectAllFreed(whileOpen);
}

// Each row of the station table is a station of the day: built with it,
// updated by its loop, switched to by the display and torn down with it.
TEST_F(ScreenWalk, EveryStationIsBuiltUpdatedSwitchedToAndTornDown) {
  using varovaZadi::OwnedField;
  using varovaZadi::OwnedReach;
  GameModule& g = game();
  std::vector<std::string> updated;
  std::vector<std::string> released;
  g.dayObjects.watch([&](OwnedReach how, const OwnedField& field) {
    (how == OwnedReach::update ? updated : released).push_back(field.name());
  });
  const auto count = [](const std::vector<std::string>& names, const char* name) {
    return std::count(names.begin(), names.end(), name);
  };
  g.setupGame();
  g.removeStartDayPanel();
  g.startGame();
  h.step(1);
  ASSERT_FALSE(varovaZadi::stationRows().empty());
  for (const varovaZadi::StationRow& row : varovaZadi::stationRows()) {
    SCOPED_TRACE(row.name);
    OwnedField& field = row.field(g);
    EXPECT_TRUE(field.held());
    EXPECT_EQ(varovaZadi::fromName(row.name), row.id);
    EXPECT_EQ(count(updated, field.name()), 1);
    const bool onTheDaysList =
        std::find(g.dayObjects.fields().begin(), g.dayObjects.fields().end(), &field) != g.dayObjects.fields().end();
    EXPECT_TRUE(onTheDaysList);
  }
  const auto finishFade = [&] {
    for (int i = 0; i < 20 && g.hud->duringTransition(); ++i) g.hud->updateHUD();
  };
  finishFade();  // the day's first, to the lobby
  for (const varovaZadi::StationRow& row : varovaZadi::stationRows()) {
    SCOPED_TRACE(row.name);
    // The display's fade alone, so that no station's own hand-over intervenes.
    if (g.hud->currentStation == row.id) g.hud->startTransition(varovaZadi::StationId::grill);
    finishFade();
    g.hud->startTransition(row.id);
    finishFade();
    EXPECT_EQ(g.hud->currentStationName(), row.name);
    EXPECT_TRUE(row.object(g)->isActive);
  }
  g.removeGame();
  for (const varovaZadi::StationRow& row : varovaZadi::stationRows()) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(row.field(g).held());
    EXPECT_EQ(count(released, row.field(g).name()), 1);
  }
}

TEST(GameModuleOwnership, AGameLetGoOfWithoutShutDownIsFreed) {
  GameHarness h;
  std::weak_ptr<GameModule> watch = h.game;
  std::weak_ptr<rt::DisplayObject> overlay = h.game->gameOverlay;
  h.step(2);
  h.game->removeFromParent();
  h.game.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(overlay.expired());
  h.step(2);
}

}  // namespace
