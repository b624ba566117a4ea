/*
 * Plays a new player's path twice over one save folder: the first run starts a game in slot 1 and
 * sits through the intro, the second is launched afresh and continues it. Each run has its own
 * stage and fake platform, so only the files in the folder, and the symbols loaded once for the
 * process, pass from one to the other. Between the runs the test reads the slot's JSON itself,
 * which tells a bad write from a bad load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display/HeadlessStage.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/FileStoreProvider.h"
#include "runtime/platform/Platform.h"
#include "varovaZadi/core/GameMenuScreens.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/IntroScreen.h"
#include "varovaZadi/screens/SplashScreen.h"

namespace {

namespace fs = std::filesystem;
using varovaZadi::GameModule;

// One run of the game as a player starts it: a headless stage, the test
// platform's fakes, and save slots kept as files in a folder that outlives
// the run.
class GameRun {
 public:
  explicit GameRun(const fs::path& folder)
      : files(folder),
        services{platform.clock,  platform.timers,      platform.random,       files,
                 platform.sounds, platform.mixer,       platform.links,        platform.images,
                 platform.analytics, platform.adverts,  platform.achievements, platform.leaderboards,
                 platform.store,  platform.photos,      platform.webViews},
        headless(1024, 768) {
    // The symbol library is shared by the process, so the static makes the second run skip the
    // load.
    static const bool loaded = [] {
      rt::SymbolLibrary::shared().loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols");
      return true;
    }();
    (void)loaded;
    // Fake time follows the stage's ticks, not the real clock. The callback holds this, so a
    // GameRun must stay where it was built.
    headless.stage().addBetweenTicksCallback([this] { platform.advance(33); });
    game = GameModule::launch(headless.stage(), services);
  }
  ~GameRun() {
    // The run ends as the game's own main ends it: nothing may outlive the platform.
    game->shutDown();
    // Off the display tree first, or its parent would keep the game alive after the reset.
    game->removeFromParent();
    game.reset();
  }

  // The condition is tested before each step and once after the last: a limit of 60 means at most
  // 60 steps and 61 tests, and none are taken if it already holds.
  template <class Condition>
  bool stepUntil(Condition condition, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      headless.step();
    }
    return condition();
  }
  // A player's press and release on what the path names, as a script does it.
  bool click(const std::string& path) { return headless.driver().click(path); }
  // What the one text field the path names shows.
  std::string text(const std::string& path) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(headless.driver().find(path));
    return field ? field->text() : "<no one " + path + ">";
  }
  // A missing clip or panel counts as standing still, so a wait on this ends at once; check the
  // clip separately.
  bool moving(const rt::ClipPtr& clip, const std::string& panel) {
    auto p = clip ? clip->child<rt::Clip>(panel) : nullptr;
    return p && p->isPlaying();
  }
  rt::ClipPtr slotScreen() {
    // Null when there is no container or no clip in it, which the test reads as the slot screen
    // having closed.
    auto container = static_cast<varovaZadi::GameMenuScreens&>(*game->menuScreens).screenContainer(GameModule::SLOT_SELECT);
    if (!container) return nullptr;
    for (const auto& child : container->children()) {
      if (auto clip = std::dynamic_pointer_cast<rt::Clip>(child)) return clip;
    }
    return nullptr;
  }
  // From the title to the slot list, standing still.
  rt::ClipPtr playToSlots() {
    if (!game->splashScreen || !click("play_btn")) return nullptr;
    if (!headless.driver().waitFor("slot1MC", "visible", 90)) return nullptr;
    auto slots = slotScreen();
    // The slot can be visible while its panel is still playing, so the panel gets up to 60 more
    // steps.
    stepUntil([&] { return !moving(slots, "slots"); }, 60);
    return slots;
  }

  // Order matters: services is built from platform and files, and members are destroyed in
  // reverse.
  rt::TestPlatform platform;
  rt::FileStoreProvider files;
  rt::Platform services;
  rt::HeadlessStage headless;
  std::shared_ptr<GameModule> game;
};

class NewPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs side by side apart; a leftover folder is emptied because slot 1
    // must start empty.
    folder = fs::temp_directory_path() / ("tolvenna-e2e-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(NewPlayer, StartsAGameWatchesTheIntroAndComesBackToContinueIt) {
  {
    GameRun run(folder);
    auto slots = run.playToSlots();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(run.text("slot1MC.name_txt"), "Empty Slot");
    ASSERT_TRUE(run.click("slot1MC.new_btn"));
    run.stepUntil([&] { return !run.moving(slots, "character"); }, 60);
    ASSERT_TRUE(run.click("loretta_panel.select_btn"));
    ASSERT_TRUE(run.stepUntil([&] { return run.game->introScreen != nullptr; }, 60));
    EXPECT_EQ(run.slotScreen(), nullptr);

    // The whole comic, unskipped.
    auto intro = run.game->introScreen->clip;
    ASSERT_TRUE(run.stepUntil([&] { return run.game->introScreen == nullptr; }, varovaZadi::IntroScreen::LAST_FRAME + 5));
    // The screen is gone by now, so the clip taken beforehand is what shows the comic reached its
    // last frame.
    EXPECT_EQ(intro->currentFrame(), varovaZadi::IntroScreen::LAST_FRAME);
    EXPECT_NE(run.game->controls, nullptr);
    EXPECT_EQ(run.game->userData->currentDay, 1);
    EXPECT_EQ(run.game->userData->whichCharacter, "loretta");
  }

  // What the slot keeps on disk.
  std::ifstream in(folder / "zirarovezeva_1.json");
  ASSERT_TRUE(in.good());
  // With exceptions off, bad JSON comes back as a discarded value for the next line to catch.
  const auto saved = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(saved.is_discarded());
  // An absent key falls back to 0 or an empty string, which fails the comparison.
  EXPECT_EQ(saved.value("day", 0.0), 1.0);
  EXPECT_EQ(saved.value("character", std::string()), "loretta");
  EXPECT_EQ(saved.value("playername", std::string()), "Loretta");

  {
    GameRun run(folder);
    auto slots = run.playToSlots();
    ASSERT_NE(slots, nullptr);
    std::string why;
    EXPECT_TRUE(run.headless.driver().expect("slot1MC.name_txt", "=Loretta", &why)) << why;
    EXPECT_TRUE(run.headless.driver().expect("slot1MC.new_btn", "hidden", &why)) << why;
    ASSERT_TRUE(run.click("slot1MC.select_btn"));
    ASSERT_TRUE(run.stepUntil([&] { return run.slotScreen() == nullptr; }, 60));
    // Continuing a saved game goes straight to play, without the intro.
    EXPECT_EQ(run.game->introScreen, nullptr);
    EXPECT_NE(run.game->controls, nullptr);
    EXPECT_EQ(run.game->userData->whichSlot, 1);
    EXPECT_EQ(run.game->userData->myName, "Loretta");
    EXPECT_EQ(run.game->userData->whichCharacter, "loretta");
  }
}

}  // namespace
