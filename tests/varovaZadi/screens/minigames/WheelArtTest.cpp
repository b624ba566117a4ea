/*
 * Checks the wheel scene's artwork against what the game looks up in it, without running the game.
 * Both tests build a new clip from the shared symbol library. The first asks for parts, labels and
 * frames by name, and the second turns the wheel by hand and measures where its sauces land, so a
 * renamed or moved piece fails here rather than in play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "clips/minigames/WheelSymbols.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolLibrary.h"

namespace {

// Fills the shared library on each call, then hands back a newly created clip, so turning the
// wheel or lighting lamps in one test leaves the other test's clip alone.
rt::ClipPtr scene() {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  library.loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols");
  varovaZadi::registerWheelSymbols(library);
  return library.createClip("minigameWheelMC");
}

}  // namespace

// Everything the game reads off its clip: the parts by name, the labels it
// plays and the frames it counts on.
TEST(WheelArt, TheSceneHasEveryPartLabelAndFrameTheGameUses) {
  rt::ClipPtr clip = scene();
  ASSERT_TRUE(clip);
  for (const char* part : {"spin_btn", "wheel", "lights", "squirt"}) EXPECT_TRUE(clip->find<rt::DisplayObject>(part)) << part;
  for (int i = 0; i <= 8; ++i) {
    auto light = clip->find<rt::Clip>("lights.light" + std::to_string(i));
    ASSERT_TRUE(light) << i;
    EXPECT_EQ(light->currentFrame(), 1);
    EXPECT_FALSE(light->isPlaying()) << "light " << i << " rests dark";
    // Lit from "on" through frame 4, dark again after "off".
    ASSERT_TRUE(light->gotoAndPlay("on"));
    EXPECT_EQ(light->currentFrame(), 2);
    ASSERT_TRUE(light->gotoAndPlay("off"));
    EXPECT_GT(light->currentFrame(), 4);
  }
  auto squirt = clip->find<rt::Clip>("squirt");
  ASSERT_TRUE(squirt);
  EXPECT_EQ(squirt->totalFrames(), 20);
  EXPECT_FALSE(squirt->isPlaying());
  for (const char* worker : {"dwight", "loretta"}) {
    auto figure = clip->find<rt::Clip>(worker);
    ASSERT_TRUE(figure) << worker;
    EXPECT_TRUE(clip->find<rt::DisplayObjectContainer>(std::string(worker) + ".hair")) << worker;
    for (const char* label : {"stand", "spinwheel", "score sad", "score ok", "score happy", "levelup"}) {
      EXPECT_TRUE(figure->hasLabel(label)) << worker << " " << label;
    }
  }
  auto magnifo = clip->find<rt::Clip>("magnifo");
  ASSERT_TRUE(magnifo);
  for (const char* label : {"stand", "lose", "okay", "win"}) EXPECT_TRUE(magnifo->hasLabel(label)) << label;
}

// A turn of k steps of 18 degrees brings sauce k to the pointer under the
// wheel, whole turns aside.
TEST(WheelArt, EachSauceComesToThePointerAfterItsSteps) {
  rt::ClipPtr clip = scene();
  ASSERT_TRUE(clip);
  auto wheel = clip->find<rt::DisplayObjectContainer>("wheel");
  auto pointer = clip->find<rt::DisplayObject>("pointer");
  ASSERT_TRUE(wheel && pointer);
  for (int k = 1; k <= 20; ++k) {
    auto sauce = wheel->find<rt::DisplayObject>("sauce" + std::to_string(k));
    ASSERT_TRUE(sauce) << k;
    for (double turns : {0.0, 1.0}) {
      // For sauce 12 the two passes set 216 and 576 degrees, which must put it in the same place.
      wheel->setRotation(360 * turns + 18.0 * k);
      // The wheel's matrix carries the sauce's own position into the coordinates of the wheel's
      // parent, where the pointer is placed. Y grows downwards there, so a larger y than the hub's
      // means below it.
      const rt::Point at = wheel->matrix().apply({sauce->x(), sauce->y()});
      EXPECT_NEAR(at.x, pointer->x(), 1e-6) << "sauce " << k;
      EXPECT_GT(at.y, wheel->y()) << "sauce " << k << " should be below the hub";
      EXPECT_LT(at.y, pointer->y()) << "sauce " << k;
    }
  }
}
