#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "clips/minigames/CravingsSymbols.h"
#include "clips/minigames/MiniGameScreenSymbols.h"
#include "clips/minigames/WheelSymbols.h"
#include "runtime/display/Clip.h"
#include "runtime/display/HeadlessStage.h"
#include "runtime/display/SymbolLibrary.h"
#include "support/ScreenShot.h"

namespace {

// A scene the host appears in, where its clip stands on the stage, and the
// labels the game plays on him there.
struct Scene {
  const char* symbol;
  double x, y;
  std::vector<const char*> labels;
  // The line he must stay below (his hat on the stage) and, behind a
  // counter, the one his lowest edge must stay under so it never shows.
  double top = 0;
  double hiddenBelow = -1;
};

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      {"miniGameScreenMC", 320, 240, {"intro", "lose"}},
      {"minigameCravingsMC", 0, 0, {"stand", "okaytostand", "talk", "okay", "win", "lose", "wintostand"}, 0,
       varovaZadi::art::cravings::COUNTER_Y},
      {"minigameWheelMC", 0, 0, {"stand", "lose", "okay", "win"}},
  };
  return all;
}

// The scene on the stage where the game puts it, the arcade's at its offer;
// its host, or null.
rt::ClipPtr hostOnStage(rt::HeadlessStage& stage, const Scene& scene) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  library.loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols");
  varovaZadi::registerMiniGameScreenSymbols(library);
  varovaZadi::registerCravingsSymbols(library);
  varovaZadi::registerWheelSymbols(library);
  rt::ClipPtr clip = library.createClip(scene.symbol);
  if (!clip) return nullptr;
  clip->setPosition(scene.x, scene.y);
  stage.stage().addChild(clip);
  if (clip->hasLabel("waiting")) clip->gotoAndStop("waiting");
  stage.step();
  return clip->find<rt::Clip>("magnifo");
}

}  // namespace

// Through every frame of every pose the game plays, the host stays on the
// stage from his hat down, with his head and wand arm drawn; behind the
// cravings counter his cut-off lower half never rises into view, even in
// the leap of a win.
TEST(ArcadeHost, EveryPoseKeepsTheWholeHostInViewInEachScene) {
  for (const Scene& scene : scenes()) {
    SCOPED_TRACE(scene.symbol);
    rt::HeadlessStage stage(640, 480);
    rt::ClipPtr host = hostOnStage(stage, scene);
    ASSERT_TRUE(host);
    for (const char* label : scene.labels) {
      SCOPED_TRACE(label);
      ASSERT_TRUE(host->gotoAndPlay(label));
      for (int f = 0; f < 40; ++f) {
        stage.step();
        const rt::Rect box = host->getBounds(&stage.stage());
        EXPECT_GE(box.y, scene.top) << "frame " << f << ": his hat leaves the stage";
        EXPECT_GE(box.x, 0) << "frame " << f;
        EXPECT_LE(box.x + box.width, 640) << "frame " << f;
        if (scene.hiddenBelow >= 0) {
          EXPECT_GT(box.y + box.height, scene.hiddenBelow) << "frame " << f << ": his lower edge shows above the counter";
          EXPECT_LT(box.y, scene.hiddenBelow - 150) << "frame " << f << ": he sinks behind the counter";
        }
        auto figure = host->find<rt::DisplayObjectContainer>("figure");
        ASSERT_TRUE(figure) << "frame " << f;
        EXPECT_TRUE(figure->find<rt::DisplayObject>("arm")) << "frame " << f;
        EXPECT_TRUE(figure->find<rt::DisplayObject>("body")) << "frame " << f;
        EXPECT_GE(figure->numChildren(), 3) << "frame " << f << ": no head";
      }
    }
  }
}

// With TOLVENNA_SHOT_DIR set, writes each scene with the host in each of his
// poses, part way through it, for a look.
TEST(ArcadeHost, PosesForALook) {
  if (std::getenv("TOLVENNA_SHOT_DIR") == nullptr) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the pictures";
  for (const Scene& scene : scenes()) {
    for (const char* label : scene.labels) {
      rt::HeadlessStage stage(640, 480);
      rt::ClipPtr host = hostOnStage(stage, scene);
      ASSERT_TRUE(host && host->gotoAndPlay(label));
      testsupport::saveShotIfAsked(stage, std::string("host_") + scene.symbol + "_" + label, 640, 480);
    }
  }
}
