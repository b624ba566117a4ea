/*
 * Checks the arcade's artwork by lookup and by drawing it. The first two tests create clips
 * straight from the symbol library and look up labels and child paths by name, so a renamed or
 * dropped part fails with that name in the message. The last test plays a visit through the
 * harness and renders chosen moments of it. No stored picture is compared: a frame passes when its
 * centre pixel differs from the backdrop colour, and the PNGs are there for a person to judge.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "clips/lobby/LobbyArt.h"
#include "clips/minigames/HallwaySymbols.h"
#include "clips/minigames/MiniGameScreenSymbols.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/MiniGamePrizes.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameHallway.h"
#include "varovaZadi/screens/MiniGameScreen.h"

using varovaZadi::GameModule;
namespace art = varovaZadi::art;

namespace {

// Registers both symbol sets on each call, so that a test run alone finds its symbols too. The
// library is one shared object, so later calls register the same sets into it again.
rt::ClipPtr made(const std::string& symbol) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  varovaZadi::registerMiniGameScreenSymbols(library);
  varovaZadi::registerHallwaySymbols(library);
  return library.createClip(symbol);
}

}  // namespace

TEST(MiniGameArt, TheScreenClipHoldsEveryLabelAndPartTheVisitReads) {
  auto screen = made("miniGameScreenMC");
  ASSERT_TRUE(screen);
  for (const char* label : {"intro", "notickets", "waiting", "hidetitle", "decideplay", "showgame", "finishgame",
                            "decideprize", "showprize", "deciderepeat", "showtitle", "fadeout", "end"}) {
    EXPECT_TRUE(screen->hasLabel(label)) << label;
  }
  // A dotted path descends through named children: "hud.count.tickets_txt" is tickets_txt inside
  // count inside hud.
  for (const char* part : {"logo", "hud", "hud.count.tickets_txt", "hud.title_txt", "hud.stars", "play_btn", "skip_btn",
                           "magnifo", "trainingclip", "holder", "prizepanel.furnipanel.thumb",
                           "prizepanel.furnipanel.own_txt", "prizepanel.ticketpanel.tickets_txt",
                           "prizepanel.tipspanel.tips_txt"}) {
    EXPECT_TRUE(screen->findByPath(part)) << part;
  }
  auto logo = screen->find<rt::Clip>("logo");
  // A row's type doubles as a label on the logo, so a game added to the table without a matching
  // logo label fails here.
  for (const varovaZadi::MiniGameScreen::GameRow& row : varovaZadi::MiniGameScreen::possibleGames()) {
    EXPECT_TRUE(logo->hasLabel(std::string(row.type))) << row.type;
  }
  EXPECT_TRUE(logo->hasLabel("notickets"));
  // Stars are named from zero, star0 to star13. The lookup is asserted because the next line
  // dereferences the star.
  for (int i = 0; i < 14; ++i) {
    auto star = screen->find<rt::Clip>("hud.stars.star" + std::to_string(i));
    ASSERT_TRUE(star) << i;
    EXPECT_TRUE(star->hasLabel("earned") && star->hasLabel("unearned")) << i;
  }
  auto host = screen->find<rt::Clip>("magnifo");
  EXPECT_TRUE(host->hasLabel("intro") && host->hasLabel("lose"));
  // Every prize of every game has its thumb.
  auto thumb = screen->find<rt::Clip>("prizepanel.furnipanel.thumb");
  for (const varovaZadi::MiniGamePrizeList& list : varovaZadi::MiniGamePrizes::lists()) {
    for (std::string_view tag : list.tags) {
      // Asserted rather than expected: without the jump, the child count below would describe
      // whichever frame the thumb was on before.
      ASSERT_TRUE(thumb->gotoAndStop(std::string(tag))) << tag;
      EXPECT_GT(thumb->numChildren(), 0) << tag << " shows nothing";
    }
  }
  // Spot checks only: apart from wall7 below, the wall and floor labels between these are not
  // visited here.
  for (const char* label : {"wall1", "wall53", "floor1", "floor37"}) {
    ASSERT_TRUE(thumb->gotoAndStop(label)) << label;
    EXPECT_GT(thumb->numChildren(), 0) << label << " shows nothing";
  }
  // A wallpaper's thumb shows the lobby's own strip, not a copy of it.
  ASSERT_TRUE(thumb->gotoAndStop("wall7"));
  // The strip has to be the thumb's first child and a Shape; the cast gives null for another type,
  // which the next line catches.
  auto strip = std::dynamic_pointer_cast<rt::Shape>(thumb->getChildAt(0));
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->graphics().content(), rt::SymbolLibrary::shared().definition(art::lobby::wallpaperSymbol(7))->shape);
}

TEST(MiniGameArt, TheHallwayHoldsItsDoorsHoldersEyesAndPressAreas) {
  auto hallway = made("minigameHallwayMC");
  ASSERT_TRUE(hallway);
  for (const char* part : {"bg", "arrow", "headshotholder", "customername_txt", "behind", "doormask", "darkcover"}) {
    EXPECT_TRUE(hallway->findByPath(part)) << part;
  }
  // Each door is a set of parts tied together by its number: for door 2 these are front_2, btn_2,
  // behind.back_2, eyes_2.inside, extraeyes_2.inside and door_2 itself.
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    for (const std::string& part : {"front_" + n, "btn_" + n, "behind.back_" + n, "eyes_" + n + ".inside",
                                    "extraeyes_" + n + ".inside"}) {
      EXPECT_TRUE(hallway->findByPath(part)) << part;
    }
    auto door = hallway->find<rt::Clip>("door_" + n);
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->hasLabel("open"));
  }
  EXPECT_GT(hallway->find<rt::Clip>("bg")->totalFrames(), 1);
}

// The arcade and the hallway game as a player sees them, headless at the
// smallest and a wide window: the offer, the lit hallway, the dark with its
// eyes, the doors back up and the prize panel. With TOLVENNA_SHOT_DIR set,
// each is written there as a PNG to look at.
TEST(MiniGameLook, TheArcadeAndTheHallwayAreDrawnAtEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  // Magenta backdrop: a centre pixel still in this colour after rendering means that nothing was
  // drawn there.
  const uint32_t paper = 0xff00ff;
  for (const auto& [w, hgt, name] : {std::tuple{640, 480, "640x480"}, std::tuple{1920, 1080, "1920x1080"}}) {
    SCOPED_TRACE(name);
    rt::FrameSurface frame(w, hgt);
    testsupport::GameHarness h(w, hgt);
    GameModule& game = *h.game;
    // The assertion inside returns from this lambda only, so a PNG that can't be written fails the
    // test but the later shots are still taken.
    const auto shoot = [&](const std::string& what) {
      frame.render(h.headless.stage(), system->renderer(), paper);
      if (dir != nullptr) {
        ASSERT_TRUE(frame.writePng(std::string(dir) + "/minigame_" + what + "_" + name + ".png", &error)) << error;
      }
      // The mask drops the top eight bits, leaving 24 bits of colour to compare with paper.
      EXPECT_NE(frame.pixel(w / 2, hgt / 2) & 0xffffff, paper) << what << " leaves the middle empty";
    };
    game.userData->createNewSlot(1, "Pim");
    game.removeSplashScreen();
    // Day 2 brings the hallway game, which the cast further down relies on. Day and tickets are
    // set before the screen is shown.
    game.userData->currentDay = 2;
    game.userData->totalTickets = 3;
    game.showMiniGameScreen();
    auto label = [&] { return game.miniGameScreen->clip->currentLabel(); };
    ASSERT_TRUE(h.stepUntil([&] { return label() == "waiting"; }, 300));
    shoot("offer");
    ASSERT_TRUE(h.driver().click("miniGameScreen.play_btn"));
    ASSERT_TRUE(h.stepUntil([&] { return label() == "showgame"; }, 100));
    h.step(60);
    shoot("hallway_lit");
    auto* hallway = dynamic_cast<varovaZadi::MiniGameHallway*>(game.miniGameScreen->miniGame.get());
    ASSERT_TRUE(hallway);
    // Waits on the game's own timer instead of a fixed number of steps, so the dark shot doesn't
    // depend on how many steps the lit one took.
    ASSERT_TRUE(h.stepUntil([&] { return hallway->gameTimer > 160; }, 200));
    shoot("hallway_dark");
    ASSERT_TRUE(h.stepUntil([&] { return hallway->isDoneHiding; }, 1500));
    h.step(25);
    shoot("hallway_doors");
    // The winning door is asked of the game, so the visit reaches the prize panel whichever door
    // it picked.
    ASSERT_TRUE(h.driver().click("miniGameScreen.btn_" + std::to_string(hallway->rightDoor())));
    h.step(30);
    shoot("hallway_opened");
    ASSERT_TRUE(h.stepUntil([&] { return label() == "showprize"; }, 200));
    h.step(14);
    shoot("prize");
    game.removeMiniGameScreen();
    h.step();
    // The tickets are taken away between the two visits, so the new screen opens on its no-ticket
    // branch.
    game.userData->totalTickets = 0;
    game.showMiniGameScreen();
    h.step(40);
    shoot("notickets");
  }
}
